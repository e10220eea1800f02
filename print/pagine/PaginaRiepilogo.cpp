// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaRiepilogo.h"

#include "Cornice.h"
#include "SchedaRipasso.h"

#include <algorithm>
#include <array>

namespace vorteno {

namespace {

// Places in twips from the printable area's corner, sizes in points, between the drill sheet's
// left edge and right edge (11100), in the document's fixed-pitch face (0.6 em a character).
// Each part follows the one before it, a list as tall as its rows.
struct Elenco
{
    float punti;
    float passo;
    std::array<float, 3> colonne; // left edges; the columns fill top to bottom
    int righe;                    // a column's rows at most
    int colonneUsate;
};

constexpr float kX = 1000;
constexpr float kLarghezza = 10100;
constexpr RigaPagina kTitolo = {kX, 1000, 14};
constexpr RigaPagina kSottotitolo = {kX, 1500, 12};
constexpr float kDaRipassareY = 2200;
constexpr float kPuntiDaRipassare = 12;
constexpr float kPassoDaRipassare = 320;
constexpr int kRigheDaRipassare = 3;
constexpr float kPuntiTitoli = 12;
constexpr float kSottoTitolo = 400; // from a list's title to its first row
constexpr float kTraParti = 700;    // from a part's last line to the next title
constexpr Elenco kPiuSbagliate = {11, 320, {kX, 4400, 7800}, 10, 3};
// A name of 30 characters and ": 12 sbagliate" in half the width.
constexpr Elenco kPerScheda = {9, 270, {kX, 6100, 0}, 20, 2};
constexpr RigaPagina kPiede = {kX, 15700, 8};
static_assert(kFattiRiepilogo == kPiuSbagliate.righe * kPiuSbagliate.colonneUsate);
static_assert(kSchedeRiepilogo == kPerScheda.righe * kPerScheda.colonneUsate);
static_assert(kDaRipassareY + kRigheDaRipassare * kPassoDaRipassare + 2 * (kTraParti + kSottoTitolo)
                  + kPiuSbagliate.righe * kPiuSbagliate.passo + kPerScheda.righe * kPerScheda.passo
              < kPiede.y);

constexpr std::size_t kLunghezzaCodiceBase = 11; // "7KQ2M-XF03D"
constexpr float kLarghezzaCarattere = 0.6f;
constexpr float kTwipPerPunto = 20;

void riga(ServizioStampante &s, float x, float y, const std::string &testo)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(testo, true);
}

std::size_t caratteri(std::string_view testo)
{
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The words of a text in lines no longer than `massimo` characters.
std::vector<std::string> aCapo(const std::string &testo, std::size_t massimo)
{
    std::vector<std::string> righe;
    std::string corrente;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find(' ', inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        const std::string parola = testo.substr(inizio, fine - inizio);
        if (!corrente.empty() && caratteri(corrente) + 1 + caratteri(parola) > massimo) {
            righe.push_back(corrente);
            corrente.clear();
        }
        corrente += (corrente.empty() ? "" : " ") + parola;
        inizio = fine + 1;
    }
    if (!corrente.empty())
        righe.push_back(corrente);
    return righe;
}

std::string plurale(int n, const char *uno, const char *molti)
{
    return std::to_string(n) + " " + (n == 1 ? uno : molti);
}

// The texts in the list's places under its title at y, the last one telling how many did not
// fit; the y after its last row.
float elenco(ServizioStampante &s, float y, const Elenco &e, const char *titolo,
             const std::vector<std::string> &testi, const char *altriUno, const char *altriMolti)
{
    s.SetFontSize(kPuntiTitoli);
    riga(s, kX, y, titolo);
    y += kSottoTitolo;
    s.SetFontSize(e.punti);
    const auto posti = static_cast<std::size_t>(e.righe * e.colonneUsate);
    const std::size_t n = std::min(testi.size(), posti);
    // One column down to its last row, then the next: read from the top, most first.
    const std::size_t righe = std::clamp<std::size_t>(n, 1, static_cast<std::size_t>(e.righe));
    for (std::size_t k = 0; k < n; ++k) {
        const float yRiga = y + e.passo * static_cast<float>(k % righe);
        const float x = e.colonne[k / righe];
        if (k + 1 == n && testi.size() > posti)
            riga(s, x, yRiga,
                 "e " + plurale(static_cast<int>(testi.size() - n + 1), altriUno, altriMolti));
        else
            riga(s, x, yRiga, testi[k]);
    }
    return y + e.passo * static_cast<float>(righe);
}

} // namespace

std::string rigaFattoRiepilogo(const RiepilogoClasse::FattoSbagliato &fatto)
{
    return testoFatto(fatto.fatto) + ": " + plurale(fatto.alunni, "alunno", "alunni");
}

std::string rigaSchedaRiepilogo(const RiepilogoClasse::Scheda &scheda)
{
    // A review sheet's code starts with its base sheet's, which is enough to tell it.
    const std::string chi = scheda.perNome
        ? scheda.chi
        : scheda.chi + ", " + scheda.codice.substr(0, kLunghezzaCodiceBase);
    return chi + ": "
        + (scheda.sbagliati == 0 ? std::string("tutte giuste")
                                 : plurale(scheda.sbagliati, "sbagliata", "sbagliate"));
}

PaginaRiepilogo::PaginaRiepilogo(const RiepilogoClasse &riepilogo)
    : m_riepilogo(riepilogo)
{ }

void PaginaRiepilogo::disegna(ServizioStampante &s, const std::string &) const
{
    const RiepilogoClasse &r = m_riepilogo;
    s.SetFontSize(kTitolo.punti);
    riga(s, kTitolo.x, kTitolo.y, kTitoloRiepilogo);
    const int conErrori = static_cast<int>(std::count_if(
        r.schede.begin(), r.schede.end(), [](const auto &v) { return v.sbagliati > 0; }));
    s.SetFontSize(kSottotitolo.punti);
    riga(s, kSottotitolo.x, kSottotitolo.y,
         plurale(r.alunni, "scheda corretta", "schede corrette") + ", "
             + plurale(conErrori, "con almeno un errore", "con almeno un errore"));

    // The line to act on, in as many lines as it takes (the facts for the whole class are few).
    const auto massimo = static_cast<std::size_t>(
        kLarghezza / (kLarghezzaCarattere * kPuntiDaRipassare * kTwipPerPunto));
    const std::vector<std::string> righe = aCapo(rigaDaRipassare(r), massimo);
    s.SetFontSize(kPuntiDaRipassare);
    float y = kDaRipassareY;
    for (std::size_t k = 0; k < righe.size() && k < kRigheDaRipassare; ++k) {
        std::string testo = righe[k];
        if (k + 1 == kRigheDaRipassare && righe.size() > kRigheDaRipassare)
            testo += " …";
        riga(s, kX, y, testo);
        y += kPassoDaRipassare;
    }

    std::vector<std::string> fatti;
    for (const auto &f : r.fatti)
        fatti.push_back(rigaFattoRiepilogo(f));
    if (fatti.empty())
        fatti.push_back("nessuna operazione sbagliata");
    y = elenco(s, y + kTraParti, kPiuSbagliate, kTitoloPiuSbagliate, fatti, "altra operazione",
               "altre operazioni");

    std::vector<std::string> schede;
    for (const auto &v : r.schede)
        schede.push_back(rigaSchedaRiepilogo(v));
    elenco(s, y + kTraParti, kPerScheda, kTitoloPerScheda, schede, "altra scheda", "altre schede");

    s.SetFontSize(kPiede.punti);
    riga(s, kPiede.x, kPiede.y, kPiedeRiepilogo);
}

} // namespace vorteno
