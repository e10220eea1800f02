#include "GeneraScheda.h"

#include <QTest>

using namespace vorteno;

class TestGeneraScheda : public QObject
{
    Q_OBJECT
private slots:
    void genera()
    {
        Modulo1 m;
        m.ImpostaLivello(1);
        m.ImpostaCalcolo(0);
        DatiScheda d;
        SorgenteMersenne s;
        GeneraScheda(d, m, s);
        QCOMPARE(int(d.TestoA[1][1].size()), 2);
    }
};

QTEST_APPLESS_MAIN(TestGeneraScheda)
#include "tst_generascheda.moc"
