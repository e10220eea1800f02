// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's window and pages: every section listed and built in, pictures and links that
// resolve, the search across sections, the keyboard, and the "Informazioni" page.

#include "FrmGuida.h"
#include "Informazioni.h"
#include "Sezioni.h"
#include "VersioneCups.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

using namespace vorteno::guida;

namespace {

// Section names are UTF-8 C strings; the tests compare and pass them as QString. The raw s.nome is
// still used where QtTest wants a const char *, for row names and failure messages.
QString nome(const Sezione &s)
{
    return QString::fromUtf8(s.nome);
}

// The rows of the list that a search leaves visible, by section name.
QStringList visibili(const FrmGuida &guida)
{
    // Row k of the list is taken to be sezioni()[k], so the list must keep the order of sezioni().
    // A sorted list would make this report wrong names. A search hides rows and does not remove
    // them, which keeps the index valid.
    QStringList nomi;
    for (int riga = 0; riga < guida.lstSezioni()->count(); ++riga) {
        if (!guida.lstSezioni()->item(riga)->isHidden())
            nomi << nome(sezioni()[size_t(riga)]);
    }
    return nomi;
}

} // namespace

// QtTest pairs slots by name: X_data fills a table and X runs once for each of its rows, so both
// must be renamed together. The tests share no members, and those that need a window make their
// own, so none depends on what another left open or typed.
class TestGuida : public QObject
{
    Q_OBJECT

private slots:
    void elencoEPagine();
    void immaginiECollegamenti_data();
    void immaginiECollegamenti();
    void immaginiATaglia_data();
    void immaginiATaglia();
    void testoPerLaRicerca_data();
    void testoPerLaRicerca();
    void ricerca_data();
    void ricerca();
    void ricercaEvidenzia();
    void mostraSezione_data();
    void mostraSezione();
    void collegamentoTraSezioni();
    void sezioniTenute();
    void tastiera();
    void esc();
    void informazioni_data();
    void informazioni();
    void informazioniReali();
    void sitoMostrato_data();
    void sitoMostrato();
    void versioneDaAgente_data();
    void versioneDaAgente();
};

// Every page built in has its row in the list, and every row a page: a page added without its
// row (or a row whose file is missing) fails here.
void TestGuida::elencoEPagine()
{
    // Without this an empty list would pass the loop below unseen.
    QVERIFY(!sezioni().empty());
    QSet<QString> nomi;
    QStringList pagineElencate;
    for (const Sezione &s : sezioni()) {
        QVERIFY2(!nomi.contains(nome(s)), s.nome);
        nomi.insert(nome(s));
        // Lower-case letters and hyphens only, starting with a letter: "nessuna-sezione" would
        // fit, "Classe" would not. The names are also written in the pages' links, as in
        // "sezione:problemi".
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z][a-z-]*$")).match(nome(s)).hasMatch());
        QVERIFY(*s.titolo);
        // Compares addresses, not contents: trovaSezione must return the element inside sezioni(),
        // not a copy. The keyboard test relies on this when it subtracts pointers to get a row
        // number.
        QCOMPARE(trovaSezione(nome(s)), &s);
        QVERIFY2(testoSezione(s).trimmed().size() > 200, s.nome);
        // A section may have no page file of its own, and a null here keeps it out of the
        // comparison with the files. Its text must still pass the length check above.
        if (s.pagina)
            pagineElencate << QString::fromUtf8(s.pagina);
    }
    QCOMPARE(trovaSezione(u"nessuna-sezione"), nullptr);
    QStringList costruite = QDir(QStringLiteral(":/guida/pagine")).entryList(QDir::Files);
    // Both lists are sorted the same way, since the order of the sections need not be that of the
    // file names. Duplicates are kept, so one file listed by two sections fails too: the folder
    // holds it once.
    costruite.sort();
    pagineElencate.sort();
    QCOMPARE(costruite, pagineElencate);
    // The section every window's F1 and the start window's "?" rely on.
    QVERIFY(trovaSezione(u"informazioni"));
}

void TestGuida::immaginiECollegamenti_data()
{
    QTest::addColumn<QString>("sezione");
    for (const Sezione &s : sezioni())
        QTest::newRow(s.nome) << nome(s);
}

