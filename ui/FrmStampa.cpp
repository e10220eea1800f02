// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmStampa.h"

#include "Controlli.h"
#include "FrmInizio.h"
#include "GeneraScheda.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "StampaScheda.h"
#include "StampantePredefinita.h"

#include <QLabel>

#include <array>

namespace vorteno {

namespace {

using ui::Carattere;
using ui::DescrizioneControllo;
using ui::rgb;
using ui::TipoControllo;

constexpr ui::Colore kSfondoFinestra = rgb(192, 192, 255);
constexpr ui::Colore kSfondoCornice = rgb(128, 128, 255);
constexpr ui::Colore kSfondoOpzione = rgb(192, 192, 255);
constexpr ui::Colore kSfondoPulsante = rgb(192, 192, 255);
constexpr ui::Colore kTestoTitoli = rgb(0, 0, 192);
constexpr ui::Colore kSfondoAnteprima = rgb(192, 255, 255);

constexpr Carattere kArial12 {"Arial", 12};
constexpr Carattere kArial825 {"Arial", 8.25};
constexpr Carattere kCornicePubblico {"MS Sans Serif", 8.25, true};

constexpr DescrizioneControllo kTitoli[] = {
    {.nome = "Label2",
     .x = 120,
     .y = 0,
     .larghezza = 2205,
     .altezza = 435,
     .sfondo = kSfondoFinestra,
     .testo = kTestoTitoli,
     .carattere = kArial12},
    {.nome = "Label1",
     .x = 105,
     .y = 420,
     .larghezza = 8925,
     .altezza = 495,
     .testo = kTestoTitoli,
     .carattere = kArial12},
};

// The preview grid: one column of ten labels per exercise, four columns to a band, three bands.
constexpr int kSinistraColonna[4] = {105, 2280, 4455, 6630};
constexpr int kAltoRiga[3][10] = {
    {990, 1200, 1410, 1620, 1830, 2040, 2250, 2460, 2670, 2880},
    {3195, 3405, 3615, 3825, 4035, 4245, 4455, 4665, 4875, 5085},
    {5400, 5595, 5805, 6015, 6225, 6435, 6645, 6855, 7065, 7275},
};
constexpr int kLarghezzaAnteprima = 2145;
constexpr int kAltezzaAnteprima = 225;

struct Scostamento
{
    int indice;
    int alto;    // 0: the grid's
    int altezza; // 0: the grid's
};

// Labels that sit off the regular grid.
constexpr Scostamento kScostamenti[] = {
    {3, 0, 255},   {42, 3390, 0}, {43, 3600, 0}, {44, 3810, 0}, {45, 4020, 0}, {46, 4230, 0},
    {47, 4440, 0}, {48, 4650, 0}, {49, 4860, 0}, {61, 3210, 0}, {87, 0, 255},
};

constexpr std::array<DescrizioneControllo, kEsercizi * kOperazioni> grigliaAnteprima()
{
    std::array<DescrizioneControllo, kEsercizi * kOperazioni> griglia {};
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            const int k = 10 * (i - 1) + j;
            DescrizioneControllo &d = griglia[k - 1];
            d.nome = "LblOp";
            d.indice = k;
            d.x = kSinistraColonna[(i - 1) % 4];
            d.y = kAltoRiga[(i - 1) / 4][j - 1];
            d.larghezza = kLarghezzaAnteprima;
            d.altezza = kAltezzaAnteprima;
            d.sfondo = kSfondoAnteprima;
            d.carattere = {"Courier New", 8.25};
            for (const Scostamento &s : kScostamenti) {
                if (s.indice == k) {
                    d.y = s.alto ? s.alto : d.y;
                    d.altezza = s.altezza ? s.altezza : d.altezza;
                }
            }
        }
    }
    return griglia;
}

