// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's controls and focus order.
#include "FrmClasse.h"

namespace vorteno {

namespace {

using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;

// The start window's colours.
constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
constexpr ui::Colore kSfondoElenco = rgb(255, 255, 192);
constexpr ui::Colore kSfondoCornice = rgb(128, 255, 255);
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoChiudi = rgb(255, 224, 192);
constexpr ui::Colore kBianco = rgb(255, 255, 255);
constexpr ui::Colore kRosso = rgb(192, 0, 0);

constexpr FontProgetto kElenco {"Times New Roman", 12};
constexpr FontProgetto kArial9 {"Arial", 9.75};
constexpr FontProgetto kArial9Grassetto {"Arial", 9.75, true};
constexpr FontProgetto kCodice {"Courier New", 12};

// One control to an entry, as in a table. Left: the choices, the code and the buttons; right:
// the first sheet as it prints, A4 upright.
// clang-format off
constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Combo1", .tipo = Elenco, .rettangolo = {240, 240, 6240, 450},
     .sfondo = kSfondoElenco, .font = kElenco},

    {.nome = "Frame1", .tipo = Cornice, .didascalia = "Livello",
     .rettangolo = {240, 840, 6240, 1380}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "OptLivello1", .tipo = Opzione, .genitore = "Frame1",
     .didascalia = "NUMERO DA 1 A 30", .rettangolo = {120, 330, 2940, 420},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto, .selezionato = true},
    {.nome = "OptLivello3", .tipo = Opzione, .genitore = "Frame1",
     .didascalia = "NUMERO DA 60 A 99", .rettangolo = {3180, 330, 2940, 420},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "OptLivello2", .tipo = Opzione, .genitore = "Frame1",
     .didascalia = "NUMERO  DA 30 A 60", .rettangolo = {120, 840, 2940, 420},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "OptLivello4", .tipo = Opzione, .genitore = "Frame1",
     .didascalia = "NUMERO DA 1 a 99", .rettangolo = {3180, 840, 2940, 420},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto},

    {.nome = "Frame2", .tipo = Cornice, .didascalia = "Esercizi",
     .rettangolo = {240, 2340, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt4", .tipo = Opzione, .genitore = "Frame2", .didascalia = "4",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt8", .tipo = Opzione, .genitore = "Frame2", .didascalia = "8",
     .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt12", .tipo = Opzione, .genitore = "Frame2", .didascalia = "12",
     .rettangolo = {2040, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9,
     .selezionato = true},

    {.nome = "Frame3", .tipo = Cornice, .didascalia = "Operazioni",
     .rettangolo = {3420, 2340, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt5", .tipo = Opzione, .genitore = "Frame3", .didascalia = "5",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt10", .tipo = Opzione, .genitore = "Frame3", .didascalia = "10",
     .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9,
     .selezionato = true},

    {.nome = "Label1", .didascalia = "Numero di schede:", .rettangolo = {240, 3270, 2400, 360},
     .font = kArial9Grassetto},
    {.nome = "Combo2", .tipo = Elenco, .rettangolo = {2700, 3195, 1200, 420},
     .sfondo = kSfondoElenco, .font = kArial9},

    {.nome = "Frame4", .tipo = Cornice, .didascalia = "Soluzioni",
     .rettangolo = {240, 3780, 6240, 1320}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "OptPagine", .tipo = Opzione, .genitore = "Frame4",
     .didascalia = "Una pagina di soluzioni per scheda", .rettangolo = {120, 300, 5940, 300},
     .sfondo = kSfondoCornice, .font = kArial9, .selezionato = true},
    {.nome = "OptCompatte", .tipo = Opzione, .genitore = "Frame4",
     .didascalia = "Soluzioni compatte", .rettangolo = {120, 630, 5940, 300},
     .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "OptNessuna", .tipo = Opzione, .genitore = "Frame4", .didascalia = "Nessuna",
     .rettangolo = {120, 960, 5940, 300}, .sfondo = kSfondoCornice, .font = kArial9},

    {.nome = "Label2", .didascalia = "Codice", .rettangolo = {240, 5370, 1020, 360},
     .font = kArial9Grassetto},
    {.nome = "Text1", .tipo = Campo, .rettangolo = {1320, 5280, 3000, 450}, .sfondo = kBianco,
     .font = kCodice, .lunghezzaMassima = 16},
    {.nome = "Label3", .didascalia = "Per rifare una scheda, scriverne qui il codice.",
     .rettangolo = {240, 5850, 6240, 300}, .font = kArial9},
    {.nome = "Label4", .rettangolo = {240, 6240, 6240, 900}, .testo = kRosso,
     .font = kArial9Grassetto},

    {.nome = "CmdStampa", .tipo = Pulsante, .didascalia = "Stampa",
     .rettangolo = {240, 7560, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdSalvaPdf", .tipo = Pulsante, .didascalia = "Salva PDF…",
     .rettangolo = {2370, 7560, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdChiudi", .tipo = Pulsante, .didascalia = "Chiudi",
     .rettangolo = {4500, 7560, 1980, 600}, .sfondo = kSfondoChiudi, .font = kArial9Grassetto},

    {.nome = "Image1", .tipo = Immagine, .rettangolo = {6720, 240, 5610, 7920},
     .sfondo = kBianco},
};
// clang-format on

constexpr const char *kOrdineFocus[] = {
    "Combo1",      "OptLivello1", "OptLivello3", "OptLivello2", "OptLivello4", "Opt4",
    "Opt8",        "Opt12",       "Opt5",        "Opt10",       "Combo2",      "OptPagine",
    "OptCompatte", "OptNessuna",  "Text1",       "CmdStampa",   "CmdSalvaPdf", "CmdChiudi",
};

} // namespace

constexpr ui::DescrizioneFinestra kFormaFrmClasse {
    .nome = "FrmClasse",
    .didascalia = "SCHEDE PER LA CLASSE",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 12570,
    .altezza = 8400,
    .sfondo = kVerdeChiaro,
    .menu = {},
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
};

} // namespace vorteno