void TestGuida::immaginiECollegamenti()
{
    QFETCH(QString, sezione);
    // The row names come from sezioni() itself, so the lookup is dereferenced without a check. A
    // marker left in the result would mean that htmlSezione did not replace it.
    const QString html = htmlSezione(*trovaSezione(sezione));
    QVERIFY(!html.contains(QStringLiteral("@SEZIONI@")));

    // The capture stops at the question mark: "immagini/a.png?larghezza=540" gives
    // "immagini/a.png", which is the path of the resource without the width.
    static const QRegularExpression immagine(QStringLiteral("<img[^>]*src=\"([^\"?]*)"));
    for (const QRegularExpressionMatch &m : immagine.globalMatch(html)) {
        const QString percorso = QStringLiteral(":/guida/") + m.captured(1);
        // The image is decoded, not just looked up, so a file that is there but cannot be read as
        // a picture fails as well.
        QVERIFY2(!QImage(percorso).isNull(), qPrintable(percorso));
    }
    // Only links between sections are followed here; an address of another kind does not match the
    // pattern.
    static const QRegularExpression collegamento(QStringLiteral("href=\"sezione:([^\"]*)\""));
    for (const QRegularExpressionMatch &m : collegamento.globalMatch(html))
        QVERIFY2(trovaSezione(m.captured(1)), qPrintable(m.captured(1)));
}

// Each picture reaches the text view at the width its page asks for, with the same pixels as
// the original scaled smoothly to that width (on a screen of one pixel a point).
void TestGuida::immaginiATaglia_data()
{
    QTest::addColumn<QString>("indirizzo");
    QTest::addColumn<QString>("originale");
    QTest::addColumn<int>("larghezza");
    // Takes only pictures that ask for a width; one without it gives no row here and is checked
    // only for loading, in immaginiECollegamenti.
    static const QRegularExpression immagine(
        QStringLiteral("src=\"(immagini/[^\"?]*)\\?larghezza=([0-9]+)\""));
    for (const Sezione &s : sezioni()) {
        const QString html = htmlSezione(s);
        for (const QRegularExpressionMatch &m : immagine.globalMatch(html)) {
            // The address is the whole match without src=" (5 characters) and the closing quote:
            // src="immagini/a.png?larghezza=540" becomes immagini/a.png?larghezza=540, the form in
            // which the document is asked for it. The row also gets the bare path and the number
            // 540.
            QTest::addRow("%s %s", s.nome, qPrintable(m.captured(1)))
                << m.captured(0).mid(5).chopped(1) << m.captured(1) << m.captured(2).toInt();
        }
    }
}

void TestGuida::immaginiATaglia()
{
    QFETCH(QString, indirizzo);
    QFETCH(QString, originale);
    QFETCH(int, larghezza);

    FrmGuida guida;
    // A precondition of the comparison below: on a denser screen the expected size, counted in
    // plain pixels, would no longer apply.
    QCOMPARE(guida.txtTesto()->devicePixelRatioF(), 1.0);
    // The window is on its first section, yet it is asked for the pictures of all of them, so the
    // lookup must depend on the address alone and not on the page shown.
    const QImage mostrata = guida.txtTesto()
                                ->document()
                                ->resource(QTextDocument::ImageResource, QUrl(indirizzo))
                                .value<QImage>();
    QImage attesa(QStringLiteral(":/guida/") + originale);
    QVERIFY(!attesa.isNull());
    // Strictly less: a picture asked for at its full width, or wider, fails here before any pixel
    // is compared.
    QVERIFY2(larghezza < attesa.width(), "the page shows the picture smaller than it is");
    attesa = attesa.scaledToWidth(larghezza, Qt::SmoothTransformation);
    QCOMPARE(mostrata.size(), attesa.size());
    // Images in different pixel formats do not compare equal, so both are brought to one format
    // and only a difference in the picture itself counts.
    QCOMPARE(mostrata.convertToFormat(QImage::Format_ARGB32),
             attesa.convertToFormat(QImage::Format_ARGB32));
}

// The text the search looks in is the page as a reader sees it, folded: laid out here afresh,
// so that a page changed without its search text made again fails.
void TestGuida::testoPerLaRicerca_data()
{
    QTest::addColumn<QString>("sezione");
    for (const Sezione &s : sezioni())
        QTest::newRow(s.nome) << nome(s);
}

