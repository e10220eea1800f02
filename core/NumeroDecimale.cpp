// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumeroDecimale.h"

#include <cassert>

namespace vorteno {

namespace {

// Writes, compares and scales decimal numbers with integer arithmetic alone. scrivi makes the text
// for both public writers, which differ only in whether they ask for grouping, while the other
// functions multiply or divide the digits by powers of ten.
constexpr std::size_t kCifreGruppo = 3;
constexpr std::size_t kCifreInteriRaggruppati = 5; // "1250" stays whole, "12 500" does not

std::string scrivi(const NumeroDecimale &n, bool gruppi)
{
    assert(n.cifre >= 0 && n.decimali >= 0 && n.decimali <= kDecimaliMassimi);
    std::string cifre = std::to_string(n.cifre);
    const auto decimali = static_cast<std::size_t>(n.decimali);
    if (cifre.size() <= decimali) // 0,05: the zeros before the first digit
        cifre.insert(0, decimali + 1 - cifre.size(), '0');
    // For {5, 2} the padding has made "005", which is cut into "0" here and "05" below.
    const std::string intera = cifre.substr(0, cifre.size() - decimali);
    std::string testo;
    if (gruppi && intera.size() >= kCifreInteriRaggruppati) {
        for (std::size_t k = 0; k < intera.size(); ++k) {
            // Groups are counted from the right: "12500" gets its space at k = 2, with three
            // digits left. Without k > 0 a six-digit number would begin with a space.
            if (k > 0 && (intera.size() - k) % kCifreGruppo == 0)
                testo += kSpazioSottile;
            testo += intera[k];
        }
    } else {
        testo = intera;
    }
    if (decimali > 0)
        testo += kVirgola + cifre.substr(cifre.size() - decimali);
    return testo;
}

} // namespace

std::int64_t potenzaDiDieci(int esponente)
{
    // A zero or negative exponent gives 1. The largest power that fits in 64 bits is that of 18.
    std::int64_t p = 1;
    while (esponente-- > 0)
        p *= 10;
    return p;
}

bool NumeroDecimale::operator==(const NumeroDecimale &altro) const
{
    // Both at the larger scale: exact in 64 bits for the numbers of a sheet.
    const int scala = decimali > altro.decimali ? decimali : altro.decimali;
    return cifre * potenzaDiDieci(scala - decimali)
        == altro.cifre * potenzaDiDieci(scala - altro.decimali);
}

NumeroDecimale per(const NumeroDecimale &a, const NumeroDecimale &b)
{
    // The decimals are not capped here, so a product meant to be written has to stay within the
    // kDecimaliMassimi that scrivi asserts.
    return {a.cifre * b.cifre, a.decimali + b.decimali};
}

NumeroDecimale senzaZeriFinali(NumeroDecimale n)
{
    while (n.decimali > 0 && n.cifre % 10 == 0) {
        n.cifre /= 10;
        --n.decimali;
    }
    return n;
}

std::int64_t cifreSignificative(NumeroDecimale n)
{
    std::int64_t c = n.cifre;
    // Zero can be divided by ten for ever, so without the first test the loop would not end.
    while (c != 0 && c % 10 == 0)
        c /= 10;
    return c;
}

std::string testoItaliano(const NumeroDecimale &n)
{
    return scrivi(n, true);
}

std::string testoItalianoSenzaGruppi(const NumeroDecimale &n)
{
    return scrivi(n, false);
}

} // namespace vorteno
