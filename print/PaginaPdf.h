// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"
#include "ServizioStampante.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QLineF>
#include <QPdfWriter>
#include <QRawFont>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace vorteno {

// Pages drawn with Qt into a PDF held in memory, at 1440 dots per inch so that one device unit
// is one twip. Positions are twips from the top-left of the printable area; fonts are embedded.
// The texts are kept until the document ends, when the paper is known: a page that does not fit
// the printable area is drawn uniformly smaller, anchored at its corner.
class PaginaPdf
{
public:
    static constexpr int kPuntiPerPollice = 1440;

    // Begins the first page. Raises ErroreStampa when Qt cannot draw.
    PaginaPdf();
    ~PaginaPdf();
    PaginaPdf(const PaginaPdf &) = delete;
    PaginaPdf &operator=(const PaginaPdf &) = delete;

    struct Misure
    {
        double larghezza;  // advance of the text, twips
        double interlinea; // distance from one line to the next, twips
    };

    // Draws testo (UTF-8) with its top-left corner at (x, y), `nero` the share of black.
    Misure scrivi(const std::string &famiglia, double punti, double x, double y,
                  const std::string &testo, float nero = 1);

    // Draws a line from (x1, y1) to (x2, y2), above what the page has so far.
    void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto);

    // Ends the page and begins the next one.
    void nuovaPagina();

    // Ends the last page and gives the finished document on the given paper. Raises
    // ErroreFoglioPiccolo when a page would have to shrink too much to fit.
    QByteArray chiudi(const FormatoPagina &formato);

    // How much room the pages take from the origin, twips: the largest right and bottom edge
    // of any text or line.
    double larghezzaUsata() const;
    double altezzaUsata() const;

private:
    struct Carattere
    {
        QFont font;
        QRawFont grezzo; // the same face at the size in device units
        double ascesa;
        double interlinea;
        double passo = 0;   // advance of every glyph of a fixed-pitch face; 0 otherwise
        quint32 spazio = 0; // glyph of the blank, never drawn by a fixed-pitch face
    };
    const Carattere &carattere(const std::string &famiglia, double punti);

    // One text as it will be drawn: its glyphs, or the text itself when the face lacks some.
    struct Testo
    {
        QPointF origine; // of the baseline
        QGlyphRun glifi;
        QFont font;
        QString testo;
        float nero = 1;
    };
    struct Linea
    {
        QLineF linea;
        Tratto tratto;
        std::size_t testiPrima; // drawn after this many texts of the page
    };
    struct Pagina
    {
        std::vector<Testo> testi;
        std::vector<Linea> linee;
        double destra = 0;
        double basso = 0;
    };
    void disegna(QPainter &painter, const Pagina &pagina, const FormatoPagina &formato) const;

    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::vector<Pagina> m_pagine;
    bool m_chiusa = false;
    // A page switches between a few sizes many times: each face is made once.
    std::map<std::pair<std::string, double>, Carattere> m_caratteri;
};

} // namespace vorteno
