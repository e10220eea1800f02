// SPDX-License-Identifier: GPL-3.0-or-later
// The start window's controls, menu and focus order.
#include "FrmInizio.h"

#include "ImmagineInizio.h"

namespace vorteno {

namespace {

using ui::Allineamento;
using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;

// The window's own background, which shows wherever no control covers it.
constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
constexpr ui::Colore kSfondoTitolo = rgb(0, 255, 255);
constexpr ui::Colore kRosso = rgb(192, 0, 0);
constexpr ui::Colore kSfondoElenco = rgb(255, 255, 192);
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoEsci = rgb(255, 224, 192);
// Shared by Label3 and Label5. Label5 lies inside Label3's strip, so the equal background makes
// the two read as one line with the name in red.
constexpr ui::Colore kSfondoCrediti = rgb(128, 255, 255);
constexpr ui::Colore kNero = rgb(0, 0, 0);

// The third value makes the face bold; where it is left out, as in kElenco, the face is regular.
constexpr FontProgetto kTitolo {"Arial", 26.25, true};
constexpr FontProgetto kElenco {"Times New Roman", 21.75};
constexpr FontProgetto kLivello {"Arial", 9.75, true};
constexpr FontProgetto kEsci {"MS Sans Serif", 8.25, true};
constexpr FontProgetto kCrediti {"Arial", 14.25, true};

// Read out in place of the picture by assistive software, so it has to change together with the
// drawing.
constexpr const char *kNomeImmagine
    = "Immagine: la scritta Vorteno e tre moltiplicazioni da completare";

// One control to an entry, as in a table.
// clang-format off
constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Label4", .didascalia = " VORTENO . 1", .rettangolo = {225, 210, 11535, 780},
     .sfondo = kSfondoTitolo, .testo = kRosso, .font = kTitolo, .allineamento = Allineamento::Centro,
     .nomeAccessibile = "Vorteno.1"},
    {.nome = "Combo1", .tipo = Elenco, .rettangolo = {210, 1380, 11550, 615},
     .sfondo = kSfondoElenco, .font = kElenco, .nomeAccessibile = "Tipo di calcolo"},
    {.nome = "Image1", .tipo = Immagine, .rettangolo = {210, 2385, 4500, 4500},
     .immagine = &immagineInizio, .nomeAccessibile = kNomeImmagine},
    {.nome = "Command1", .tipo = Pulsante, .didascalia = "NUMERO DA 1 A 30",
     .rettangolo = {4815, 2580, 2850, 645}, .sfondo = kGiallo, .font = kLivello},
    {.nome = "Command3", .tipo = Pulsante, .didascalia = "NUMERO DA 60 A 99",
     .rettangolo = {7965, 2580, 2850, 645}, .sfondo = kGiallo, .font = kLivello},
    {.nome = "Command2", .tipo = Pulsante, .didascalia = "NUMERO  DA 30 A 60",
     .rettangolo = {4815, 3885, 2850, 645}, .sfondo = kGiallo, .font = kLivello},
    {.nome = "Command4", .tipo = Pulsante, .didascalia = "NUMERO DA 1 a 99",
     .rettangolo = {8010, 3855, 2850, 645}, .sfondo = kGiallo, .font = kLivello},
    {.nome = "Command9", .tipo = Pulsante, .didascalia = "E S C I",
     .rettangolo = {4815, 6375, 6015, 495}, .sfondo = kSfondoEsci, .font = kEsci,
     .nomeAccessibile = "Esci"},
    {.nome = "Label3", .didascalia = "Moltiplicazioni per la primaria",
     .rettangolo = {240, 7245, 11205, 495}, .sfondo = kSfondoCrediti, .testo = kNero,
     .font = kCrediti},
    {.nome = "Label5", .didascalia = "Vorteno.1", .rettangolo = {6420, 7290, 3255, 345},
     .sfondo = kSfondoCrediti, .testo = kRosso, .font = kCrediti},
};
// clang-format on

constexpr ui::VoceMenu kMenu[]
    = {{"MnuEsci", "Esci", 'E'}, {"mnuClasse", "Classe", 'C'}, {"mnuInfo", "?"}};

// The level buttons go row by row as they stand in the window, not by number: Command1 and
// Command3 share the upper row, Command2 and Command4 the lower. The list of kinds comes after
// them although it stands higher, so the first stop is a level button.
constexpr const char *kOrdineFocus[] = {
    "Command1", "Command3", "Command2", "Command4", "Combo1", "Command9",
};

} // namespace

// A constexpr variable at namespace scope would normally be private to this file; the extern
// declaration in FrmInizio.h gives it external linkage, so that include must stay. The names in
// the tables are the ones FrmInizio's constructor ties its handlers to, so a rename has to be made
// in both. Image1 holds the function immagineInizio, not a picture, since a QPixmap cannot be a
// compile-time constant and needs the running application.
constexpr ui::DescrizioneFinestra kFormaFrmInizio {
    .nome = "FrmInizio",
    .didascalia = "     STAMPA SCHEDE",
    .stile = ui::StileFinestra::SenzaBordo,
    .larghezza = 11910,
    .altezza = 8340,
    .sfondo = kVerdeChiaro,
    .menu = kMenu,
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
    .guida = "inizio",
};

} // namespace vorteno
