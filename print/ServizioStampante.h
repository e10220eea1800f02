// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErroreStampa.h"

#include <cstdint>
#include <string>

namespace vorteno {

// How a line is drawn: its width in points, how dark (the share of black: 1 black, 0.6 a 60 %
// grey) and whether it is dashed. Every printer dashes alike: kTrattinoPunti of ink, then
// kSpazioTrattinoPunti of paper, from the line's start.
struct Tratto
{
    float punti = 0.5f;
    float nero = 1;
    bool tratteggiato = false;

    bool operator==(const Tratto &) const = default;
};
inline constexpr float kTrattinoPunti = 2;
inline constexpr float kSpazioTrattinoPunti = 1.5f;

// The operations of a printer that a sheet is printed with. Positions are twips from the
// top-left of the printable area; the current position is the top-left of the next text.
// Every operation raises ErroreStampa when the printer fails.
class ServizioStampante
{
public:
    virtual ~ServizioStampante() = default;

    virtual int16_t FontCount() = 0;
    virtual std::string Fonts(int16_t n) = 0;
    virtual void SetFontName(const std::string &nome) = 0;
    virtual void SetFontSize(float punti) = 0;
    virtual void SetCurrentX(float twip) = 0;
    virtual void SetCurrentY(float twip) = 0;
    // Draws the text at the current position; with a line end the position then moves to the
    // start of the next line, without it stays after the text.
    virtual void Print(const std::string &testo, bool aCapo) = 0;
    // How dark the texts printed from now on are: the share of black, 1 black (as a document
    // begins), 0.6 a 60 % grey. It stays across pages. A share outside 0…1 raises ErroreStampa.
    virtual void SetForeColor(float nero) = 0;
    // Draws a straight line from (x1, y1) to (x2, y2), twips, with butt ends; the current
    // position stays. A width that is not positive, a share of black outside 0…1 or an end that
    // is not a finite number raises ErroreStampa.
    virtual void Line(float x1, float y1, float x2, float y2, const Tratto &tratto) = 0;
    // Ends the current page and starts the next one of the same document; font name and size
    // stay, the position goes back to the top-left corner.
    virtual void NewPage() = 0;
    // Ends the document: its pages go to the printer as one job.
    virtual void EndDoc() = 0;
    // Drops an unfinished document so nothing of it reaches the printer.
    virtual void KillDoc() = 0;
};

} // namespace vorteno
