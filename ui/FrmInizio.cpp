// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmInizio.h"

#include "AvviaProgramma.h"
#include "Controlli.h"
#include "FrmStampa.h"
#include "ImmagineInizio.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "frmSfondo.h"

namespace vorteno {

namespace {

using ui::Allineamento;
using ui::Carattere;
using ui::DescrizioneControllo;
using ui::rgb;
using ui::TipoControllo;

constexpr ui::Colore kVerdeChiaro = rgb(192, 255, 192);
constexpr ui::Colore kGiallo = rgb(255, 255, 0);
constexpr ui::Colore kSfondoCrediti = rgb(128, 255, 255);
constexpr Carattere kLivello {"Arial", 9.75, true};
constexpr Carattere kCrediti {"Arial", 14.25, true};

constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Label4",
     .didascalia = " VORTENO . 1",
     .x = 225,
     .y = 210,
     .larghezza = 11535,
     .altezza = 780,
     .sfondo = rgb(0, 255, 255),
     .testo = rgb(192, 0, 0),
     .carattere = {"Arial", 26.25, true},
     .allineamento = Allineamento::Centro},
    {.nome = "Combo1",
     .tipo = TipoControllo::Elenco,
     .x = 210,
     .y = 1380,
     .larghezza = 11550,
     .altezza = 615,
     .sfondo = rgb(255, 255, 192),
     .carattere = {"Times New Roman", 21.75}},
    {.nome = "Image1",
     .tipo = TipoControllo::Immagine,
     .x = 210,
     .y = 2385,
     .larghezza = 4500,
     .altezza = 4500,
     .immagine = &disegnaImmagineInizio},
    {.nome = "Command1",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "NUMERO DA 1 A 30",
     .x = 4815,
     .y = 2580,
     .larghezza = 2850,
     .altezza = 645,
     .sfondo = kGiallo,
     .carattere = kLivello},
    {.nome = "Command3",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "NUMERO DA 60 A 99",
     .x = 7965,
     .y = 2580,
     .larghezza = 2850,
     .altezza = 645,
     .sfondo = kGiallo,
     .carattere = kLivello},
    {.nome = "Command2",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "NUMERO  DA 30 A 60",
     .x = 4815,
     .y = 3885,
     .larghezza = 2850,
     .altezza = 645,
     .sfondo = kGiallo,
     .carattere = kLivello},
    {.nome = "Command4",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "NUMERO DA 1 a 99",
     .x = 8010,
     .y = 3855,
     .larghezza = 2850,
     .altezza = 645,
     .sfondo = kGiallo,
     .carattere = kLivello},
    {.nome = "Command9",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "E S C I",
     .x = 4815,
     .y = 6375,
     .larghezza = 6015,
     .altezza = 495,
     .sfondo = rgb(255, 224, 192),
     .carattere = {"MS Sans Serif", 8.25, true}},
    {.nome = "Label3",
     .didascalia = "Moltiplicazioni per la primaria",
     .x = 240,
     .y = 7245,
     .larghezza = 11205,
     .altezza = 495,
     .sfondo = kSfondoCrediti,
     .testo = rgb(0, 0, 0),
     .carattere = kCrediti},
    {.nome = "Label5",
     .didascalia = "Vorteno.1",
     .x = 6420,
     .y = 7290,
     .larghezza = 3255,
     .altezza = 345,
     .sfondo = kSfondoCrediti,
     .testo = rgb(192, 0, 0),
     .carattere = kCrediti},
};

constexpr ui::VoceMenu kMenu[] = {{"MnuEsci", "Esci"}, {"mnuInfo", "?"}};

constexpr const char *kOrdineFocus[]
    = {"Command1", "Command3", "Command2", "Command4", "Combo1", "Command9"};

constexpr ui::DescrizioneFinestra kFinestra {
    .nome = "FrmInizio",
    .didascalia = "     STAMPA SCHEDE",
    .stile = ui::StileFinestra::SenzaBordo,
    .larghezza = 11910,
    .altezza = 8340,
    .sfondo = kVerdeChiaro,
    .menu = kMenu,
    .controlli = kControlli,
    .ordineFocus = kOrdineFocus,
};

} // namespace

FrmInizio &FrmInizio::istanza()
{
    static FrmInizio finestra;
    return finestra;
}

FrmInizio::FrmInizio()
    : Finestra(kFinestra)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmInizio_Load(); });
    gestisci(Evento::Deactivate, [this] { FrmInizio_Deactivate(); });
    gestisci(Evento::QueryUnload, [this] { FrmInizio_QueryUnload(); });
    gestisci(Evento::Unload, [this] { FrmInizio_Unload(); });
    gestisci("Command1", Evento::Click, [this] { Command1_Click(); });
    gestisci("Command2", Evento::Click, [this] { Command2_Click(); });
    gestisci("Command3", Evento::Click, [this] { Command3_Click(); });
    gestisci("Command4", Evento::Click, [this] { Command4_Click(); });
    gestisci("Command9", Evento::Click, [this] { Command9_Click(); });
    gestisci("MnuEsci", Evento::Click, [this] { MnuEsci_Click(); });
    gestisci("mnuInfo", Evento::Click, [this] { mnuInfo_Click(); });
}

void FrmInizio::FrmInizio_Load()
{
    ui::ElencoDiscesa *combo = elenco("Combo1");
    for (const PresetCalcolo &calcolo : kCalcoli)
        combo->AddItem(QString::fromUtf8(calcolo.VoceElenco));
    combo->SetText(combo->List(0));
}

void FrmInizio::Command1_Click()
{
    modulo1().ImpostaLivello(1);
    AvviaScheda();
}

void FrmInizio::Command2_Click()
{
    modulo1().ImpostaLivello(2);
    AvviaScheda();
}

void FrmInizio::Command3_Click()
{
    modulo1().ImpostaLivello(3);
    AvviaScheda();
}

void FrmInizio::Command4_Click()
{
    modulo1().ImpostaLivello(4);
    AvviaScheda();
}

// Level and kind are both written before the worksheet window loads, since its Load reads them.
void FrmInizio::AvviaScheda()
{
    modulo1().ImpostaCalcolo(static_cast<int16_t>(elenco("Combo1")->ListIndex()));
    FrmStampa::istanza().Load();
    FrmStampa::istanza().Show();
}

// Raised only when the worksheet window becomes the active one.
void FrmInizio::FrmInizio_Deactivate()
{
    Hide();
}

void FrmInizio::Command9_Click()
{
    PassiUscita();
}

void FrmInizio::MnuEsci_Click()
{
    PassiUscita();
}

void FrmInizio::FrmInizio_QueryUnload()
{
    PassiUscita();
}

void FrmInizio::FrmInizio_Unload()
{
    PassiUscita();
}

// Backdrop first, then this window; with no window left the run ends. Asked again from this
// window's own close events, both requests add nothing.
void FrmInizio::PassiUscita()
{
    frmSfondo::istanza().Unload();
    Unload();
}

void FrmInizio::mnuInfo_Click()
{
    if (!ui::avviaProgramma(QString::fromUtf8(kProgrammaCompagno)))
        ui::MsgBox(QStringLiteral(" File mancante"));
}

} // namespace vorteno
