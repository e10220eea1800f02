// SPDX-License-Identifier: GPL-3.0-or-later
// The companion program on Windows: where a bare name is looked up (the program's folder and
// absolute PATH entries, never the current folder, as Windows' own search would) and that it
// starts. The planted companion is a copy of this test, which leaves a mark beside itself.
#include "AvviaProgramma.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <string>

using namespace vorteno::ui;

namespace {

// The executable plays two parts, chosen in main by its own path. When that path contains this
// prefix, the process writes a marker file and exits before any Qt application exists; otherwise
// it runs the tests. The tests copy the running executable under a name starting with this prefix,
// arrange PATH and the current folder around it, then ask trovaProgramma or avviaProgramma for
// that name. Both names built below must keep the prefix, or a started copy would run the tests
// instead of leaving its mark.
constexpr wchar_t kPrefissoCompagno[] = L"compagno-";

QString pianta(const QString &cartella, const QString &nome)
{
    const QString percorso = QDir(cartella).filePath(nome);
    // QFile::copy refuses to overwrite, so a leftover of the same name has to go first.
    QFile::remove(percorso);
    return QFile::copy(QCoreApplication::applicationFilePath(), percorso) ? percorso : QString();
}

QString nativo(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

} // namespace

class TestFinestraWindows : public QObject
{
    Q_OBJECT

private slots:
    void cercaProgramma_data();
    void cercaProgramma();
    void avviaProgrammaTrovato();
};

void TestFinestraWindows::cercaProgramma_data()
{
    QTest::addColumn<QString>("dove");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("trovato");
    // {dir}: the folder planted in, absolute; {rel}: the same without its drive.
    QTest::newRow("cartella del programma") << "programma"
                                            << "C:\\nessuna" << true;
    QTest::newRow("PATH assoluto") << "altrove"
                                   << "C:\\nessuna;{dir}" << true;
    QTest::newRow("PATH con barre in avanti") << "altrove"
                                              << "{dir/}" << true;
    QTest::newRow("cartella corrente") << "corrente"
                                       << "C:\\nessuna" << false;
    QTest::newRow("PATH con punto") << "corrente"
                                    << ".;C:\\nessuna" << false;
    // The separators at both ends leave empty entries, which must not stand for the current
    // folder.
    QTest::newRow("PATH con voce vuota") << "corrente"
                                         << ";C:\\nessuna;" << false;
    QTest::newRow("PATH relativo") << "sotto"
                                   << "sotto;.\\sotto" << false;
    QTest::newRow("PATH senza unità") << "altrove"
                                      << "{rel}" << false;
    // Becomes, for instance, C:sotto, which Windows resolves against the current folder of that
    // drive.
    QTest::newRow("PATH relativo all'unità") << "sotto"
                                             << "{unita}sotto" << false;
}

void TestFinestraWindows::cercaProgramma()
{
    QFETCH(QString, dove);
    QFETCH(QString, path);
    QFETCH(bool, trovato);
    const QString nome
        = QStringLiteral("compagno-prova-%1.exe").arg(QCoreApplication::applicationPid());

    QTemporaryDir base;
    QVERIFY(base.isValid());
    QVERIFY(QDir(base.path()).mkpath("altrove/sotto"));
    QVERIFY(QDir(base.path()).mkpath("corrente/sotto"));
    const QString corrente = base.path() + "/corrente";
    QString cartella = base.path() + "/altrove";
    if (dove == "programma")
        cartella = QCoreApplication::applicationDirPath();
    else if (dove == "corrente")
        cartella = corrente;
    else if (dove == "sotto")
        cartella = corrente + "/sotto";
    const QString piantato = pianta(cartella, nome);
    QVERIFY(!piantato.isEmpty());
    // One row plants in the program's own folder, which the temporary folder's clean-up does not
    // reach.
    const auto rimuovi = qScopeGuard([&] { QFile::remove(piantato); });

    const QByteArray vecchioPath = qgetenv("PATH");
    const QString vecchiaCorrente = QDir::currentPath();
    // Guards run in reverse order, so the current folder is restored before base is destroyed;
    // Windows does not delete a folder that is a process's current one.
    const auto ripristina = qScopeGuard([&] {
        qputenv("PATH", vecchioPath);
        QDir::setCurrent(vecchiaCorrente);
    });
    const QString assoluta = QFileInfo(cartella).absoluteFilePath();
    // With C:/t/altrove, {dir} gives C:\t\altrove, {dir/} C:/t/altrove, {rel} \t\altrove and
    // {unita} C:.
    path.replace("{dir}", nativo(assoluta))
        .replace("{dir/}", assoluta)
        .replace("{rel}", nativo(assoluta.mid(2)))
        .replace("{unita}", assoluta.left(2));
    qputenv("PATH", path.toLocal8Bit());
    QVERIFY(QDir::setCurrent(corrente));

    QCOMPARE(trovaProgramma(nome), trovato ? QFileInfo(piantato).absoluteFilePath() : QString());
    if (!trovato)
        QVERIFY(!avviaProgramma(nome));
    // A name carrying a folder or drive is refused in each row, even the full path of the copy
    // that does exist.
    for (const QString &conCartella :
         {"sotto/" + nome, "sotto\\" + nome, "C:" + nome, nativo(piantato)})
        QVERIFY2(trovaProgramma(conCartella).isEmpty(), qPrintable(conCartella));
}

void TestFinestraWindows::avviaProgrammaTrovato()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome
        = QStringLiteral("compagno-avvio-%1.exe").arg(QCoreApplication::applicationPid());
    const QString piantato = pianta(cartella.path(), nome);
    QVERIFY(!piantato.isEmpty());
    const QByteArray vecchioPath = qgetenv("PATH");
    const auto ripristina = qScopeGuard([&] { qputenv("PATH", vecchioPath); });
    // The old PATH stays behind the new entry: the copy runs away from the program's folder and
    // may need it to load shared libraries.
    qputenv("PATH", nativo(cartella.path()).toLocal8Bit() + ';' + vecchioPath);

    QVERIFY(avviaProgramma(nome));
    // The mark is written by another process, so its appearance is polled for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(piantato + ".avviato"), 20000);
}

int main(int argc, char *argv[])
{
    // Started as the planted companion: leave the mark and end.
    std::wstring se(MAX_PATH, L'\0');
    // Cutting to the returned length drops the padding nulls, so the suffix joins the name
    // directly; on failure the length is 0, no prefix is found and the tests run.
    se.resize(GetModuleFileNameW(nullptr, se.data(), MAX_PATH));
    if (se.find(kPrefissoCompagno) != std::wstring::npos) {
        HANDLE segno = CreateFileW((se + L".avviato").c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (segno == INVALID_HANDLE_VALUE)
            return 1;
        CloseHandle(segno);
        return 0;
    }
    QApplication app(argc, argv);
    TestFinestraWindows prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_finestrawindows.moc"