void TestGuida::testoPerLaRicerca()
{
    QFETCH(QString, sezione);
    const Sezione &s = *trovaSezione(sezione);
    QTextDocument documento;
    documento.setHtml(htmlSezione(s));
    // The expected text goes through the same piega that the search relies on, and the comparison
    // is exact, blanks included.
    const QString atteso = piega(documento.toPlainText());
    // Keeps two empty texts from passing as equal.
    QVERIFY(atteso.size() > 200);
    QCOMPARE(testoRicerca(s), atteso);
}

void TestGuida::ricerca_data()
{
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QStringList>("contenute"); // sections that must be found
    QTest::addColumn<QStringList>("escluse");   // sections that must not
    // When this is empty, the test works out the expected line itself from the number of sections
    // found; the rows that fill it fix the exact wording.
    QTest::addColumn<QString>("esito");

    // Built from sezioni(), so a new section enters the "all" and "none" rows without a change
    // here.
    const QStringList tutte = [] {
        QStringList nomi;
        for (const Sezione &s : sezioni())
            nomi << nome(s);
        return nomi;
    }();
    QTest::newRow("vuota: tutte") << QString() << tutte << QStringList() << QString();
    QTest::newRow("solo spazi: tutte")
        << QStringLiteral("   ") << tutte << QStringList() << QString();
    QTest::newRow("un messaggio di stampa")
        << QStringLiteral("Courier New") << QStringList {"problemi"} << QStringList {"tabelline"}
        << QString();
    QTest::newRow("maiuscole e minuscole non contano")
        << QStringLiteral("codice NON valido") << QStringList {"classe", "problemi"}
        << QStringList {"inizio"} << QString();
    // The page has the accented word; it is found because the text and the typed word are both
    // folded.
    QTest::newRow("senza accenti trova gli accenti")
        << QStringLiteral("difficolta") << QStringList {"inizio"} << QStringList() << QString();
    // A line break in the page's source becomes a blank once laid out, so a phrase typed with
    // plain blanks must match across it.
    QTest::newRow("una riga andata a capo nella pagina")
        << QStringLiteral("si può riprovare subito") << QStringList {"scheda", "problemi"}
        << QStringList() << QString();
    // Every section is listed as excluded, so a single row left visible fails.
    QTest::newRow("nessuna") << QStringLiteral("xyzzy") << QStringList() << tutte
                             << QStringLiteral("Nessuna sezione contiene «xyzzy».");
    QTest::newRow("una sola") << QStringLiteral("cupsenable") << QStringList {"problemi"}
                              << QStringList()
                              << QStringLiteral("«cupsenable» si trova in una sezione.");
}

void TestGuida::ricerca()
{
    QFETCH(QString, parola);
    QFETCH(QStringList, contenute);
    QFETCH(QStringList, escluse);
    QFETCH(QString, esito);

    FrmGuida guida;
    // Starts from a section that the "Courier New" row excludes, so there the window must leave it
    // for one that was found. Starting from a section that matches would not show that.
    guida.mostraSezione(u"tabelline");
    // The result is read straight after setText, with no wait, so the search must run while the
    // text changes. Putting it behind a timer would break this test.
    guida.txtCerca()->setText(parola);
    const QStringList trovate = visibili(guida);
    for (const QString &s : contenute)
        QVERIFY2(trovate.contains(s), qPrintable(s));
    // Checked apart from the sections that must be found: those in neither list are free, so a
    // page can gain or lose a word without touching the rows.
    for (const QString &s : escluse)
        QVERIFY2(!trovate.contains(s), qPrintable(s));
    // Four cases: a wording fixed by the row, an empty label for a blank search, the singular for
    // one section, and the number otherwise. The word is quoted with its blanks simplified, so "
    // a   b " would appear as «a b».
    if (!esito.isEmpty())
        QCOMPARE(guida.lblEsito()->text(), esito);
    else if (parola.trimmed().isEmpty())
        QVERIFY(guida.lblEsito()->text().isEmpty());
    else if (trovate.size() == 1)
        QCOMPARE(guida.lblEsito()->text(),
                 QStringLiteral("«%1» si trova in una sezione.").arg(parola.simplified()));
    else
        QCOMPARE(guida.lblEsito()->text(),
                 QStringLiteral("«%1» si trova in %2 sezioni.")
                     .arg(parola.simplified())
                     .arg(trovate.size()));
    // The section shown is always one the search found, while there is one.
    if (!trovate.isEmpty())
        QVERIFY(trovate.contains(nome(*guida.sezioneCorrente())));

    // Clearing the field gives every section back.
    guida.txtCerca()->clear();
    // Clearing must undo the hiding of every row, also after a search that found nothing and hid
    // them all.
    QCOMPARE(visibili(guida).size(), int(sezioni().size()));
    QVERIFY(guida.lblEsito()->text().isEmpty());
}

