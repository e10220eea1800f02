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
     .rettangolo = {240, 840, 6240, 2280}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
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
    // A second source beside the levels: the tables ticked below, each times 1 to 10.
    {.nome = "OptTabelline", .tipo = Opzione, .genitore = "Frame1",
     .didascalia = "TABELLINE", .rettangolo = {120, 1350, 2940, 420},
     .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Chk1", .tipo = Casella, .genitore = "Frame1", .didascalia = "1",
     .rettangolo = {120, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk2", .tipo = Casella, .genitore = "Frame1", .didascalia = "2",
     .rettangolo = {720, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk3", .tipo = Casella, .genitore = "Frame1", .didascalia = "3",
     .rettangolo = {1320, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk4", .tipo = Casella, .genitore = "Frame1", .didascalia = "4",
     .rettangolo = {1920, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk5", .tipo = Casella, .genitore = "Frame1", .didascalia = "5",
     .rettangolo = {2520, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk6", .tipo = Casella, .genitore = "Frame1", .didascalia = "6",
     .rettangolo = {3120, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk7", .tipo = Casella, .genitore = "Frame1", .didascalia = "7",
     .rettangolo = {3720, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk8", .tipo = Casella, .genitore = "Frame1", .didascalia = "8",
     .rettangolo = {4320, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk9", .tipo = Casella, .genitore = "Frame1", .didascalia = "9",
     .rettangolo = {4920, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Chk10", .tipo = Casella, .genitore = "Frame1", .didascalia = "10",
     .rettangolo = {5520, 1800, 570, 300}, .sfondo = kSfondoCornice, .font = kArial9},

    {.nome = "ChkSenzaRipetizioni", .tipo = Casella, .didascalia = "Senza ripetizioni",
     .rettangolo = {240, 3240, 2700, 300}, .font = kArial9Grassetto},

    {.nome = "Frame2", .tipo = Cornice, .didascalia = "Esercizi",
     .rettangolo = {240, 3660, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt4", .tipo = Opzione, .genitore = "Frame2", .didascalia = "4",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt8", .tipo = Opzione, .genitore = "Frame2", .didascalia = "8",
     .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt12", .tipo = Opzione, .genitore = "Frame2", .didascalia = "12",
     .rettangolo = {2040, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9,
     .selezionato = true},

    {.nome = "Frame3", .tipo = Cornice, .didascalia = "Operazioni",
     .rettangolo = {3420, 3660, 3060, 720}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "Opt5", .tipo = Opzione, .genitore = "Frame3", .didascalia = "5",
     .rettangolo = {120, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "Opt10", .tipo = Opzione, .genitore = "Frame3", .didascalia = "10",
     .rettangolo = {1080, 330, 840, 300}, .sfondo = kSfondoCornice, .font = kArial9,
     .selezionato = true},

    {.nome = "Label1", .didascalia = "Numero di schede:", .rettangolo = {240, 4590, 2400, 360},
     .font = kArial9Grassetto},
    {.nome = "Combo2", .tipo = Elenco, .rettangolo = {2700, 4515, 1200, 420},
     .sfondo = kSfondoElenco, .font = kArial9},

    {.nome = "Frame4", .tipo = Cornice, .didascalia = "Soluzioni",
     .rettangolo = {240, 5100, 6240, 1320}, .sfondo = kSfondoCornice, .font = kArial9Grassetto},
    {.nome = "OptPagine", .tipo = Opzione, .genitore = "Frame4",
     .didascalia = "Una pagina di soluzioni per scheda", .rettangolo = {120, 300, 5940, 300},
     .sfondo = kSfondoCornice, .font = kArial9, .selezionato = true},
    {.nome = "OptCompatte", .tipo = Opzione, .genitore = "Frame4",
     .didascalia = "Soluzioni compatte", .rettangolo = {120, 630, 5940, 300},
     .sfondo = kSfondoCornice, .font = kArial9},
    {.nome = "OptNessuna", .tipo = Opzione, .genitore = "Frame4", .didascalia = "Nessuna",
     .rettangolo = {120, 960, 5940, 300}, .sfondo = kSfondoCornice, .font = kArial9},

    {.nome = "Label2", .didascalia = "Codice", .rettangolo = {240, 6690, 1020, 360},
     .font = kArial9Grassetto},
    {.nome = "Text1", .tipo = Campo, .rettangolo = {1320, 6600, 3000, 450}, .sfondo = kBianco,
     .font = kCodice, .lunghezzaMassima = 16},
    {.nome = "Label3", .didascalia = "Per rifare una scheda, scriverne qui il codice.",
     .rettangolo = {240, 7170, 6240, 300}, .font = kArial9},
    {.nome = "Label4", .rettangolo = {240, 7560, 6240, 900}, .testo = kRosso,
     .font = kArial9Grassetto},

    {.nome = "CmdStampa", .tipo = Pulsante, .didascalia = "Stampa",
     .rettangolo = {240, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdSalvaPdf", .tipo = Pulsante, .didascalia = "Salva PDF…",
     .rettangolo = {2370, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdChiudi", .tipo = Pulsante, .didascalia = "Chiudi",
     .rettangolo = {4500, 8880, 1980, 600}, .sfondo = kSfondoChiudi, .font = kArial9Grassetto},

    {.nome = "Image1", .tipo = Immagine, .rettangolo = {6720, 240, 6540, 9240},
     .sfondo = kBianco},
};
// clang-format on

constexpr const char *kOrdineFocus[] = {
    "Combo1",
    "OptLivello1",
    "OptLivello3",
    "OptLivello2",
    "OptLivello4",
    "OptTabelline",
    "Chk1",
    "Chk2",
    "Chk3",
    "Chk4",
    "Chk5",
    "Chk6",
    "Chk7",
    "Chk8",
    "Chk9",
    "Chk10",
    "ChkSenzaRipetizioni",
    "Opt4",
    "Opt8",
    "Opt12",
    "Opt5",
    "Opt10",
    "Combo2",
    "OptPagine",
    "OptCompatte",
    "OptNessuna",
    "Text1",
    "CmdStampa",
    "CmdSalvaPdf",
    "CmdChiudi",
};

} // namespace

constexpr ui::DescrizioneFinestra kFormaFrmClasse {
    .nome = "FrmClasse",
    .didascalia = "SCHEDE PER LA CLASSE",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 13500,
    .altezza = 9720,
    .sfondo = kVerdeChiaro,
    .menu = {},
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
};

} // namespace vorteno
