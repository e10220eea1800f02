// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErroreStampa.h"

#include <cstdint>
#include <string>

namespace vorteno {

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
    // Ends the current page and starts the next one of the same document; font name and size
    // stay, the position goes back to the top-left corner.
    virtual void NewPage() = 0;
    // Ends the document: its pages go to the printer as one job.
    virtual void EndDoc() = 0;
    // Drops an unfinished document so nothing of it reaches the printer.
    virtual void KillDoc() = 0;
};

} // namespace vorteno