void TestGuida::ricercaEvidenzia()
{
    FrmGuida guida;
    guida.txtCerca()->setText(QStringLiteral("Cancella scheda"));
    // The window opens on "inizio", so the search itself has moved it to the section that has the
    // phrase.
    QCOMPARE(nome(*guida.sezioneCorrente()), QStringLiteral("scheda"));
    const auto segni = guida.txtTesto()->extraSelections();
    QVERIFY(!segni.isEmpty());
    // The marks cover the page's own text, which keeps its capitals, hence the lower case before
    // comparing.
    for (const auto &segno : segni)
        QCOMPARE(segno.cursor.selectedText().toLower(), QStringLiteral("cancella scheda"));
    guida.txtCerca()->clear();
    QVERIFY(guida.txtTesto()->extraSelections().isEmpty());
}

void TestGuida::mostraSezione_data()
{
    QTest::addColumn<QString>("nome");
    // Typed before the call to mostraSezione, to see what a search in progress does to it.
    QTest::addColumn<QString>("ricerca"); // in the field before
    QTest::addColumn<bool>("trovata");
    QTest::addColumn<QString>("corrente");
    QTest::newRow("per nome") << "classe" << QString() << true << "classe";
    QTest::newRow("ultima") << "informazioni" << QString() << true << "informazioni";
    // Names are matched with regard to case: "Classe" is not "classe", so the call returns false
    // and the section stays as it was.
    QTest::newRow("sconosciuta: resta dov'era") << "Classe" << QString() << false << "inizio";
    QTest::newRow("vuota") << "" << QString() << false << "inizio";
    QTest::newRow("nascosta da una ricerca: la ricerca si toglie")
        << "tabelline"
        << "Courier" << true << "tabelline";
}

void TestGuida::mostraSezione()
{
    // This local hides the helper function of the same name, which is why the calls below are
    // written ::nome.
    QFETCH(QString, nome);
    QFETCH(QString, ricerca);
    QFETCH(bool, trovata);
    QFETCH(QString, corrente);

    FrmGuida guida;
    QCOMPARE(::nome(*guida.sezioneCorrente()), QStringLiteral("inizio"));
    guida.txtCerca()->setText(ricerca);
    // A search can move the current section, so the window is taken back to "inizio" and each row
    // starts from the same place.
    if (!ricerca.isEmpty())
        guida.mostraSezione(u"inizio");
    QCOMPARE(guida.mostraSezione(nome), trovata);
    QCOMPARE(::nome(*guida.sezioneCorrente()), corrente);
    // The current row must be visible: a section named while a search hides it has to clear that
    // search, or the list would show no selection.
    QVERIFY(!guida.lstSezioni()->item(guida.lstSezioni()->currentRow())->isHidden());
    // Ties the text view to the list: both must be on the same section, not just the value
    // returned by sezioneCorrente().
    QCOMPARE(guida.txtTesto()->toPlainText(), testoSezione(*guida.sezioneCorrente()));
}

