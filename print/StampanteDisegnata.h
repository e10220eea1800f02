// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoFont.h"
#include "ServizioStampante.h"

#include <optional>
#include <string>
#include <vector>

class QColor;
class QPen;

namespace vorteno {

// A printer service that draws its pages itself (into a PDF, onto an image): the font list of the
// system's printable fonts and the current position are kept here, the drawing is the subclass's.
class StampanteDisegnata : public ServizioStampante
{
public:
    int16_t FontCount() override;
    std::string Fonts(int16_t n) override;
    void SetFontName(const std::string &nome) override;
    void SetFontSize(float punti) override;
    void SetCurrentX(float twip) override;
    void SetCurrentY(float twip) override;
    void Print(const std::string &testo, bool aCapo) override;
    void SetForeColor(float nero) override;
    void Line(float x1, float y1, float x2, float y2, const Tratto &tratto) override;
    void NewPage() override;

protected:
    struct Misure
    {
        double larghezza;  // advance of the text, twips
        double interlinea; // distance from one line to the next, twips
    };
    // Draws testo (UTF-8) in the installed family with its top-left corner at (x, y) twips.
    virtual Misure disegna(const std::string &famiglia, double punti, double x, double y,
                           const std::string &testo)
        = 0;
    // Draws a line already checked, from (x1, y1) to (x2, y2) twips.
    virtual void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto) = 0;
    virtual void paginaNuova() = 0;
    // The share of black of the text being drawn.
    float neroTesto() const { return m_nero; }

private:
    const std::vector<VoceFont> &elenco();

    std::optional<std::vector<VoceFont>> m_elenco;
    std::string m_famiglia;
    float m_punti = 12;
    float m_nero = 1;
    float m_x = 0;
    float m_y = 0;
};

// The pen that draws tratto on a device of unitaPerPunto units to the point.
QPen pennaDelTratto(const Tratto &tratto, double unitaPerPunto);
// The grey of a share of black, for texts.
QColor coloreDelNero(float nero);

} // namespace vorteno