constexpr DescrizioneControllo kComandi[] = {
    {.nome = "Frame1",
     .tipo = TipoControllo::Cornice,
     .x = 8910,
     .y = 840,
     .larghezza = 3015,
     .altezza = 6615,
     .sfondo = kSfondoFinestra},
    {.nome = "Frame2",
     .tipo = TipoControllo::Cornice,
     .genitore = "Frame1",
     .didascalia = "Esercizi",
     .x = 90,
     .y = 330,
     .larghezza = 1365,
     .altezza = 2115,
     .sfondo = kSfondoCornice},
    {.nome = "Opt1",
     .tipo = TipoControllo::Opzione,
     .genitore = "Frame2",
     .didascalia = "4 esercizi",
     .x = 105,
     .y = 510,
     .larghezza = 1185,
     .altezza = 195,
     .sfondo = kSfondoOpzione,
     .carattere = kArial825},
    {.nome = "Opt2",
     .tipo = TipoControllo::Opzione,
     .genitore = "Frame2",
     .didascalia = "8 esercizi",
     .x = 150,
     .y = 1020,
     .larghezza = 1125,
     .altezza = 225,
     .sfondo = kSfondoOpzione,
     .carattere = kArial825},
    {.nome = "Opt3",
     .tipo = TipoControllo::Opzione,
     .genitore = "Frame2",
     .didascalia = "12 esercizi",
     .x = 150,
     .y = 1530,
     .larghezza = 1125,
     .altezza = 225,
     .sfondo = kSfondoOpzione,
     .carattere = kArial825,
     .selezionato = true},
    {.nome = "Frame5",
     .tipo = TipoControllo::Cornice,
     .genitore = "Frame1",
     .didascalia = "Operazioni",
     .x = 1500,
     .y = 330,
     .larghezza = 1395,
     .altezza = 2115,
     .sfondo = kSfondoCornice},
    {.nome = "Opt5",
     .tipo = TipoControllo::Opzione,
     .genitore = "Frame5",
     .didascalia = "5 operazioni per esercizio",
     .x = 45,
     .y = 450,
     .larghezza = 1275,
     .altezza = 540,
     .sfondo = kSfondoOpzione,
     .carattere = kArial825},
    {.nome = "Opt10",
     .tipo = TipoControllo::Opzione,
     .genitore = "Frame5",
     .didascalia = "10 operazioni per esercizio",
     .x = 60,
     .y = 1260,
     .larghezza = 1275,
     .altezza = 555,
     .sfondo = kSfondoOpzione,
     .carattere = kArial825,
     .selezionato = true},
    {.nome = "Frame3",
     .tipo = TipoControllo::Cornice,
     .genitore = "Frame1",
     .didascalia = "ALUNNI",
     .x = 60,
     .y = 2580,
     .larghezza = 2835,
     .altezza = 1485,
     .sfondo = kSfondoCornice,
     .carattere = kCornicePubblico},
    {.nome = "CmdSchedaAlunni",
     .tipo = TipoControllo::Pulsante,
     .genitore = "Frame3",
     .didascalia = "VISUALIZZA SCHEDA ALUNNI",
     .x = 120,
     .y = 210,
     .larghezza = 2655,
     .altezza = 540,
     .sfondo = kSfondoPulsante,
     .carattere = kArial825},
    {.nome = "CmdStampaAlunni",
     .tipo = TipoControllo::Pulsante,
     .genitore = "Frame3",
     .didascalia = "STAMPA SCHEDA ",
     .x = 120,
     .y = 840,
     .larghezza = 2655,
     .altezza = 540,
     .sfondo = kSfondoPulsante,
     .carattere = kArial825,
     .visibile = false},
    {.nome = "Frame4",
     .tipo = TipoControllo::Cornice,
     .genitore = "Frame1",
     .didascalia = "DOCENTI",
     .x = 90,
     .y = 4200,
     .larghezza = 2835,
     .altezza = 1485,
     .sfondo = kSfondoCornice,
     .carattere = kCornicePubblico},
    {.nome = "CmdSchedaDocenti",
     .tipo = TipoControllo::Pulsante,
     .genitore = "Frame4",
     .didascalia = "VISUALIZZA SCHEDA DOCENTI",
     .x = 120,
     .y = 210,
     .larghezza = 2655,
     .altezza = 540,
     .sfondo = kSfondoPulsante,
     .carattere = kArial825},
    {.nome = "CmdStampaDocenti",
     .tipo = TipoControllo::Pulsante,
     .genitore = "Frame4",
     .didascalia = "STAMPA SCHEDA",
     .x = 120,
     .y = 840,
     .larghezza = 2655,
     .altezza = 540,
     .sfondo = kSfondoPulsante,
     .carattere = kArial825,
     .visibile = false},
    {.nome = "CmdRicomincia",
     .tipo = TipoControllo::Pulsante,
     .genitore = "Frame1",
     .didascalia = "Cancella scheda",
     .x = 90,
     .y = 5790,
     .larghezza = 2835,
     .altezza = 540,
     .sfondo = rgb(255, 128, 128),
     .carattere = {"Arial", 9.75, true}},
    {.nome = "Command1",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "ESCI",
     .x = 8940,
     .y = 7590,
     .larghezza = 2925,
     .altezza = 525,
     .carattere = {"Arial", 12, true}},
};