// A section shown again is the document it had, laid out for the view, with the view's type and
// its pictures kept, and the others are made while the first is read. The first opens at its
// top, also when named before the window shows (vedix --sezione).
void TestGuida::sezioniTenute()
{
    FrmGuida guida;
    QVERIFY(guida.mostraSezione(u"classe"));
    guida.show();
    QVERIFY(QTest::qWaitForWindowExposed(&guida));
    QTextBrowser *testo = guida.txtTesto();
    // The page must be taller than the view, or a scroll value of 0 would prove nothing.
    QVERIFY(testo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(testo->verticalScrollBar()->value(), 0);
    QCOMPARE(testo->textCursor().position(), 0);

    // Kept as a bare pointer to compare later. The window must neither delete nor refill this
    // document when another section is shown.
    const QTextDocument *classe = testo->document();
    // Must match the page's address to the letter, width included, because pictures are stored in
    // the document under that address.
    const QUrl figura(QStringLiteral("immagini/schermata-classe.png?larghezza=540"));
    // The cache key identifies the image data, and a null image has key 0. The same key further
    // down means that the picture was kept, while one decoded again would have a new key even with
    // equal pixels.
    const qint64 chiave
        = classe->resource(QTextDocument::ImageResource, figura).value<QImage>().cacheKey();
    QVERIFY(chiave != 0);

    QVERIFY(guida.mostraSezione(u"inizio"));
    const QTextDocument *inizio = testo->document();
    QVERIFY(inizio != classe);
    // Leaves the other page at its bottom, so that the 0 expected after going back to "classe"
    // cannot be a position that was simply never changed.
    testo->verticalScrollBar()->setValue(testo->verticalScrollBar()->maximum());
    QVERIFY(guida.mostraSezione(u"classe"));
    QCOMPARE(testo->document(), classe);
    QCOMPARE(testo->verticalScrollBar()->value(), 0);
    QCOMPARE(testo->toPlainText(), testoSezione(*trovaSezione(u"classe")));
    // A document made apart from the view does not take the view's font or width by itself; these
    // two checks see that it was given both, and so was laid out for this view.
    QCOMPARE(classe->defaultFont(), testo->font());
    QCOMPARE(classe->pageSize().width(), qreal(testo->viewport()->width()));
    QCOMPARE(classe->resource(QTextDocument::ImageResource, figura).value<QImage>().cacheKey(),
             chiave);
    QVERIFY(guida.mostraSezione(u"inizio"));
    QCOMPARE(testo->document(), inizio);

    // The others are made ahead, once each.
    const auto tenuti
        = [&guida] { return guida.findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly); };
    // The other documents are made from the event loop, so the check is repeated while events run,
    // until the count is reached or the time is up. Only direct children of the window count, so
    // each kept document must have the window as its parent.
    QTRY_COMPARE(tenuti().size(), qsizetype(sezioni().size()));
    // Opening a section made ahead must use its document: the one shown is among those kept, and
    // the count does not grow.
    QVERIFY(guida.mostraSezione(u"informazioni"));
    QVERIFY(tenuti().contains(testo->document()));
    QCOMPARE(tenuti().size(), qsizetype(sezioni().size()));
}

void TestGuida::collegamentoTraSezioni()
{
    FrmGuida guida;
    guida.mostraSezione(u"scheda");
    // Emits the view's signal directly, which tests the window's answer to a link without having
    // to find one on the page and click it.
    emit guida.txtTesto()->anchorClicked(QUrl(QStringLiteral("sezione:problemi")));
    QCOMPARE(nome(*guida.sezioneCorrente()), QStringLiteral("problemi"));
}

void TestGuida::tastiera()
{
    FrmGuida guida;
    guida.show();
    // Waiting for the window to be exposed would not do here: focusWidget() is that of the active
    // window, and the keys below depend on the focus.
    QVERIFY(QTest::qWaitForWindowActive(&guida));
    QListWidget *elenco = guida.lstSezioni();
    QCOMPARE(QApplication::focusWidget(), elenco);

    QTest::keyClick(elenco, Qt::Key_Down);
    QCOMPARE(nome(*guida.sezioneCorrente()), QStringLiteral("scheda"));
    QTest::keyClick(elenco, Qt::Key_End);
    QCOMPARE(nome(*guida.sezioneCorrente()), QStringLiteral("informazioni"));
    QTest::keyClick(elenco, Qt::Key_Up);
    // After End and Up the window is on the last section but one.
    QCOMPARE(guida.sezioneCorrente(), &sezioni()[sezioni().size() - 2]);

    // Tab: list, text (through its links, one by one), search field, list again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), guida.txtTesto());
    // Tab stops at each link before it leaves the text. The limit of 50 keeps the test from
    // running forever if the focus never gets out; the check after the loop then fails.
    for (int link = 0; link < 50 && QApplication::focusWidget() == guida.txtTesto(); ++link)
        QTest::keyClick(guida.txtTesto(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), guida.txtCerca());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), elenco);

    // Typed in the search field, then down into the sections found.
    guida.mostraSezione(u"informazioni");
    guida.txtCerca()->setFocus();
    // The keys arrive one at a time, so the search runs again at each letter and hides rows step
    // by step.
    QTest::keyClicks(guida.txtCerca(), QStringLiteral("codice"));
    // The distance between the found section and the first one is its row number, since both point
    // into the same array.
    QVERIFY(elenco->item(int(trovaSezione(u"informazioni") - sezioni().data()))->isHidden());
    // "informazioni" is now hidden, so the selection had to move to a section that matches.
    QCOMPARE(nome(*guida.sezioneCorrente()), QStringLiteral("inizio"));
    QTest::keyClick(guida.txtCerca(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), elenco);
    // The arrow must skip the hidden rows and stop at a section that has the word, as the two
    // checks below require.
    QTest::keyClick(elenco, Qt::Key_Down);
    QVERIFY(!elenco->item(elenco->currentRow())->isHidden());
    QVERIFY(contiene(*guida.sezioneCorrente(), u"codice"));
}

