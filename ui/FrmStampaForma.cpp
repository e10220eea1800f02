// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window's controls, menu and focus order.
#include "FrmStampa.h"

#include "DatiScheda.h"

#include <array>

namespace vorteno {

namespace {

using ui::DescrizioneControllo;
using ui::FontProgetto;
using ui::rgb;
using enum ui::TipoControllo;

// The options and push buttons have the same shade under names of their own, so one group can be
// recoloured without touching the window.
constexpr ui::Colore kSfondoFinestra = rgb(192, 192, 255);
constexpr ui::Colore kSfondoCornice = rgb(128, 128, 255);
constexpr ui::Colore kSfondoOpzione = rgb(192, 192, 255);
constexpr ui::Colore kSfondoPulsante = rgb(192, 192, 255);
constexpr ui::Colore kTestoTitoli = rgb(0, 0, 192);
constexpr ui::Colore kSfondoAnteprima = rgb(192, 255, 255);
constexpr ui::Colore kSfondoRicomincia = rgb(255, 128, 128);

constexpr FontProgetto kArial12 {"Arial", 12};
constexpr FontProgetto kArial825 {"Arial", 8.25};
constexpr FontProgetto kCornicePubblico {"MS Sans Serif", 8.25, true};
// Fixed pitch, so that the figures of one label stand under those of the label above.
constexpr FontProgetto kAnteprima {"Courier New", 8.25};
constexpr FontProgetto kRicomincia {"Arial", 9.75, true};
constexpr FontProgetto kEsci {"Arial", 12, true};

// One control to an entry, as in a table.
// clang-format off
constexpr DescrizioneControllo kTitoli[] = {
    {.nome = "Label2", .rettangolo = {120, 0, 2205, 435}, .sfondo = kSfondoFinestra,
     .testo = kTestoTitoli, .font = kArial12},
    {.nome = "Label1", .rettangolo = {105, 420, 8925, 495}, .testo = kTestoTitoli,
     .font = kArial12},
};
// clang-format on

// The preview grid: one column of ten labels per exercise, four columns to a band, three bands.
constexpr int kSinistraColonna[4] = {105, 2280, 4455, 6630};
// Written out because the steps are not quite even: rows are mostly 210 apart, but the last band
// opens with a step of 195. The bands themselves start 2205 apart.
constexpr int kAltoRiga[3][10] = {
    {990, 1200, 1410, 1620, 1830, 2040, 2250, 2460, 2670, 2880},
    {3195, 3405, 3615, 3825, 4035, 4245, 4455, 4665, 4875, 5085},
    {5400, 5595, 5805, 6015, 6225, 6435, 6645, 6855, 7065, 7275},
};
// Columns are 2175 apart, which leaves a gap of 30 between them.
constexpr int kLarghezzaAnteprima = 2145;
// Slightly more than the usual row step of 210, so neighbouring labels overlap by 15 and the
// column shows no stripes of background.
constexpr int kAltezzaAnteprima = 225;

// A correction for one preview label. Zero can mean "keep the grid's value" because no label of
// the grid has a top or a height of zero.
struct Scostamento
{
    // The label's number k, counted from 1 as in FrmStampa::LblOp, not its place in the array.
    int indice;
    int alto;    // 0: the grid's
    int altezza; // 0: the grid's
};

// Labels that sit off the regular grid.
constexpr Scostamento kScostamenti[] = {
    {3, 0, 255},   {42, 3390, 0}, {43, 3600, 0}, {44, 3810, 0}, {45, 4020, 0}, {46, 4230, 0},
    {47, 4440, 0}, {48, 4650, 0}, {49, 4860, 0}, {61, 3210, 0}, {87, 0, 255},
};

// Builds the 120 labels at compile time, regular grid first and corrections after. For i = 5, j =
// 2, k is 42: column 4 % 4 = 0 gives x = 105, band 4 / 4 = 1 and row 1 give y = 3405, then the
// entry for 42 moves it to 3390 and leaves the height at 225.
constexpr std::array<DescrizioneControllo, kEsercizi * kOperazioni> grigliaAnteprima()
{
    std::array<DescrizioneControllo, kEsercizi * kOperazioni> griglia {};
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            // The same numbering MostraAnteprima writes by; changing it here alone would put texts
            // in the wrong cells.
            const int k = 10 * (i - 1) + j;
            DescrizioneControllo &d = griglia[k - 1];
            // All the labels share one name and form a control array; the index alone tells them
            // apart.
            d.nome = "LblOp";
            d.indice = k;
            d.rettangolo = {kSinistraColonna[(i - 1) % 4], kAltoRiga[(i - 1) / 4][j - 1],
                            kLarghezzaAnteprima, kAltezzaAnteprima};
            d.sfondo = kSfondoAnteprima;
            d.font = kAnteprima;
            // Must come after the rectangle is set, since it replaces parts of it. Label 3, for
            // example, keeps its place and grows from 225 to 255.
            for (const Scostamento &s : kScostamenti) {
                if (s.indice == k) {
                    d.rettangolo.y = s.alto ? s.alto : d.rettangolo.y;
                    d.rettangolo.altezza = s.altezza ? s.altezza : d.rettangolo.altezza;
                }
            }
        }
    }
    return griglia;
}

