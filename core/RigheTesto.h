// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <type_traits>

namespace vorteno {

// The teacher's files are read line by line the same way: a byte-order mark at the start (as
// Windows' Notepad writes it) is no text, and a line ends with "\n" or "\r\n".
inline constexpr std::string_view kSegnoOrdineByte = "\xEF\xBB\xBF";

// Calls fai(number, line) for every line of the text, from 1, without its line end. A function
// that returns bool stops the reading when it returns false.
template<typename Fai> void perOgniRiga(std::string_view testo, Fai fai)
{
    if (testo.starts_with(kSegnoOrdineByte))
        testo.remove_prefix(kSegnoOrdineByte.size());
    int numero = 0;
    while (!testo.empty()) {
        const auto fine = testo.find('\n');
        std::string_view riga = testo.substr(0, fine);
        testo = fine == testo.npos ? std::string_view {} : testo.substr(fine + 1);
        if (riga.ends_with('\r'))
            riga.remove_suffix(1);
        if constexpr (std::is_same_v<std::invoke_result_t<Fai, int, std::string_view>, bool>) {
            if (!fai(++numero, riga))
                return;
        } else {
            fai(++numero, riga);
        }
    }
}

// A text without the blanks and tabs around it.
constexpr std::string_view senzaBianchiAiLati(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

} // namespace vorteno
