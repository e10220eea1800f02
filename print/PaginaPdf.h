// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

#include <memory>
#include <string>

namespace vorteno {

// Pages drawn with Qt into a PDF held in memory, at 1440 dots per inch so that one device unit
// is one twip. Positions are twips from the top-left of the printable area; fonts are embedded.
class PaginaPdf
{
public:
    static constexpr int kPuntiPerPollice = 1440;

    // Begins the first page on the given medium. Raises ErroreStampa when Qt cannot draw.
    explicit PaginaPdf(const FormatoPagina &formato);
    ~PaginaPdf();
    PaginaPdf(const PaginaPdf &) = delete;
    PaginaPdf &operator=(const PaginaPdf &) = delete;

    struct Misure
    {
        double larghezza;  // advance of the text, twips
        double interlinea; // distance from one line to the next, twips
    };

    // Draws testo (UTF-8) with its top-left corner at (x, y).
    Misure scrivi(const std::string &famiglia, double punti, double x, double y,
                  const std::string &testo);

    // Ends the page and begins the next one, on the same medium.
    void nuovaPagina();

    // Ends the last page and gives the finished document.
    QByteArray chiudi();

private:
    struct Carattere
    {
        QFont font;
        QRawFont grezzo; // the same face at the size in device units
        double ascesa;
        double interlinea;
    };
    const Carattere &carattere(const std::string &famiglia, double punti);

    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    Carattere m_carattere;
    std::string m_famiglia;
    double m_punti = -1;
};

} // namespace vorteno