// clang-format off
constexpr DescrizioneControllo kComandi[] = {
    {.nome = "Frame1", .tipo = Cornice, .rettangolo = {8910, 840, 3015, 6615},
     .sfondo = kSfondoFinestra},
    {.nome = "Frame2", .tipo = Cornice, .genitore = "Frame1", .didascalia = "Esercizi",
     .rettangolo = {90, 330, 1365, 2115}, .sfondo = kSfondoCornice},
    {.nome = "Opt1", .tipo = Opzione, .genitore = "Frame2", .didascalia = "4 esercizi",
     .rettangolo = {105, 510, 1185, 195}, .sfondo = kSfondoOpzione, .font = kArial825},
    {.nome = "Opt2", .tipo = Opzione, .genitore = "Frame2", .didascalia = "8 esercizi",
     .rettangolo = {150, 1020, 1125, 225}, .sfondo = kSfondoOpzione, .font = kArial825},
    {.nome = "Opt3", .tipo = Opzione, .genitore = "Frame2", .didascalia = "12 esercizi",
     .rettangolo = {150, 1530, 1125, 225}, .sfondo = kSfondoOpzione, .font = kArial825,
     .selezionato = true},
    {.nome = "Frame5", .tipo = Cornice, .genitore = "Frame1", .didascalia = "Operazioni",
     .rettangolo = {1500, 330, 1395, 2115}, .sfondo = kSfondoCornice},
    {.nome = "Opt5", .tipo = Opzione, .genitore = "Frame5",
     .didascalia = "5 operazioni per esercizio", .rettangolo = {45, 450, 1275, 540},
     .sfondo = kSfondoOpzione, .font = kArial825},
    {.nome = "Opt10", .tipo = Opzione, .genitore = "Frame5",
     .didascalia = "10 operazioni per esercizio", .rettangolo = {60, 1260, 1275, 555},
     .sfondo = kSfondoOpzione, .font = kArial825, .selezionato = true},
    {.nome = "Frame3", .tipo = Cornice, .genitore = "Frame1", .didascalia = "ALUNNI",
     .rettangolo = {60, 2580, 2835, 1485}, .sfondo = kSfondoCornice, .font = kCornicePubblico},
    {.nome = "CmdSchedaAlunni", .tipo = Pulsante, .genitore = "Frame3",
     .didascalia = "VISUALIZZA SCHEDA ALUNNI", .rettangolo = {120, 210, 2655, 540},
     .sfondo = kSfondoPulsante, .font = kArial825},
    {.nome = "CmdStampaAlunni", .tipo = Pulsante, .genitore = "Frame3",
     .didascalia = "STAMPA SCHEDA ", .rettangolo = {120, 840, 2655, 540},
     .sfondo = kSfondoPulsante, .font = kArial825, .visibile = false,
     .descrizioneAccessibile = "Stampa la scheda per gli alunni"},
    {.nome = "Frame4", .tipo = Cornice, .genitore = "Frame1", .didascalia = "DOCENTI",
     .rettangolo = {90, 4200, 2835, 1485}, .sfondo = kSfondoCornice, .font = kCornicePubblico},
    {.nome = "CmdSchedaDocenti", .tipo = Pulsante, .genitore = "Frame4",
     .didascalia = "VISUALIZZA SCHEDA DOCENTI", .rettangolo = {120, 210, 2655, 540},
     .sfondo = kSfondoPulsante, .font = kArial825},
    {.nome = "CmdStampaDocenti", .tipo = Pulsante, .genitore = "Frame4",
     .didascalia = "STAMPA SCHEDA", .rettangolo = {120, 840, 2655, 540},
     .sfondo = kSfondoPulsante, .font = kArial825, .visibile = false,
     .descrizioneAccessibile = "Stampa la scheda per i docenti, con le soluzioni"},
    {.nome = "CmdRicomincia", .tipo = Pulsante, .genitore = "Frame1",
     .didascalia = "Cancella scheda", .rettangolo = {90, 5790, 2835, 540},
     .sfondo = kSfondoRicomincia, .font = kRicomincia},
    {.nome = "Command1", .tipo = Pulsante, .didascalia = "ESCI",
     .rettangolo = {8940, 7590, 2925, 525}, .font = kEsci},
};
// clang-format on

