// SPDX-License-Identifier: GPL-3.0-or-later
// The printer's font list: installed families, and the standard fixed-pitch names under which
// their metric clones are offered.
#include "ElencoFont.h"

#include "ConfigFontProva.h"

#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <algorithm>

using namespace vorteno;

namespace {

constexpr const char *kLiberation = "/usr/share/fonts/truetype/liberation";
constexpr const char *kUrw = "/usr/share/fonts/opentype/urw-base35";
constexpr const char *kDejaVu = "/usr/share/fonts/truetype/dejavu";

std::string famigliaDi(const std::vector<VoceFont> &elenco, const std::string &nome)
{
    auto v = std::find_if(elenco.begin(), elenco.end(),
                          [&](const VoceFont &f) { return f.nome == nome; });
    return v == elenco.end() ? std::string() : v->famiglia;
}

} // namespace

class TstElencoFont : public QObject
{
    Q_OBJECT

private slots:
    void cartelleDiFont_data();
    void cartelleDiFont();
    void elencoDelSistema();

private:
    QTemporaryDir m_cache;
};

void TstElencoFont::cartelleDiFont_data()
{
    QTest::addColumn<QStringList>("cartelle");
    QTest::addColumn<QString>("courier"); // family listed as "Courier", "" for none
    QTest::addColumn<QString>("courierNew");

    QTest::newRow("solo Liberation") << QStringList {kLiberation} << ""
                                     << "Liberation Mono";
    QTest::newRow("solo URW") << QStringList {kUrw} << "Nimbus Mono PS"
                              << "";
    QTest::newRow("Liberation e URW") << QStringList {kLiberation, kUrw} << "Nimbus Mono PS"
                                      << "Liberation Mono";
    // A fixed-pitch family that is not metric-compatible is no substitute.
    QTest::newRow("solo DejaVu") << QStringList {kDejaVu} << ""
                                 << "";
}

void TstElencoFont::cartelleDiFont()
{
    QFETCH(QStringList, cartelle);
    QFETCH(QString, courier);
    QFETCH(QString, courierNew);
    const QString errore = prova::soloQuesteCartelle(cartelle, m_cache);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));

    const std::vector<VoceFont> elenco = fontStampabili();
    QCOMPARE(QString::fromStdString(famigliaDi(elenco, "Courier")), courier);
    QCOMPARE(QString::fromStdString(famigliaDi(elenco, "Courier New")), courierNew);
    QCOMPARE(QString::fromStdString(cloneMetrico("Courier New")), courierNew);
    // Every other entry is an installed family under its own name, from these folders only.
    for (const VoceFont &v : elenco) {
        if (v.nome == "Courier" || v.nome == "Courier New")
            continue;
        QCOMPARE(v.famiglia, v.nome);
        if (cartelle == QStringList {kDejaVu})
            QVERIFY2(v.nome.rfind("DejaVu", 0) == 0, v.nome.c_str());
    }
    FcConfigSetCurrent(nullptr);
}

void TstElencoFont::elencoDelSistema()
{
    FcConfigSetCurrent(nullptr);
    FcInitReinitialize();
    const std::vector<VoceFont> elenco = fontStampabili();
    QVERIFY(!elenco.empty());
    // Sorted without regard to case, each name once, no name in another case than its own.
    for (std::size_t k = 1; k < elenco.size(); ++k)
        QVERIFY2(QString::fromStdString(elenco[k - 1].nome)
                         .compare(QString::fromStdString(elenco[k].nome), Qt::CaseInsensitive)
                     < 0,
                 elenco[k].nome.c_str());
    QVERIFY(famigliaDi(elenco, "courier new").empty());
    QVERIFY(famigliaDi(elenco, "COURIER").empty());
    QCOMPARE(cloneMetrico("Famiglia che non esiste"), std::string());
}

QTEST_APPLESS_MAIN(TstElencoFont)
#include "tst_elencofont.moc"
