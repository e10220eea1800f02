// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestiOperazione.h"

#include <cstring>

namespace vorteno {

namespace {

// The constant pieces, laid out so that every kind puts "x" in column 4, "=" in column 9 and
// the teachers' answer in columns 16-17.
constexpr char kPer[] = " x ";
constexpr char kUgualeVuoto[] = " =     ";
constexpr char kApriProdotto[] = "(";
constexpr char kPrimoIgnoto[] = " . x ";
constexpr char kUguale[] = " = ";
constexpr char kSecondoIgnoto[] = " x  . = ";
constexpr char kApriFattore[] = "  (";
constexpr char kChiudi[] = ")";

// Joins the pieces in a stack buffer with copies of known length. When every number takes two
// places, as in every level, the whole text has a length fixed by its kind, and so do the copies
// into the grid; a wider number (three or four places, only outside the levels' ranges) takes the
// general path.
template<bool dueCifre> class Composizione
{
public:
    template<std::size_t N> Composizione &operator<<(const char (&pezzo)[N])
    {
        std::memcpy(m_testo + m_lunghezza, pezzo, N - 1);
        m_lunghezza += N - 1;
        return *this;
    }
    Composizione &operator<<(std::string_view numero)
    {
        if constexpr (dueCifre) {
            std::memcpy(m_testo + m_lunghezza, numero.data(), 2);
            m_lunghezza += 2;
        } else {
            m_lunghezza += numero.copy(m_testo + m_lunghezza, kCifreMassime);
        }
        return *this;
    }
    std::string_view testo() const { return {m_testo, m_lunghezza}; }

private:
    static constexpr std::size_t kCifreMassime = 4;
    char m_testo[18 + 3 * kCifreMassime];
    std::size_t m_lunghezza = 0;
};

template<bool dueCifre>
bool componi(int16_t tipo, std::string_view a, std::string_view b, std::string_view p,
             std::string &alunni, std::string &docenti)
{
    Composizione<dueCifre> c;
    switch (tipo) {
    case TrovaProdotto:
        c << a << kPer << b << kUgualeVuoto;
        assegnaTesto(alunni, c.testo());
        c << kApriProdotto << p << kChiudi;
        break;
    case TrovaPrimoFattore:
        c << kPrimoIgnoto << b << kUguale << p;
        assegnaTesto(alunni, c.testo());
        c << kApriFattore << a << kChiudi;
        break;
    case TrovaSecondoFattore:
        c << a << kSecondoIgnoto << p;
        assegnaTesto(alunni, c.testo());
        c << kApriFattore << b << kChiudi;
        break;
    default:
        return false;
    }
    assegnaTesto(docenti, c.testo());
    return true;
}

} // namespace

std::string testoNumero(int n)
{
    // Appended, not prefixed: "x" + std::string makes GCC 12 warn of an overlap that cannot be.
    std::string testo(n < 10 ? 1 : 0, ' ');
    return testo += std::to_string(n);
}

bool componiTesti(int16_t tipo, std::string_view a, std::string_view b, std::string_view p,
                  std::string &alunni, std::string &docenti)
{
    if (a.size() == 2 && b.size() == 2 && p.size() == 2)
        return componi<true>(tipo, a, b, p, alunni, docenti);
    return componi<false>(tipo, a, b, p, alunni, docenti);
}

} // namespace vorteno
