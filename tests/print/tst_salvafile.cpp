// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document may be written: links in shared sticky folders (as /tmp), which another
// user can leave pointing at any file of the user saving. Run as root, the test makes the other
// user's links itself (nobody); as anyone else it skips the rows that need them.
#include "SalvaFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorteno;

namespace {

constexpr uid_t kAltroUtente = 65534; // nobody

QByteArray nativo(const QString &p)
{
    return QFile::encodeName(p);
}

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstSalvaFile : public QObject
{
    Q_OBJECT

private slots:
    void collegamenti_data();
    void collegamenti();
};

void TstSalvaFile::collegamenti_data()
{
    QTest::addColumn<int>("modoCartella");        // of the shared folder the link is in
    QTest::addColumn<bool>("cartellaAltrui");     // that folder belongs to the other user
    QTest::addColumn<bool>("collegamentoAltrui"); // the link belongs to the other user
    QTest::addColumn<bool>("aUnaCartella");       // the link names a folder, the file is inside
    QTest::addColumn<bool>("seguito");

    // The kernel's rule where links are protected: in a sticky world-writable folder, only the
    // follower's own links and those of the folder's owner.
    QTest::newRow("cartella condivisa, collegamento altrui")
        << 01777 << false << true << false << false;
    QTest::newRow("cartella condivisa, collegamento altrui a una cartella")
        << 01777 << false << true << true << false;
    QTest::newRow("cartella condivisa, collegamento proprio")
        << 01777 << false << false << false << true;
    QTest::newRow("cartella condivisa, collegamento del proprietario della cartella")
        << 01777 << true << true << false << true;
    // Elsewhere links work as they always have.
    QTest::newRow("aperta a tutti senza sticky, collegamento altrui")
        << 0777 << false << true << false << true;
    QTest::newRow("sticky non aperta a tutti, collegamento altrui")
        << 01755 << false << true << false << true;
    QTest::newRow("cartella propria, collegamento proprio")
        << 0755 << false << false << false << true;
}

// A file of the user's (0600) elsewhere, and a name in the shared folder that is a link to it
// (or to its folder): followed, the file gets the document and the link stays; refused, the
// reason names the link's folder and every file is as it was.
void TstSalvaFile::collegamenti()
{
    QFETCH(int, modoCartella);
    QFETCH(bool, cartellaAltrui);
    QFETCH(bool, collegamentoAltrui);
    QFETCH(bool, aUnaCartella);
    QFETCH(bool, seguito);
    if ((cartellaAltrui || collegamentoAltrui) && geteuid() != 0)
        QSKIP("another user's link or folder needs root to make");
    QTemporaryDir radice;
    QVERIFY(radice.isValid());
    QCOMPARE(chmod(nativo(radice.path()).constData(), 0755), 0);
    const QString privata = radice.filePath(QStringLiteral("privata"));
    const QString condivisa = radice.filePath(QStringLiteral("condivisa"));
    QVERIFY(QDir().mkdir(privata) && QDir().mkdir(condivisa));
    QCOMPARE(chmod(nativo(privata).constData(), 0700), 0);
    const QString vero = privata + QStringLiteral("/segreto");
    const QByteArray vecchio = "the user's own file";
    {
        QFile f(vero);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(vecchio) == vecchio.size());
    }
    QCOMPARE(chmod(nativo(vero).constData(), 0600), 0);
    const QString collegamento = condivisa + QStringLiteral("/schede.pdf");
    QVERIFY(QFile::link(aUnaCartella ? privata : vero, collegamento));
    if (collegamentoAltrui)
        QCOMPARE(lchown(nativo(collegamento).constData(), kAltroUtente, kAltroUtente), 0);
    if (cartellaAltrui)
        QCOMPARE(chown(nativo(condivisa).constData(), kAltroUtente, kAltroUtente), 0);
    QCOMPARE(chmod(nativo(condivisa).constData(), mode_t(modoCartella)), 0);
    const QString scritto = aUnaCartella ? collegamento + QStringLiteral("/segreto") : collegamento;
    const QByteArray documento = "%PDF-1.4 the class set";

    const QString perche = destinazioneNonValida(nativo(scritto));
    const QString errore = salvaDocumento(scritto, documento);
    if (seguito) {
        QCOMPARE(perche, QString());
        QCOMPARE(errore, QString());
        QCOMPARE(contenuto(vero), documento);
        QVERIFY(QFileInfo(collegamento).isSymLink());
    } else {
        const QString atteso = scritto
            + QStringLiteral(" passa per un collegamento che un altro utente ha lasciato nella "
                             "cartella condivisa ")
            + condivisa + QStringLiteral(": non viene seguito.");
        QCOMPARE(perche, atteso);
        QCOMPARE(errore, atteso);
        QCOMPARE(contenuto(vero), vecchio);
        QVERIFY(QFileInfo(collegamento).isSymLink());
    }
    QFile::Permissions dovute
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QCOMPARE(QFile::permissions(vero), dovute);
    QCOMPARE(QDir(privata).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("segreto")});
    QCOMPARE(QDir(condivisa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot
                                       | QDir::System),
             QStringList {QStringLiteral("schede.pdf")});
}

QTEST_GUILESS_MAIN(TstSalvaFile)
#include "tst_salvafile.moc"