template<std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<DescrizioneControllo, A + B + C>
unisci(const DescrizioneControllo (&a)[A], const std::array<DescrizioneControllo, B> &b,
       const DescrizioneControllo (&c)[C])
{
    std::array<DescrizioneControllo, A + B + C> tutti {};
    std::size_t n = 0;
    for (const auto &d : a)
        tutti[n++] = d;
    for (const auto &d : b)
        tutti[n++] = d;
    for (const auto &d : c)
        tutti[n++] = d;
    return tutti;
}

constexpr auto kControlli = unisci(kTitoli, grigliaAnteprima(), kComandi);

constexpr ui::VoceMenu kMenu[] = {{"MnuEsci", "Esci"}};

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

constexpr ui::DescrizioneFinestra kFinestra {
    .nome = "FrmStampa",
    .didascalia = "VISUALIZZAZIONE SCHEDA",
    .stile = ui::StileFinestra::BordoFisso,
    .larghezza = 11910,
    .altezza = 8340,
    .sfondo = kSfondoFinestra,
    .menu = kMenu,
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
};

} // namespace

FrmStampa &FrmStampa::istanza()
{
    static FrmStampa finestra;
    return finestra;
}

FrmStampa::FrmStampa()
    : Finestra(kFinestra)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmStampa_Load(); });
    gestisci(Evento::QueryUnload, [this] { FrmStampa_QueryUnload(); });
    gestisci(Evento::Unload, [this] { FrmStampa_Unload(); });
    gestisci("Opt1", Evento::Click, [this] { Opt1_Click(); });
    gestisci("Opt2", Evento::Click, [this] { Opt2_Click(); });
    gestisci("Opt3", Evento::Click, [this] { Opt3_Click(); });
    gestisci("Opt5", Evento::Click, [this] { Opt5_Click(); });
    gestisci("Opt10", Evento::Click, [this] { Opt10_Click(); });
    gestisci("CmdSchedaAlunni", Evento::Click, [this] { CmdSchedaAlunni_Click(); });
    gestisci("CmdSchedaAlunni", Evento::GotFocus, [this] { CmdSchedaAlunni_GotFocus(); });
    gestisci("CmdStampaAlunni", Evento::Click, [this] { CmdStampaAlunni_Click(); });
    gestisci("CmdSchedaDocenti", Evento::Click, [this] { CmdSchedaDocenti_Click(); });
    gestisci("CmdSchedaDocenti", Evento::GotFocus, [this] { CmdSchedaDocenti_GotFocus(); });
    gestisci("CmdStampaDocenti", Evento::Click, [this] { CmdStampaDocenti_Click(); });
    gestisci("CmdRicomincia", Evento::Click, [this] { CmdRicomincia_Click(); });
    gestisci("Command1", Evento::Click, [this] { Command1_Click(); });
    gestisci("MnuEsci", Evento::Click, [this] { MnuEsci_Click(); });
}

QLabel *FrmStampa::LblOp(int k) const
{
    return etichetta("LblOp", k);
}

