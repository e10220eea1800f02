// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"
#include "ServizioStampante.h"

#include <QByteArray>
#include <QFont>
#include <QLineF>
#include <QRawFont>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorteno {

class FacciaPdf;

// Pages written into a PDF held in memory, measured with Qt's fonts at 1440 dots per inch so that
// one device unit is one twip. Positions are twips from the top-left of the printable area; the
// used glyphs of each face are embedded. The texts are kept until the document ends, when the
// paper is known: a page that does not fit the printable area is drawn uniformly smaller,
// anchored at its corner. A row of texts of one face, size and grey goes out as one string, and
// lines of one pen as one path: a page's content is a few runs rather than one per glyph.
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
        double passo = 0; // advance of every glyph of a fixed-pitch face; 0 otherwise
        int faccia = -1;  // of grezzo in m_facce
    };
    const Carattere &carattere(const std::string &famiglia, double punti);
    int faccia(const QRawFont &grezzo);

    // One text as it will be drawn: its glyphs (numbers of its face's subset), each at its
    // advance from the text's start, twips.
    struct Testo
    {
        QPointF origine; // of the baseline
        int faccia;
        double punti;
        float nero;
        std::vector<std::uint16_t> glifi;
        std::vector<double> x;
        double alto;      // top of the line, twips
        double larghezza; // room taken, for what may be drawn over it
        double interlinea;
    };
    struct Linea
    {
        QLineF linea;
        Tratto tratto;
    };
    // What a page shows, in the order it was drawn.
    struct Voce
    {
        bool testo;
        std::size_t indice;
    };
    struct Pagina
    {
        std::vector<Testo> testi;
        std::vector<Linea> linee;
        std::vector<Voce> ordine;
        double destra = 0;
        double basso = 0;
    };
    void aggiungiTesto(Pagina &pagina, Testo &&testo);
    // Paths that pages share are written once, as forms: the path's text -> its form (-1 while
    // only one page has it), and the forms' paths in order.
    struct Forme
    {
        std::map<QByteArray, int> numeri;
        std::vector<QByteArray> tracciati;
    };
    QByteArray contenuto(const Pagina &pagina, const FormatoPagina &formato, Forme &forme,
                         std::vector<int> &usate) const;

    std::vector<Pagina> m_pagine;
    bool m_chiusa = false;
    // A page switches between a few sizes many times: each face is made once.
    std::map<std::pair<std::string, double>, Carattere> m_caratteri;
    struct Faccia
    {
        QString chiave;
        std::unique_ptr<FacciaPdf> pdf;
        std::uint16_t spazio; // the blank's number in the subset, 0 when the face has none
    };
    std::vector<Faccia> m_facce;
};

} // namespace vorteno
