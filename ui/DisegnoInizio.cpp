// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisegnoInizio.h"

#include "SostituzioneFont.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <random>

namespace vorteno {

namespace {

constexpr int latoImmagine = kLatoImmagineInizio;

struct RigaImmagine
{
    QStringView testo;
    QRgb colore;
    int altezzaCaratteri; // pixel size of the font
    int alto;             // top of the line's box
    int altezzaRiga;      // height of the line's box; the text is centred in it
};

// The title, then the three sample items, top to bottom. Sizes stay at or below 64 px: larger
// glyphs skip Qt's glyph cache and are filled as paths, ten times slower.
constexpr std::array righe {
    RigaImmagine {u"Vorteno", qRgb(20, 60, 210), 64, 6, 84},
    RigaImmagine {u"12 \u00d7 ? = 48", qRgb(128, 128, 0), 44, 100, 62},
    RigaImmagine {u"? \u00d7 5 = 60", qRgb(245, 130, 0), 44, 166, 62},
    RigaImmagine {u"8 \u00d7 4 ? 33", qRgb(230, 60, 150), 44, 232, 62},
};

// Drawn in the installed family that stands for this one, as the windows' texts are.
constexpr const char *famigliaRighe = "Arial";

QString famigliaInstallataRighe()
{
    const std::optional<std::string> sostituto = sostitutoMetrico(famigliaRighe);
    return QString::fromStdString(sostituto && !sostituto->empty() ? *sostituto : famigliaRighe);
}

// The sprinkled dots: how many, their radius range and how faint they are.
constexpr int numeroPuntini = 260;
constexpr double raggioMinimo = 1.5;
constexpr double raggioMassimo = 4.0;
constexpr int opacitaPuntini = 70; // of 255
constexpr std::uint_fast32_t semePuntini = 20261222;

// A fixed seed and the raw engine output (not a distribution, whose results differ between
// standard libraries) draw the same dots on every run and every machine.
void disegnaPuntini(QPainter &pittore)
{
    std::minstd_rand generatore(semePuntini);
    const auto frazione = [&generatore] {
        return double(generatore() - generatore.min())
            / double(generatore.max() - generatore.min());
    };
    pittore.setPen(Qt::NoPen);
    for (int n = 0; n < numeroPuntini; ++n) {
        const QPointF centro(frazione() * latoImmagine, frazione() * latoImmagine);
        const double raggio = raggioMinimo + frazione() * (raggioMassimo - raggioMinimo);
        QColor colore = QColor::fromHsvF(float(frazione()), 0.85f, 0.95f);
        colore.setAlpha(opacitaPuntini);
        pittore.setBrush(colore);
        pittore.drawEllipse(centro, raggio, raggio);
    }
}

QFont fontRiga(int altezzaPixel)
{
    QFont font(famigliaInstallataRighe());
    font.setBold(true);
    font.setPixelSize(altezzaPixel);
    return font;
}

} // namespace

QImage disegnaImmagineInizio()
{
    QImage immagine(latoImmagine, latoImmagine, QImage::Format_RGB32);
    immagine.fill(Qt::white);

    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    disegnaPuntini(pittore);

    for (const RigaImmagine &riga : righe) {
        pittore.setFont(fontRiga(riga.altezzaCaratteri));
        pittore.setPen(QColor::fromRgb(riga.colore));
        const QRectF box(0, riga.alto, latoImmagine, riga.altezzaRiga);
        pittore.drawText(box, Qt::AlignCenter, riga.testo.toString());
    }
    return immagine;
}

} // namespace vorteno
