// SPDX-License-Identifier: GPL-3.0-or-later
// The review window's controls and focus order.
#include "FrmRipasso.h"

namespace vorteno {

namespace {

using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;

// The class window's colours.
constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
// Marks the two buttons that produce the document, print and PDF.
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoChiudi = rgb(255, 224, 192);
// This value, the white and the two Arial fonts repeat those of FrmClasseForma.h. They are
// separate constants, so a change of look there has to be made here as well.
constexpr ui::Colore kSfondoElenco = rgb(255, 255, 192);
constexpr ui::Colore kBianco = rgb(255, 255, 255);
// Text colour of Label2, the label under the field that receives both the refused lines and the
// outcome of a print or save.
constexpr ui::Colore kRosso = rgb(192, 0, 0);
constexpr FontProgetto kArial9 {"Arial", 9.75};
constexpr FontProgetto kArial9Grassetto {"Arial", 9.75, true};
// A fixed-width face for the results field, so that codes and operations typed on successive lines
// stay aligned.
constexpr FontProgetto kRisultati {"Courier New", 11};

// Left: the results and what they give, the buttons; right: the review sheet as it prints.
// clang-format off
constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Label1",
     .didascalia = "Risultati: una riga per scheda, il codice (o il nome dell'alunno), \":\" e "
                   "le operazioni sbagliate, come 7KQ2M-XF03D: 7x8, 6x9",
     .rettangolo = {240, 240, 6240, 660}, .font = kArial9Grassetto},
    {.nome = "Text1", .tipo = Testo, .rettangolo = {240, 960, 6240, 4680}, .sfondo = kBianco,
     .font = kRisultati, .nomeAccessibile = "Risultati",
     .descrizioneAccessibile = "Una riga per scheda: il codice o il nome, i due punti e le "
                               "operazioni sbagliate"},
    {.nome = "CmdApri", .tipo = Pulsante, .didascalia = "Apri risultati…",
     .rettangolo = {240, 5760, 3000, 420}, .sfondo = kSfondoElenco, .font = kArial9Grassetto},
    {.nome = "LblElenco", .rettangolo = {3360, 5760, 3120, 420}, .font = kArial9},
    {.nome = "Label2", .rettangolo = {240, 6300, 6240, 2160}, .testo = kRosso,
     .font = kArial9Grassetto},

    {.nome = "CmdStampa", .tipo = Pulsante, .didascalia = "Stampa…",
     .rettangolo = {240, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdSalvaPdf", .tipo = Pulsante, .didascalia = "Salva PDF…",
     .rettangolo = {2370, 8880, 1980, 600}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdChiudi", .tipo = Pulsante, .didascalia = "Chiudi",
     .rettangolo = {4500, 8880, 1980, 600}, .sfondo = kSfondoChiudi, .font = kArial9Grassetto,
     .annulla = true},

    {.nome = "Image1", .tipo = Immagine, .rettangolo = {6720, 240, 6540, 8280},
     .sfondo = kBianco, .nomeAccessibile = "Anteprima della scheda di ripasso"},
    {.nome = "CmdScheda", .tipo = Pulsante, .didascalia = "Scheda 1 \u25b8",
     .rettangolo = {11160, 8880, 2100, 420}, .sfondo = kSfondoElenco, .font = kArial9Grassetto,
     .descrizioneAccessibile = "Mostra nell'anteprima la scheda di ripasso seguente"},
};
// clang-format on

constexpr const char *kOrdineFocus[]
    = {"Text1", "CmdApri", "CmdScheda", "CmdStampa", "CmdSalvaPdf", "CmdChiudi"};

} // namespace

// Ties the two tables to the window. Control names are the keys FrmRipasso.cpp uses to attach
// handlers and find widgets, so renaming one here means renaming it there and in the focus order.
// The size follows from the rectangles plus a margin of 240: the preview ends at 6720 + 6540 =
// 13260, and 240 more gives 13500; the bottom buttons end at 8880 + 600 = 9480, and 240 more gives
// 9720. Moving an outer control therefore means adjusting the size too. The three bottom buttons
// share the 6240 of the left column: three of 1980 with two gaps of 150.
constexpr ui::DescrizioneFinestra kFormaFrmRipasso {
    .nome = "FrmRipasso",
    .didascalia = "RIPASSO MIRATO",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 13500,
    .altezza = 9720,
    .sfondo = kVerdeChiaro,
    .menu = {},
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
    .guida = "ripasso",
};

} // namespace vorteno
