// SPDX-License-Identifier: GPL-3.0-or-later
#include "Piano.h"

#include "RigheTesto.h"

#include <optional>

namespace vorteno {

namespace {

// Reads a plan, in which each line holds an optional label and the options of one set, and writes
// plans as text. leggiPiano checks a line's encoding, cuts its comment, takes the label off and
// splits the rest with parole. The first bad line refuses the whole plan through rifiuto, even if
// earlier ones were good. problemaEtichetta tests a label for marks to which leggiPiano gives a
// meaning.
bool spazio(char c)
{
    return c == ' ' || c == '\t';
}

// Whole UTF-8 sequences only; an editor saving in another encoding is told, not misread.
bool utf8(std::string_view t)
{
    for (std::size_t k = 0; k < t.size();) {
        const auto b = static_cast<unsigned char>(t[k]);
        const std::size_t n = b < 0x80 ? 1
            : (b & 0xE0) == 0xC0       ? 2
            : (b & 0xF0) == 0xE0       ? 3
            : (b & 0xF8) == 0xF0       ? 4
                                       : 0;
        // 0xC0 and 0xC1 could only begin an overlong form. An "è" saved as Latin-1 is the byte
        // 0xE8, which announces three bytes and fails when a plain letter follows or the line
        // ends.
        if (n == 0 || (n == 2 && b < 0xC2) || k + n > t.size())
            return false;
        for (std::size_t j = 1; j < n; ++j)
            if ((static_cast<unsigned char>(t[k + j]) & 0xC0) != 0x80)
                return false;
        k += n;
    }
    return true;
}

std::vector<std::string> parole(std::string_view t)
{
    std::vector<std::string> p;
    std::size_t k = 0;
    while (k < t.size()) {
        while (k < t.size() && spazio(t[k]))
            ++k;
        const std::size_t inizio = k;
        while (k < t.size() && !spazio(t[k]))
            ++k;
        // Blanks at the end of the text leave an empty word, which is dropped. There is no
        // quoting: a blank always ends a word.
        if (k > inizio)
            p.emplace_back(t.substr(inizio, k - inizio));
    }
    return p;
}

LetturaPiano rifiuto(int riga, const std::string &motivo)
{
    LetturaPiano l;
    l.riga = riga;
    l.errore = riga > 0 ? motivoRiga(riga, motivo) : motivo;
    return l;
}

} // namespace

std::string motivoRiga(int riga, const std::string &motivo)
{
    return "Riga " + std::to_string(riga) + ": " + motivo;
}

std::string problemaEtichetta(std::string_view etichetta)
{
    if (etichetta.find(':') != std::string_view::npos
        || etichetta.find('#') != std::string_view::npos)
        return "l'etichetta non può contenere «:» né «#».";
    // Trimmed first, as leggiPiano does. A label such as "--x" would put its dashes before the
    // colon, and the line would be read as options only.
    if (!senzaBianchiAiLati(etichetta).empty() && senzaBianchiAiLati(etichetta).front() == '-')
        return "l'etichetta non può cominciare con «-».";
    if (etichetta.find('\n') != std::string_view::npos
        || etichetta.find('\r') != std::string_view::npos)
        return "l'etichetta deve stare su una riga.";
    return {};
}

LetturaPiano leggiPiano(std::string_view testo)
{
    LetturaPiano letto;
    std::optional<LetturaPiano> rifiutato;
    perOgniRiga(testo, [&](int numero, std::string_view riga) {
        // Tested before the comment is cut, so a comment in another encoding is refused too.
        if (!utf8(riga)) {
            rifiutato = rifiuto(numero, "il testo non è UTF-8: salvare il piano come testo UTF-8.");
            return false;
        }
        riga = senzaBianchiAiLati(riga.substr(0, riga.find('#')));
        if (riga.empty())
            return true;

        RigaPiano r;
        r.riga = numero;
        // A label comes before the first option: a ":" after an option is the option's.
        const std::size_t dueP = riga.find(':');
        const std::size_t opzione = riga.find("--");
        // In "3B: --livello 2" the colon is at 2 and the dashes at 4, so "3B" is the label.
        if (dueP != std::string_view::npos
            && (opzione == std::string_view::npos || dueP < opzione)) {
            r.etichetta = std::string(senzaBianchiAiLati(riga.substr(0, dueP)));
            riga.remove_prefix(dueP + 1);
        }
        r.argomenti = parole(riga);
        if (r.argomenti.empty()) {
            rifiutato
                = rifiuto(numero, "mancano le opzioni della scheda (per esempio --livello 2).");
            return false;
        }
        letto.righe.push_back(std::move(r));
        return true;
    });
    // Comes before the empty check: a refusal on the first line leaves righe empty too, and its
    // exact reason would be lost.
    if (rifiutato)
        return std::move(*rifiutato);
    if (letto.righe.empty())
        return rifiuto(0, "Il piano non ha nessuna riga di schede.");
    return letto;
}

std::string testoRigaPiano(const RigaPiano &riga)
{
    std::string t;
    if (!riga.etichetta.empty())
        t = riga.etichetta + ": ";
    for (std::size_t k = 0; k < riga.argomenti.size(); ++k)
        t += (k ? " " : "") + riga.argomenti[k];
    return t;
}

std::string scriviPiano(const std::vector<RigaPiano> &righe)
{
    // The heading starts with "#", so leggiPiano skips it. With no rows it is the whole text,
    // which leggiPiano refuses as empty.
    std::string t = "# Piano di Vorteno.1: una riga per ogni serie di schede, con le opzioni di "
                    "vorteno-classe.\n";
    for (const RigaPiano &r : righe)
        t += testoRigaPiano(r) + "\n";
    return t;
}

} // namespace vorteno