template<std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<DescrizioneControllo, A + B + C>
unisci(const DescrizioneControllo (&a)[A], const std::array<DescrizioneControllo, B> &b,
       const DescrizioneControllo (&c)[C])
{
    // The length follows from the three tables, here 2 + 120 + 16 = 138, so a row added to one of
    // them needs no count changed.
    std::array<DescrizioneControllo, A + B + C> tutti {};
    std::size_t n = 0;
    // One running index over the three loops keeps the tables in the order given and each row in
    // its place. The grid comes as a std::array because a function cannot return a built-in one.
    for (const auto &d : a)
        tutti[n++] = d;
    for (const auto &d : b)
        tutti[n++] = d;
    for (const auto &d : c)
        tutti[n++] = d;
    return tutti;
}

constexpr auto kControlli = unisci(kTitoli, grigliaAnteprima(), kComandi);

// The name matches the one FrmStampa's constructor handles. Unlike the start window's entry, this
// one gives no letter.
constexpr ui::VoceMenu kMenu[] = {{"MnuEsci", "Esci"}};

// Tab order is set here, independently of the rows above. The two print buttons are listed
// although they start hidden, so they have their place once they are revealed. The preview labels
// take no stop.
constexpr const char *kOrdineFocus[] = {
    "Opt5",
    "Opt10",
    "Opt2",
    "Opt1",
    "Opt3",
    "CmdStampaAlunni",
    "CmdSchedaAlunni",
    "CmdSchedaDocenti",
    "CmdStampaDocenti",
    "CmdRicomincia",
    "Command1",
};

} // namespace

// Nested frames add up: CmdSchedaAlunni lies in Frame3, inside Frame1, so its left edge in the
// window is 8910 + 60 + 120 = 9090. Moving Frame1 moves all its contents. The extern declaration
// in FrmStampa.h is what makes this constant visible to FrmStampa.cpp.
constexpr ui::DescrizioneFinestra kFormaFrmStampa {
    .nome = "FrmStampa",
    .didascalia = "VISUALIZZAZIONE SCHEDA",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 11910,
    .altezza = 8340,
    .sfondo = kSfondoFinestra,
    .menu = kMenu,
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
    .guida = "scheda",
};

} // namespace vorteno
