// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DisposizioneColonna.h"
#include "GeneraColonna.h"
#include "MoltiplicazioneColonna.h"
#include "ServizioStampante.h"

#include <algorithm>
#include <string>

namespace vorteno {

// What the column pages share: an operation's block of squares, drawn by a pen that knows the
// face's measures, for the pupils' page and for the compact keys.

// Where a digit's ink lies in its face, in ems: the pages centre each digit in its square by
// it, whichever of the page's fonts the printer has.
struct MisureCifre
{
    double ascesa = 0.8325;    // from the text's top to its baseline
    double centro = 0.332;     // from the baseline up to the middle of the digits' ink
    double larghezza = 0.6;    // advance of a glyph of the fixed-pitch face
    double altoCifre = 0.664;  // height of the digits' ink
    double altoPer = 0.664;    // height of the "×"'s ink
    double centroPer = 0.332;  // from the baseline up to the middle of the "×"'s ink
    double larghezzaPer = 0.6; // advance of the "×"
    // How much larger than the digits the "×" must be set to be as tall as they are; some
    // readable faces draw it far smaller.
    double scalaPer() const { return altoPer > 0 ? std::max(1.0, altoCifre / altoPer) : 1.0; }
};

// The measures of the installed face drawn for a page font ("Courier", "Courier New"); those of
// a Courier-metric face when it cannot be had.
MisureCifre misureCifre(const std::string &font);

// The height of a factor's, partial product's or result's digit's ink in its square, as a share
// of the square's side.
inline constexpr double kAltezzaCifra = 0.7;

// Draws in squares of side `lato` twips.
class Penna
{
public:
    Penna(ServizioStampante &stampante, const MisureCifre &misure, double lato)
        : m_s(stampante)
        , m_m(misure)
        , m_lato(lato)
    { }

    double lato() const { return m_lato; }

    // What it draws: a page's lines all before its texts, so that the printer changes pens
    // a few times a page rather than at every digit.
    enum class Passata { Linee, Testi };
    void passata(Passata p) { m_passata = p; }

    // The text with the middle of its ink at the centre of the square whose top-left is (x, y),
    // its digits `quota` of the side high and its width at most `larghezza` of the side.
    void scrivi(const std::string &testo, double x, double y, double quota, double larghezza = 1)
    {
        if (m_passata != Passata::Testi)
            return;
        const std::size_t glifi = std::max<std::size_t>(1, lunghezzaUtf8(testo));
        double em = quota * m_lato / (2 * m_m.centro);
        em = std::min(em, larghezza * m_lato / (m_m.larghezza * static_cast<double>(glifi)));
        const double cx = x + m_lato / 2;
        const double cy = y + m_lato / 2;
        m_s.SetFontSize(static_cast<float>(em / kTwipPerPunto));
        m_s.SetCurrentX(
            static_cast<float>(cx - m_m.larghezza * em * static_cast<double>(glifi) / 2));
        m_s.SetCurrentY(static_cast<float>(cy - (m_m.ascesa - m_m.centro) * em));
        m_s.Print(testo, false);
    }
    // The "×" as tall as digits `quota` of the side high, the middle of its ink at the square's
    // centre; within the square's width.
    void per(double x, double y, double quota)
    {
        if (m_passata != Passata::Testi)
            return;
        double em = quota * m_lato / (2 * m_m.centro) * m_m.scalaPer();
        em = std::min(em, m_lato / m_m.larghezza);
        m_s.SetFontSize(static_cast<float>(em / kTwipPerPunto));
        m_s.SetCurrentX(static_cast<float>(x + m_lato / 2 - m_m.larghezza * em / 2));
        m_s.SetCurrentY(static_cast<float>(y + m_lato / 2 - (m_m.ascesa - m_m.centroPer) * em));
        m_s.Print(kSegnoPer, false);
    }
    void cifra(int c, double x, double y, double quota = kAltezzaCifra)
    {
        scrivi(std::string(1, static_cast<char>('0' + c)), x, y, quota);
    }
    void nero(float quota)
    {
        if (m_passata == Passata::Testi)
            m_s.SetForeColor(quota);
    }
    void linea(double x1, double y1, double x2, double y2, const Tratto &t)
    {
        if (m_passata != Passata::Linee)
            return;
        m_s.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), t);
    }

private:
    static constexpr double kTwipPerPunto = 20;
    static constexpr const char *kSegnoPer = "\xc3\x97"; // ×

    static std::size_t lunghezzaUtf8(const std::string &t)
    {
        return static_cast<std::size_t>(
            std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xc0) != 0x80; }));
    }

    ServizioStampante &m_s;
    const MisureCifre &m_m;
    double m_lato;
    Passata m_passata = Passata::Linee;
};

struct ComeBlocco
{
    double altezzaCifra = kAltezzaCifra; // of the factors', partial products' and result's digits
    bool soluzioni = false;
    bool caselle = true;  // the dashed carry squares
    bool lettere = false; // the column letters above it
    bool perAlto = false; // the "×" as tall as the digits, whatever the face draws
};

// One operation's block, its top-left square's corner at (bx, by).
void disegnaBlocco(Penna &p, const FormaBlocco &f, const OperazioneColonna &o, double bx, double by,
                   const ComeBlocco &come);

} // namespace vorteno
