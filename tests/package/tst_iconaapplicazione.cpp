// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconaApplicazione.h"

#include <QImage>
#include <QTest>

using namespace vorteno;

// The icon comes from PNGs rendered at build time and embedded as resources in the program;
// a missing size or an empty render shows up here rather than as a blank menu entry.
class TestIconaApplicazione : public QObject
{
    Q_OBJECT

private slots:
    void lati_data();
    void lati();
};

void TestIconaApplicazione::lati_data()
{
    QTest::addColumn<int>("lato");
    for (const int lato : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", lato, lato) << lato;
}

void TestIconaApplicazione::lati()
{
    QFETCH(int, lato);
    const QIcon icona = iconaApplicazione();
    QVERIFY(!icona.isNull());
    QVERIFY2(icona.availableSizes().contains(QSize(lato, lato)), "size not embedded");

    const QImage img = icona.pixmap(QSize(lato, lato)).toImage();
    QCOMPARE(img.size(), QSize(lato, lato));
    // Rounded corner: transparent. Top middle: the light-green ground. Middle: the blue sign.
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    const QColor fondo = img.pixelColor(lato / 2, lato * 40 / 256);
    QVERIFY2(fondo.green() > 200 && fondo.red() < fondo.green() && fondo.blue() < fondo.green(),
             qPrintable(fondo.name()));
    const QColor segno = img.pixelColor(lato / 2, lato * 136 / 256);
    QVERIFY2(segno.blue() > segno.red() + 60 && segno.blue() > segno.green() + 60,
             qPrintable(segno.name()));
}

QTEST_MAIN(TestIconaApplicazione)
#include "tst_iconaapplicazione.moc"
