// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServizioStampante.h"

#include <memory>
#include <utility>

namespace vorteno::prova {

// A printer service that passes every operation on to another; a test overrides the ones it
// wants to change or watch.
class InoltroStampante : public ServizioStampante
{
public:
    // To a printer that outlives this one.
    explicit InoltroStampante(ServizioStampante &destinazione)
        : m_s(destinazione)
    { }
    // To a printer of its own.
    explicit InoltroStampante(std::unique_ptr<ServizioStampante> propria)
        : m_propria(std::move(propria))
        , m_s(*m_propria)
    { }

    int16_t FontCount() override { return m_s.FontCount(); }
    std::string Fonts(int16_t n) override { return m_s.Fonts(n); }
    void SetFontName(const std::string &nome) override { m_s.SetFontName(nome); }
    void SetFontSize(float punti) override { m_s.SetFontSize(punti); }
    void SetCurrentX(float twip) override { m_s.SetCurrentX(twip); }
    void SetCurrentY(float twip) override { m_s.SetCurrentY(twip); }
    void Print(const std::string &testo, bool aCapo) override { m_s.Print(testo, aCapo); }
    void Line(float x1, float y1, float x2, float y2, const Tratto &tratto) override
    {
        m_s.Line(x1, y1, x2, y2, tratto);
    }
    void SetForeColor(float nero) override { m_s.SetForeColor(nero); }
    void NewPage() override { m_s.NewPage(); }
    void EndDoc() override { m_s.EndDoc(); }
    void KillDoc() override { m_s.KillDoc(); }

private:
    std::unique_ptr<ServizioStampante> m_propria;
    ServizioStampante &m_s;
};

} // namespace vorteno::prova
