// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vorteno {

// Raised by a printer service for any failure; the printing code handles it.
class ErroreStampa : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The operations of a printer that a sheet is printed with. Positions are twips from the
// top-left of the printable area; the current position is the top-left of the next text.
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
    // Ends the document: the page goes to the printer.
    virtual void EndDoc() = 0;
    // Drops an unfinished document so nothing of it reaches the printer.
    virtual void KillDoc() = 0;
};

} // namespace vorteno
