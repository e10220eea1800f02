// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog's controls and focus order.
#include "FrmStampaClasse.h"

namespace vorteno {

namespace {

using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;

// Describes the print dialog as constant data: one table gives its controls with text, place and
// colours, another the order in which Tab visits them, and the form at the end joins both with the
// window's own size and style. Names tie the parts together: each entry of the focus order has to
// repeat a name of the control table exactly. Label2 and Label3 start without a caption.
constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoChiudi = rgb(255, 224, 192);
constexpr ui::Colore kSfondoElenco = rgb(255, 255, 192);
constexpr ui::Colore kRosso = rgb(192, 0, 0);
constexpr FontProgetto kArial9 {"Arial", 9.75};
constexpr FontProgetto kArial9Grassetto {"Arial", 9.75, true};

// clang-format off
constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Label1", .didascalia = "Stampante:", .rettangolo = {240, 240, 5520, 300},
     .font = kArial9Grassetto},
    {.nome = "Combo1", .tipo = Elenco, .rettangolo = {240, 570, 5520, 420},
     .sfondo = kSfondoElenco, .font = kArial9, .nomeAccessibile = "Stampante"},
    {.nome = "Check1", .tipo = Casella, .didascalia = "Fronte e retro",
     .rettangolo = {240, 1140, 5520, 330}, .font = kArial9,
     .descrizioneAccessibile = "Stampa sui due lati del foglio, girando sul lato lungo"},
    {.nome = "Label2", .rettangolo = {240, 1590, 5520, 300}, .font = kArial9},
    {.nome = "Label3", .rettangolo = {240, 1950, 5520, 600}, .testo = kRosso,
     .font = kArial9Grassetto},
    {.nome = "CmdStampa", .tipo = Pulsante, .didascalia = "Stampa",
     .rettangolo = {240, 2700, 2640, 540}, .sfondo = kGiallo, .font = kArial9Grassetto},
    {.nome = "CmdAnnulla", .tipo = Pulsante, .didascalia = "Annulla",
     .rettangolo = {3120, 2700, 2640, 540}, .sfondo = kSfondoChiudi, .font = kArial9Grassetto,
     .annulla = true},
};
// clang-format on

constexpr const char *kOrdineFocus[] = {"Combo1", "Check1", "CmdStampa", "CmdAnnulla"};

} // namespace

// The header's extern declaration gives this constant external linkage; without it a
// namespace-scope constexpr would be private to this translation unit. The size leaves a margin of
// 240 around the controls: 240 + 5520 = 5760 of 6000 across, 2700 + 540 = 3240 of 3480 down.
constexpr ui::DescrizioneFinestra kFormaFrmStampaClasse {
    .nome = "FrmStampaClasse",
    .didascalia = "STAMPA",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 6000,
    .altezza = 3480,
    .sfondo = kVerdeChiaro,
    .menu = {},
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
    .guida = "classe",
};

} // namespace vorteno