void TestGuida::esc()
{
    // Esc closes the window, so each place in turn gets a new one.
    for (const char *dove : {"elenco", "ricerca", "testo"}) {
        FrmGuida guida;
        guida.show();
        QVERIFY(QTest::qWaitForWindowActive(&guida));
        // The casts give the three branches one common type, without which the conditional
        // expression does not compile.
        QWidget *w = qstrcmp(dove, "elenco") == 0 ? static_cast<QWidget *>(guida.lstSezioni())
            : qstrcmp(dove, "ricerca") == 0       ? static_cast<QWidget *>(guida.txtCerca())
                                                  : static_cast<QWidget *>(guida.txtTesto());
        w->setFocus();
        // With text in the field, one Esc must still close the window and not just empty the
        // field.
        if (w == guida.txtCerca())
            QTest::keyClicks(w, QStringLiteral("stampa"));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY2(!guida.isVisible(), dove);
    }
}

void TestGuida::informazioni_data()
{
    // Kept apart from the version because there are three cases: no library, a library that gives
    // no version, and a library with one. An empty version alone could not tell the first two
    // apart.
    QTest::addColumn<bool>("cupsPresente");
    QTest::addColumn<QString>("cups");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("libcups con la sua versione") << true << "2.4.2"
                                                 << "2.4.2";
    QTest::newRow("libcups che non la dice") << true << ""
                                             << "non indica la sua versione";
#if defined(Q_OS_WIN)
    QTest::newRow("Windows") << false << ""
                             << "su Windows il programma stampa";
#else
    QTest::newRow("libcups assente") << false << ""
                                     << "non installata";
#endif
}

void TestGuida::informazioni()
{
    QFETCH(bool, cupsPresente);
    QFETCH(QString, cups);
    QFETCH(QString, atteso);

    DatiInformazioni dati;
    // The values differ from one another, so each one found in the page can only come from its own
    // field: 6.5.1 is the Qt in use, 6.4.2 the one compiled with.
    dati.versione = QStringLiteral("9.8.7");
    dati.sito = QStringLiteral("https://esempio.org/vorteno");
    dati.qtInUso = QStringLiteral("6.5.1");
    dati.qtCompilato = QStringLiteral("6.4.2");
    // Left unset when the library is absent; setting an empty string instead would mean a library
    // that does not tell its version.
    if (cupsPresente)
        dati.cups = cups;
    // The angle brackets and the ampersand test the escaping: put into the HTML as they are,
    // <Version 3> would be read as a tag and vanish from the plain text searched below.
    dati.licenza = QStringLiteral("GNU GENERAL PUBLIC LICENSE <Version 3> & more");
    QTextDocument documento;
    documento.setHtml(htmlInformazioni(dati));
    const QString testo = documento.toPlainText();
    for (const QString &parte : {QStringLiteral("9.8.7"), dati.sito, QStringLiteral("6.5.1"),
                                 QStringLiteral("compilato con Qt 6.4.2"), atteso,
                                 QStringLiteral("GPL-3.0-or-later"), dati.licenza})
        QVERIFY2(testo.contains(parte), qPrintable(parte));
}

