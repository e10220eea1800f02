// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's windows are Italian: a text field's context menu, the file
// dialog, the standard buttons.
#include "TraduzioniQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

// What a reader sees of an item or a caption: no "&" marks, no shortcut after a tab.
QString comeMostrato(QString testo)
{
    // The first part is the whole text when there is no tab: "&Undo\tCtrl+Z" becomes "Undo", and
    // "&Save" becomes "Save".
    testo = testo.section(QLatin1Char('\t'), 0, 0);
    testo.remove(QLatin1Char('&'));
    return testo;
}

QStringList testi(const QList<QAction *> &azioni)
{
    QStringList t;
    for (QAction *a : azioni)
        if (!a->isSeparator())
            t << comeMostrato(a->text());
    return t;
}

// The search goes through all levels of children, so labels and buttons inside nested panels count
// too. Those with no text, such as buttons with only an icon, are left out.
template<typename W> QStringList testiDi(const QWidget &genitore)
{
    QStringList t;
    for (W *w : genitore.findChildren<W *>())
        if (!w->text().isEmpty())
            t << comeMostrato(w->text());
    return t;
}

enum class Dove { MenuDelCampo, FinestraFile, PulsantiStandard };

// The texts of one of Qt's own parts, as shown.
QStringList testiMostrati(Dove dove)
{
    switch (dove) {
    case Dove::MenuDelCampo: {
        QLineEdit campo(QStringLiteral("SX38P-SW1DV"));
        // The caller owns the menu that this call creates; declared after the field, it is
        // destroyed before it.
        std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        return testi(menu->actions());
    }
    case Dove::FinestraFile: {
        QFileDialog finestra(nullptr, QStringLiteral("Salva PDF"), QDir::tempPath(),
                             QStringLiteral("Documenti PDF (*.pdf)"));
        // A native dialog would have no Qt labels and buttons for findChildren to find.
        finestra.setOption(QFileDialog::DontUseNativeDialog); // Qt's own, as without a desktop
        // Save mode gives the accept button the "Salva" that the test expects.
        finestra.setAcceptMode(QFileDialog::AcceptSave);
        return testiDi<QLabel>(finestra) + testiDi<QAbstractButton>(finestra);
    }
    case Dove::PulsantiStandard: {
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("x"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        return testiDi<QAbstractButton>(box);
    }
    }
    return {};
}

} // namespace

class TestTestiQt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void italiano_data();
    void italiano();
};

void TestTestiQt::initTestCase()
{
    // The translations must be in place before any widget is built, since Qt's parts take their
    // texts as they are created.
    QVERIFY(vorteno::ui::caricaTraduzioniQt());
    QVERIFY(vorteno::ui::caricaTraduzioniQt()); // a second call changes nothing
}

void TestTestiQt::italiano_data()
{
    QTest::addColumn<Dove>("dove");
    QTest::addColumn<QStringList>("italiani");
    QTest::addColumn<QStringList>("inglesi"); // what showed before

    QTest::newRow("menu di un campo")
        << Dove::MenuDelCampo << QStringList {"Annulla", "Rifai",   "Taglia",         "Copia",
                                              "Incolla", "Elimina", "Seleziona tutto"}
        << QStringList {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
    QTest::newRow("finestra dei file")
        << Dove::FinestraFile
        << QStringList {"Cerca in:", "Nome del file:", "File di tipo:", "Salva", "Annulla"}
        << QStringList {"Look in:", "File name:", "Files of type:", "Save", "Cancel"};
    // "OK" and "No" read the same in both languages, so they cannot stand in the list of texts
    // that must be absent.
    QTest::newRow("pulsanti standard")
        << Dove::PulsantiStandard << QStringList {"OK", "Sì", "No", "Annulla"}
        << QStringList {"Yes", "Cancel"};
}

void TestTestiQt::italiano()
{
    QFETCH(Dove, dove);
    QFETCH(QStringList, italiani);
    QFETCH(QStringList, inglesi);
    const QStringList mostrati = testiMostrati(dove);
    // Whole captions are compared, not parts of them, and further texts are allowed. The failure
    // message lists everything that was shown.
    for (const QString &t : italiani)
        QVERIFY2(mostrati.contains(t), qPrintable(t + " in " + mostrati.join(", ")));
    // Finding the Italian texts is not enough: an English one left beside them must fail as well.
    for (const QString &t : inglesi)
        QVERIFY2(!mostrati.contains(t), qPrintable(t + " in " + mostrati.join(", ")));
}

QTEST_MAIN(TestTestiQt)
#include "tst_testiqt.moc"