void FrmStampa::FrmStampa_Load()
{
    etichetta("Label2")->setText(QString::fromStdString(modulo1().Livello));
    etichetta("Label1")->setText(QString::fromStdString(modulo1().Consegna));
    m_dati.NumOperazioni = 10;
    m_dati.NumEsercizi = 12;
    modulo1().TipoScheda = 0;
    GeneraScheda();
}

// Every way of closing brings the start window back before this one goes.
void FrmStampa::FrmStampa_QueryUnload()
{
    FrmInizio::istanza().Show();
    Unload();
}

void FrmStampa::FrmStampa_Unload()
{
    FrmInizio::istanza().Show();
    Unload();
}

void FrmStampa::Command1_Click()
{
    Unload();
}

void FrmStampa::MnuEsci_Click()
{
    FrmInizio::istanza().Show();
    Unload();
}

// The counts take effect at the next preview and the next print.
void FrmStampa::Opt1_Click()
{
    m_dati.NumEsercizi = 4;
}

void FrmStampa::Opt2_Click()
{
    m_dati.NumEsercizi = 8;
}

void FrmStampa::Opt3_Click()
{
    m_dati.NumEsercizi = 12;
}

void FrmStampa::Opt5_Click()
{
    m_dati.NumOperazioni = 5;
}

void FrmStampa::Opt10_Click()
{
    m_dati.NumOperazioni = 10;
}

void FrmStampa::CmdSchedaAlunni_Click()
{
    MostraAnteprima(m_dati.TestoAlunni);
}

void FrmStampa::CmdSchedaDocenti_Click()
{
    MostraAnteprima(m_dati.TestoDocenti);
}

void FrmStampa::CmdSchedaAlunni_GotFocus()
{
    pulsante("CmdStampaAlunni")->setVisible(true);
}

void FrmStampa::CmdSchedaDocenti_GotFocus()
{
    pulsante("CmdStampaDocenti")->setVisible(true);
}

void FrmStampa::CmdStampaAlunni_Click()
{
    modulo1().TipoScheda = 1;
    modulo1().PiePagina = kPiePaginaAlunni;
    StampaScheda();
}

void FrmStampa::CmdStampaDocenti_Click()
{
    modulo1().TipoScheda = 2;
    modulo1().PiePagina = kPiePaginaDocenti;
    StampaScheda();
}

void FrmStampa::CmdRicomincia_Click()
{
    pulsante("CmdStampaAlunni")->setVisible(false);
    pulsante("CmdStampaDocenti")->setVisible(false);
    PulisciEtichette();
    GeneraScheda();
}

void FrmStampa::GeneraScheda()
{
    vorteno::GeneraScheda(m_dati, modulo1(), m_sorgente);
}

void FrmStampa::PulisciEtichette()
{
    for (int k = 1; k <= kEsercizi * kOperazioni; ++k)
        LblOp(k)->clear();
}

// Shows the texts of the chosen counts and keeps them in Scheda, which printing reads.
void FrmStampa::MostraAnteprima(const GrigliaTesti &testi)
{
    PulisciEtichette();
    m_dati.Scarto = 0;
    for (int i = 1; i <= m_dati.NumEsercizi; ++i) {
        for (int j = 1; j <= m_dati.NumOperazioni; ++j) {
            LblOp(m_dati.Scarto + j)->setText(QString::fromStdString(testi[i][j]));
            m_dati.Scheda[i][j] = testi[i][j];
        }
        m_dati.Scarto = static_cast<int16_t>(10 * i);
    }
}

void FrmStampa::StampaScheda()
{
    auto stampante = stampantePredefinita();
    const EsitoStampa esito = stampante
        ? vorteno::StampaScheda(
            *stampante, {m_dati.Scheda, m_dati.NumEsercizi, m_dati.NumOperazioni}, modulo1())
        : EsitoStampa::ProblemaStampa;
    if (esito != EsitoStampa::Stampata)
        ui::MsgBox(QString::fromUtf8(messaggioEsito(esito)));
}

} // namespace vorteno
