// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampanteRegistratrice.h"

#include "InoltroStampante.h"

#include <utility>

namespace vorteno::prova {

namespace {

// A fixed pitch of 3/5 of the size, and lines 6/5 of it apart, in twips.
constexpr float kTwipPerPunto = 20;
constexpr float kPasso = 0.6f * kTwipPerPunto;
constexpr float kInterlinea = 1.2f * kTwipPerPunto;

} // namespace

StampanteRegistratrice::StampanteRegistratrice(std::vector<std::string> font)
    : m_font(std::move(font))
{ }

// Entries add up, and the count includes only calls made after this one. An n of 0 or less never
// fires, because passo() counts down positive values only.
void StampanteRegistratrice::fallisciAl(Operazione operazione, int n)
{
    m_guasti.push_back({operazione, n});
}

// Each printer operation calls this first, so a simulated failure throws before the operation has
// changed position, font or pages.
void StampanteRegistratrice::passo(Operazione operazione)
{
    bool guasto = false;
    // The loop doesn't stop at the first hit, so each matching entry counts this call. With
    // failures set at 1 and 3, the first call throws and leaves 0 and 2, the second leaves 1, the
    // third throws again. A spent entry stays at 0.
    for (Guasto &g : m_guasti)
        guasto |= g.operazione == operazione && g.mancano > 0 && --g.mancano == 0;
    if (guasto) {
        annota(operazione, "!");
        throw ErroreStampa(std::string("guasto simulato a ") + nomeOperazione(operazione));
    }
}

// Takes a snapshot of the current state, so the caller's order decides what is logged: the setters
// store first and log the new value, Print logs first and moves afterwards.
void StampanteRegistratrice::annota(Operazione operazione, std::string testo, bool aCapo)
{
    m_registro.push_back({operazione, m_nome, m_punti, m_x, m_y, std::move(testo), aCapo, m_nero});
}

int16_t StampanteRegistratrice::FontCount()
{
    passo(Operazione::FontCount);
    annota(Operazione::FontCount);
    return static_cast<int16_t>(m_font.size());
}

std::string StampanteRegistratrice::Fonts(int16_t n)
{
    passo(Operazione::Fonts);
    // A bad index throws without a log entry, though passo() has already counted the call.
    if (n < 0 || static_cast<std::size_t>(n) >= m_font.size())
        throw ErroreStampa("font inesistente");
    annota(Operazione::Fonts, m_font[static_cast<std::size_t>(n)]);
    return m_font[static_cast<std::size_t>(n)];
}

void StampanteRegistratrice::SetFontName(const std::string &nome)
{
    passo(Operazione::FontName);
    m_nome = nome;
    annota(Operazione::FontName);
}

void StampanteRegistratrice::SetFontSize(float punti)
{
    passo(Operazione::FontSize);
    m_punti = punti;
    annota(Operazione::FontSize);
}

void StampanteRegistratrice::SetCurrentX(float twip)
{
    passo(Operazione::CurrentX);
    m_x = twip;
    annota(Operazione::CurrentX);
}

void StampanteRegistratrice::SetCurrentY(float twip)
{
    passo(Operazione::CurrentY);
    m_y = twip;
    annota(Operazione::CurrentY);
}

void StampanteRegistratrice::Print(const std::string &testo, bool aCapo)
{
    passo(Operazione::Print);
    annota(Operazione::Print, testo, aCapo);
    // The page gets a copy of the entry just logged, so its x and y are where the text starts,
    // before the move below.
    m_documento.push_back(m_registro.back());
    if (aCapo) {
        m_x = 0;
        m_y += kInterlinea * m_punti;
    } else {
        // Four characters at 10 points move x by 480 twips; y stays, so the next text continues
        // the line.
        m_x += kPasso * m_punti * static_cast<float>(testo.size());
    }
}

void StampanteRegistratrice::Line(float x1, float y1, float x2, float y2, const Tratto &tratto)
{
    passo(Operazione::Line);
    // As strict as the real printers, so a page that passes here prints.
    if (!(tratto.punti > 0) || !(tratto.nero >= 0 && tratto.nero <= 1))
        throw ErroreStampa("tratto non valido");
    // In this entry punti is the stroke's width, not the font size, and x and y are the line's
    // start. The current position is neither used nor moved.
    m_registro.push_back({Operazione::Line, m_nome, tratto.punti, x1, y1, {}, false});
    m_linee.push_back({x1, y1, x2, y2, tratto});
}

void StampanteRegistratrice::SetForeColor(float nero)
{
    passo(Operazione::ForeColor);
    if (!(nero >= 0 && nero <= 1))
        throw ErroreStampa("colore del testo non valido");
    m_nero = nero;
    annota(Operazione::ForeColor);
}

void StampanteRegistratrice::NewPage()
{
    passo(Operazione::NewPage);
    // The position is reset before logging, so the entry shows 0, 0. Font, size and colour carry
    // over to the next page.
    m_x = 0;
    m_y = 0;
    annota(Operazione::NewPage);
    // Texts and lines are pushed together even when one is empty, which keeps the same index for
    // the same page in both lists.
    m_pagineFinite.push_back(std::exchange(m_documento, {}));
    m_lineeFinite.push_back(std::exchange(m_linee, {}));
}

// Closes the last page, even an empty one, and only then hands the document's pages to the printed
// lists. One NewPage followed by EndDoc therefore records a job of 2 pages.
void StampanteRegistratrice::EndDoc()
{
    passo(Operazione::EndDoc);
    annota(Operazione::EndDoc);
    m_pagineFinite.push_back(std::exchange(m_documento, {}));
    m_lineeFinite.push_back(std::exchange(m_linee, {}));
    m_lavori.push_back(static_cast<int>(m_pagineFinite.size()));
    for (auto &pagina : m_pagineFinite)
        m_pagine.push_back(std::move(pagina));
    for (auto &linee : m_lineeFinite)
        m_lineePagine.push_back(std::move(linee));
    // The moved-from pages are still elements of these lists and would be counted in the next
    // document without the clearing.
    m_pagineFinite.clear();
    m_lineeFinite.clear();
}

// Drops the finished pages and the one in progress, so none reaches pagine() or lavori(); the log
// keeps what was done.
void StampanteRegistratrice::KillDoc()
{
    passo(Operazione::KillDoc);
    annota(Operazione::KillDoc);
    m_documento.clear();
    m_pagineFinite.clear();
    m_linee.clear();
    m_lineeFinite.clear();
    ++m_abbandonati;
}

// The function captures this, so the recorder has to outlive it and the services it makes.
std::function<std::unique_ptr<ServizioStampante>()> StampanteRegistratrice::fabbrica()
{
    // Each print's service forwards here, so a test can read what every print did.
    return [this] { return std::make_unique<InoltroStampante>(*this); };
}

const char *nomeOperazione(StampanteRegistratrice::Operazione operazione)
{
    using O = StampanteRegistratrice::Operazione;
    switch (operazione) {
    case O::FontCount:
        return "FontCount";
    case O::Fonts:
        return "Fonts";
    case O::FontName:
        return "FontName";
    case O::FontSize:
        return "FontSize";
    case O::CurrentX:
        return "CurrentX";
    case O::CurrentY:
        return "CurrentY";
    case O::Print:
        return "Print";
    case O::Line:
        return "Line";
    case O::NewPage:
        return "NewPage";
    case O::EndDoc:
        return "EndDoc";
    case O::KillDoc:
        return "KillDoc";
    case O::ForeColor:
        return "ForeColor";
    }
    // Reached only by a value outside the enumeration; with no default label above, compilers that
    // check switches can point out a missing enumerator.
    return "?";
}

} // namespace vorteno::prova
