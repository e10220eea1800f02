// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's controls and focus order.
#include "FrmClasseForma.h"
#include "FrmClasse.h"
#include "PannelloColonna.h"
#include "PannelloEsercizi.h"
#include "PannelloLeggibilita.h"
#include "PannelloLivelli.h"
#include "PannelloPerDieci.h"
#include "PannelloPiano.h"
#include "PannelloTabelline.h"

namespace vorteno {

namespace {

using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;
using namespace formaClasse;

// The start window's colours.
constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoChiudi = rgb(255, 224, 192);
// The text colour of Label4, the line where FrmClasse shows both the reason for having no sheet
// and the outcome of a print or save.
constexpr ui::Colore kRosso = rgb(192, 0, 0);

constexpr FontProgetto kElenco {"Times New Roman", 12};
// Fixed pitch, so each character of a code takes the same width in Text1.
constexpr FontProgetto kCodice {"Courier New", 12};

// One control to an entry, as in a table. Left: the kind, its own choices (the panels' tables),
// the set's choices, the code and the buttons; right: the first sheet as it prints, A4 upright.
// clang-format off
constexpr DescrizioneControllo kTipo[] = {
    {.nome = "Combo1", .tipo = Elenco, .rettangolo = {240, 240, 6240, 450},
     .sfondo = kSfondoElenco, .font = kElenco, .nomeAccessibile = "Tipo di calcolo"},
};

// Rectangles are left, top, width, height; those with a genitore count from that frame's corner,
// so OptNessuna ends at 960 + 300 = 1260, inside Frame4's 1320. The left column runs from 240 to
// 6480: the three bottom buttons fill it as 3 × 1980 plus two gaps of 150. FrmClasse finds these
// controls by their names as strings, so a name changed here must change there too. Combo2 has no
// entries and Label4 no caption because the window fills them at run time.
constexpr DescrizioneControllo kSerie[] = {
    {.nome = "Label1", .didascalia = "Numero di schede:", .rettangolo = {240, 4590, 2400, 360},
     .font = kArial9Grassetto},
    {.nome = "Combo2", .tipo = Elenco, .rettangolo = {2700, 4515, 1200, 420},
     .sfondo = kSfondoElenco, .font = kArial9, .nomeAccessibile = "Numero di schede"},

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
     .font = kCodice, .lunghezzaMassima = 16, .nomeAccessibile = "Codice"},
    {.nome = "CmdRipasso", .tipo = Pulsante, .didascalia = "Ripasso…",
     .rettangolo = {4440, 6600, 2040, 450}, .sfondo = kSfondoElenco, .font = kArial9Grassetto,
     .descrizioneAccessibile = "Le schede di ripasso dai risultati della classe"},
    {.nome = "Label3", .didascalia = "Per rifare una scheda, scriverne qui il codice.",
     .rettangolo = {240, 7170, 6240, 300}, .font = kArial9},
    {.nome = "Label4", .rettangolo = {240, 7560, 6240, 900}, .testo = kRosso,
     .font = kArial9Grassetto},

    {.nome = "CmdStampa", .tipo = Pulsante, .didascalia = "Stampa…",
     .rettangolo = {240, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdSalvaPdf", .tipo = Pulsante, .didascalia = "Salva PDF…",
     .rettangolo = {2370, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdChiudi", .tipo = Pulsante, .didascalia = "Chiudi",
     .rettangolo = {4500, 8880, 1980, 600}, .sfondo = kSfondoChiudi, .font = kArial9Grassetto,
     .annulla = true},

    {.nome = "Image1", .tipo = Immagine, .rettangolo = {6720, 240, 6540, 8280},
     .sfondo = kBianco, .nomeAccessibile = "Anteprima della scheda"},
};
// clang-format on

constexpr auto kControlli = ui::unisciTabelle(
    kTipo, kControlliLivelli, kControlliTabelline, kControlliEsercizi, kControlliColonna,
    kControlliPerDieci, kSerie, kControlliLeggibilita, kControlliPiano);

// Kept apart from kFocusSerie because the panels' controls come between the two in the focus
// order.
constexpr const char *kFocusTipo[] = {"Combo1"};
// Holds only what takes input: the labels, Frame4 and Image1 are left out. A control added to
// kSerie that the keyboard must reach needs its name here as well.
constexpr const char *kFocusSerie[] = {
    "Combo2",     "OptPagine", "OptCompatte", "OptNessuna", "Text1",
    "CmdRipasso", "CmdStampa", "CmdSalvaPdf", "CmdChiudi",
};
// Joined in the same sequence as kControlli, not by position in the window: after CmdChiudi the
// focus goes on to the readability controls and then to the class list and plan.
constexpr auto kOrdineFocus
    = ui::unisciTabelle(kFocusTipo, kFocusLivelli, kFocusTabelline, kFocusEsercizi, kFocusColonna,
                        kFocusPerDieci, kFocusSerie, kFocusLeggibilita, kFocusPiano);

} // namespace

// FrmClasse.h declares this extern, and that header must stay included here: a constexpr object is
// otherwise local to its source file, and the constructor that hands it to Finestra would not
// link. The size follows from the tables: the bottom buttons end at 8880 + 600 = 9480, and 240
// more, the same margin as on the left, gives the height of 9720. The width likewise ends with a
// 240 margin after the plan's column of 3960, so moving or widening a column means changing these
// sums.
constexpr ui::DescrizioneFinestra kFormaFrmClasse {
    .nome = "FrmClasse",
    .didascalia = "SCHEDE PER LA CLASSE",
    .stile = ui::StileFinestra::BordoFisso,
    // The set's choices, the preview, then the class list and the plan.
    .larghezza = formaClasse::kXPiano + 3960 + 240,
    .altezza = 9720,
    .sfondo = kVerdeChiaro,
    .menu = {},
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
    .guida = "classe",
};

} // namespace vorteno
