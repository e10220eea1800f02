#include "TestiOperazione.h"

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

template<typename... Pezzi>
void unisci(std::string &out, Pezzi... pezzi)
{
    out.clear();
    (out.append(pezzi), ...);
}

} // namespace

std::string testoNumero(int n)
{
    return (n < 10 ? " " : "") + std::to_string(n);
}

bool componiTesti(int16_t tipo, std::string_view a, std::string_view b, std::string_view p,
                  std::string &alunni, std::string &docenti)
{
    switch (tipo) {
    case TrovaProdotto:
        unisci(alunni, a, kPer, b, kUgualeVuoto);
        unisci(docenti, std::string_view(alunni), kApriProdotto, p, kChiudi);
        return true;
    case TrovaPrimoFattore:
        unisci(alunni, kPrimoIgnoto, b, kUguale, p);
        unisci(docenti, std::string_view(alunni), kApriFattore, a, kChiudi);
        return true;
    case TrovaSecondoFattore:
        unisci(alunni, a, kSecondoIgnoto, p);
        unisci(docenti, std::string_view(alunni), kApriFattore, b, kChiudi);
        return true;
    default:
        return false;
    }
}

} // namespace vorteno
