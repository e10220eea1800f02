#include "TestiOperazione.h"

#include <algorithm>
#include <cstring>

namespace vorteno {

namespace {

// The constant pieces, laid out so that every kind puts "x" in column 4, "=" in column 9 and
// the teachers' answer in columns 16-17.
constexpr std::string_view kPer = " x ";
constexpr std::string_view kUgualeVuoto = " =     ";
constexpr std::string_view kApriProdotto = "(";
constexpr std::string_view kPrimoIgnoto = " . x ";
constexpr std::string_view kUguale = " = ";
constexpr std::string_view kSecondoIgnoto = " x  . = ";
constexpr std::string_view kApriFattore = "  (";
constexpr std::string_view kChiudi = ")";

// Joins the pieces in a stack buffer; an item text is at most 18 characters, numbers of up to
// three digits fit too.
class Composizione
{
public:
    Composizione &operator<<(std::string_view pezzo)
    {
        const std::size_t n = std::min(pezzo.size(), sizeof m_testo - m_lunghezza);
        std::memcpy(m_testo + m_lunghezza, pezzo.data(), n);
        m_lunghezza += n;
        return *this;
    }
    std::string_view testo() const { return {m_testo, m_lunghezza}; }

private:
    char m_testo[32];
    std::size_t m_lunghezza = 0;
};

} // namespace

std::string testoNumero(int n)
{
    return (n < 10 ? " " : "") + std::to_string(n);
}

bool componiTesti(int16_t tipo, std::string_view a, std::string_view b, std::string_view p,
                  std::string &alunni, std::string &docenti)
{
    Composizione c;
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

} // namespace vorteno