// The copy built here: its own version, this Qt, the licence file of the checkout.
void TestGuida::informazioniReali()
{
    const DatiInformazioni dati = datiInformazioni();
    QCOMPARE(dati.versione, QStringLiteral(VORTENO_VERSIONE));
    // qVersion() gives the Qt loaded at run time, which can differ from the one the program was
    // compiled with.
    QCOMPARE(dati.qtInUso, QString::fromLatin1(qVersion()));
    QFile licenza(QStringLiteral(VORTENO_LICENZA));
    QVERIFY(licenza.open(QIODevice::ReadOnly));
    QCOMPARE(dati.licenza, QString::fromUtf8(licenza.readAll()));
    // The comparison above would also hold for two empty texts or for the wrong file; this ties it
    // to the licence.
    QVERIFY(dati.licenza.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
#if defined(Q_OS_WIN)
    QVERIFY(!dati.cups);
#else
    // The machines that build the program have the print library it loads.
    QVERIFY(dati.cups);
    // Anchored at the start only: "2.4.2" passes, and so would a version with a suffix, but an
    // empty string does not.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+")).match(*dati.cups).hasMatch());
#endif
}

void TestGuida::sitoMostrato_data()
{
    QTest::addColumn<QString>("sito");
    QTest::addColumn<bool>("mostrato");
    QTest::newRow("una pagina vera") << "https://esempio.org/vorteno" << true;
    QTest::newRow("http") << "http://esempio.org" << true;
    // The reserved name: a build given no home of its own.
    QTest::newRow(".invalid") << "https://vorteno.invalid" << false;
    // Host names do not depend on case, and a path after the host makes no difference.
    QTest::newRow(".invalid, maiuscolo") << "https://VORTENO.INVALID/docs" << false;
    // Only the last label of the host counts: here it is "org", so the page is shown.
    QTest::newRow("invalid dentro il nome") << "https://invalid.esempio.org" << true;
    QTest::newRow("vuoto") << "" << false;
    // There is a path but no host, so there is nothing to visit.
    QTest::newRow("senza host") << "https:///vorteno" << false;
}

// The "Informazioni" page names the home page only where there is one to visit.
void TestGuida::sitoMostrato()
{
    QFETCH(QString, sito);
    QFETCH(bool, mostrato);
    DatiInformazioni dati;
    dati.versione = QStringLiteral("9.8.7");
    dati.sito = sito;
    // With the same version in both fields the page must use the singular heading checked at the
    // end.
    dati.qtInUso = dati.qtCompilato = QStringLiteral("6.5.1");
    QTextDocument documento;
    documento.setHtml(htmlInformazioni(dati));
    const QString testo = documento.toPlainText();
    // Checks both ways: the heading must be there for a real page and be absent for the others, so
    // an empty heading fails too.
    QCOMPARE(testo.contains(QStringLiteral("Sito del programma")), mostrato);
    if (mostrato)
        QVERIFY(testo.contains(sito));
    // One Qt, one version: said in the singular.
    QVERIFY(testo.contains(QStringLiteral("Versione di Qt in uso")));
    QVERIFY(testo.contains(QStringLiteral("6.5.1")));
}

void TestGuida::versioneDaAgente_data()
{
    QTest::addColumn<QString>("agente");
    QTest::addColumn<QString>("versione");
    QTest::newRow("2.4") << "CUPS/2.4.2 (Linux 6.1.0; x86_64) IPP/2.0"
                         << "2.4.2";
    // The version ends at the blank and may have just two numbers: "CUPS/2.5 IPP/2.1" gives "2.5".
    QTest::newRow("due cifre") << "CUPS/2.5 IPP/2.1"
                               << "2.5";
    // No version follows the name, and the 2.0 of IPP must not be taken for it.
    QTest::newRow("solo il nome") << "CUPS IPP/2.0"
                                  << "";
    // The number of another product is not a CUPS version, so the result is empty.
    QTest::newRow("altro") << "Mozilla/5.0"
                           << "";
    QTest::newRow("vuoto") << ""
                           << "";
}

void TestGuida::versioneDaAgente()
{
    QFETCH(QString, agente);
    QFETCH(QString, versione);
    // The full name is needed: inside this slot the plain name would mean the slot itself, which
    // hides the function under test.
    QCOMPARE(vorteno::guida::versioneDaAgente(agente), versione);
}

// The tests open widgets, so they need the application object that this macro creates.
QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
