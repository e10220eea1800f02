// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaScheda.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace vorteno {

namespace {

// The fixed-pitch fonts the page is laid out for; the name must match exactly.
constexpr std::array<std::string_view, 2> kFontAmmessi = {"Courier", "Courier New"};

constexpr const char *kMessaggioFontMancante
    = "Devi installare il font Courier o il font Courier New";
constexpr const char *kMessaggioProblema = "Problema di stampa nella stampante utilizzata.";
constexpr const char *kMessaggioFoglioPiccolo
    = "Il foglio della stampante è troppo piccolo per la scheda.";

// Page geometry in twips, sizes in points.
struct Riga
{
    float x;
    float y;
    float punti;
};
constexpr Riga kRigaNome = {1000, 1000, 14};
constexpr Riga kRigaConsegna = {1000, 1500, 12};
constexpr Riga kRigaObiettivo = {1000, 15100, 8};
constexpr Riga kRigaPiePagina = {1000, 15300, 8};
constexpr Riga kRigaLivello = {1000, 15500, 8};

constexpr const char *kTestoNome = "Cognome e nome:";
constexpr const char *kPrefissoLivello = "Livello di difficoltà ";

constexpr float kPuntiCorpoAlunni = 12;
constexpr float kPuntiCorpo = 10;
constexpr int16_t kSchedaAlunni = 1;

// The items: four columns, three bands of four exercises, operations 400 twips apart.
// Operation j of exercise i lies at y = BaseY + kPassoOperazione * (j - k).
struct PosizioneEsercizio
{
    int16_t x;
    int16_t baseY;
    int16_t k;
};
constexpr std::array<PosizioneEsercizio, kEsercizi> kCorpo = {{
    {1000, 2000, 1},
    {3500, 2000, 1},
    {6000, 2000, 1},
    {8500, 2000, 1},
    {1000, 8500, 6},
    {3500, 8500, 6},
    {6000, 8500, 6},
    {8500, 8500, 6},
    {1000, 15000, 11},
    {3500, 15000, 11},
    {6000, 15000, 11},
    {8500, 15000, 11},
}};
constexpr int16_t kPassoOperazione = 400;

void stampaRiga(ServizioStampante &stampante, const Riga &riga, const std::string &testo)
{
    stampante.SetCurrentX(riga.x);
    stampante.SetCurrentY(riga.y);
    stampante.Print(testo, true);
}

// The outcome of a print that the printer failed with this error.
EsitoStampa esitoDelGuasto(const std::exception &guasto)
{
    if (dynamic_cast<const ErroreFoglioPiccolo *>(&guasto))
        return EsitoStampa::FoglioPiccolo;
    if (dynamic_cast<const StampaAnnullata *>(&guasto))
        return EsitoStampa::Annullata;
    return EsitoStampa::ProblemaStampa;
}

} // namespace

void StampaIntestazione(ServizioStampante &stampante, const Modulo1 &impostazioni)
{
    stampante.SetCurrentX(kRigaNome.x);
    stampante.SetCurrentY(kRigaNome.y);
    stampante.SetFontSize(kRigaNome.punti);
    stampante.Print(kTestoNome, false);

    stampante.SetCurrentX(kRigaConsegna.x);
    stampante.SetCurrentY(kRigaConsegna.y);
    stampante.SetFontSize(kRigaConsegna.punti);
    stampante.Print(impostazioni.Consegna, true);
}

bool fontAmmesso(const std::string &nome)
{
    return std::find(kFontAmmessi.begin(), kFontAmmessi.end(), nome) != kFontAmmessi.end();
}

std::string FontDellaScheda(ServizioStampante &stampante)
{
    const int16_t numeroFont = stampante.FontCount();
    for (int16_t n = 0; n < numeroFont; ++n) {
        std::string nome = stampante.Fonts(n);
        if (fontAmmesso(nome))
            return nome;
    }
    return {};
}

void StampaPagina(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                  const Modulo1 &impostazioni)
{
    StampaIntestazione(stampante, impostazioni);

    stampante.SetFontSize(impostazioni.TipoScheda == kSchedaAlunni ? kPuntiCorpoAlunni
                                                                   : kPuntiCorpo);
    // The window offers 4, 8 or 12 exercises and 5 or 10 operations; never read past them.
    const int16_t esercizi = std::clamp<int16_t>(scheda.NumEsercizi, 0, kEsercizi);
    const int16_t operazioni = std::clamp<int16_t>(scheda.NumOperazioni, 0, kOperazioni);
    for (int16_t i = 1; i <= esercizi; ++i) {
        const PosizioneEsercizio &pos = kCorpo[static_cast<std::size_t>(i - 1)];
        const int16_t BaseY = pos.baseY;
        for (int16_t j = 1; j <= operazioni; ++j) {
            stampante.SetCurrentX(pos.x);
            stampante.SetCurrentY(static_cast<float>(BaseY + kPassoOperazione * (j - pos.k)));
            stampante.Print(scheda.Scheda[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                            true);
        }
    }

    StampaPiePagina(stampante, impostazioni);
}

void StampaPiePagina(ServizioStampante &stampante, const Modulo1 &impostazioni)
{
    StampaPiePagina(stampante, impostazioni.Obiettivo, impostazioni.PiePagina,
                    kPrefissoLivello + impostazioni.Livello);
}

void StampaPiePagina(ServizioStampante &stampante, const std::string &obiettivo,
                     const std::string &pubblico, const std::string &terza)
{
    stampante.SetFontSize(kRigaObiettivo.punti);
    stampaRiga(stampante, kRigaObiettivo, obiettivo);
    stampaRiga(stampante, kRigaPiePagina, pubblico);
    stampaRiga(stampante, kRigaLivello, terza);
}

EsitoStampa StampaScheda(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                         const Modulo1 &impostazioni)
{
    return StampaDocumento(stampante, [&] { StampaPagina(stampante, scheda, impostazioni); });
}

EsitoStampa StampaDocumento(ServizioStampante &stampante, const std::function<void()> &pagine,
                            std::string *motivo)
{
    return StampaDocumento(
        stampante, [&](const std::string &) { pagine(); }, motivo);
}

EsitoStampa StampaDocumento(ServizioStampante &stampante,
                            const std::function<void(const std::string &font)> &pagine,
                            std::string *motivo)
{
    try {
        const std::string font = FontDellaScheda(stampante);
        if (font.empty())
            return EsitoStampa::FontMancante;
        stampante.SetFontName(font);
        pagine(font);
        stampante.EndDoc();
        return EsitoStampa::Stampata;
    } catch (const std::exception &e) {
        // Whatever the printer managed so far must not come out as a page of its own.
        try {
            stampante.KillDoc();
        } catch (const std::exception &) { }
        if (const auto *guasto = dynamic_cast<const ErroreStampa *>(&e); guasto && motivo)
            *motivo = guasto->motivo();
        return esitoDelGuasto(e);
    }
}

const char *messaggioEsito(EsitoStampa esito)
{
    switch (esito) {
    case EsitoStampa::Stampata:
        return "";
    case EsitoStampa::FontMancante:
        return kMessaggioFontMancante;
    case EsitoStampa::ProblemaStampa:
        return kMessaggioProblema;
    case EsitoStampa::FoglioPiccolo:
        return kMessaggioFoglioPiccolo;
    case EsitoStampa::Annullata:
        return "";
    }
    return "";
}

} // namespace vorteno
