// SPDX-License-Identifier: GPL-3.0-or-later
// The companion programs (the guide, the class-set tool) are started by a bare name: where that
// name is looked up (the program's own folder and absolute PATH entries, never the current
// folder or a relative entry, as each system's own search would not either) and that what is
// found starts. A row per case, with each platform's PATH spelling; the planted companion is a
// shell script on POSIX systems and a copy of this test on Windows, and leaves a mark beside
// itself when it runs.
#include "AvviaProgramma.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

using namespace vorteno::ui;

namespace {

#ifdef _WIN32
constexpr wchar_t kPrefissoCompagno[] = L"compagno-";
constexpr char kSeparatore = ';';
#else
constexpr char kSeparatore = ':';
#endif

// A stand-in for a companion program: it leaves "<path>.avviato" when it runs.
QString pianta(const QString &cartella, const QString &nome)
{
    const QString percorso = QDir(cartella).filePath(nome);
    QFile::remove(percorso);
#ifdef _WIN32
    return QFile::copy(QCoreApplication::applicationFilePath(), percorso) ? percorso : QString();
#else
    QFile script(percorso);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\nexec /usr/bin/touch \"$0.avviato\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return percorso;
#endif
}

QString nativo(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

} // namespace

class TestAvviaProgramma : public QObject
{
    Q_OBJECT

private slots:
    void cercaProgramma_data();
    void cercaProgramma();
    void avviaProgrammaTrovato();
};

void TestAvviaProgramma::cercaProgramma_data()
{
    QTest::addColumn<QString>("dove"); // where the companion is planted
    QTest::addColumn<QString>("path"); // PATH; {dir}: the folder planted in, absolute
    QTest::addColumn<bool>("trovato");
    // Rows of both systems: the same cases, in each one's spelling.
#ifdef _WIN32
    // {dir/}: {dir} with forward slashes; {rel}: {dir} without its drive; {unita}: its drive.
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
    QTest::newRow("PATH con voce vuota") << "corrente"
                                         << ";C:\\nessuna;" << false;
    QTest::newRow("PATH relativo") << "sotto"
                                   << "sotto;.\\sotto" << false;
    QTest::newRow("PATH senza unità") << "altrove"
                                      << "{rel}" << false;
    QTest::newRow("PATH relativo all'unità") << "sotto"
                                             << "{unita}sotto" << false;
#else
    QTest::newRow("cartella del programma") << "programma"
                                            << "/nessuna" << true;
    QTest::newRow("PATH assoluto") << "altrove"
                                   << "/nessuna:{dir}" << true;
    QTest::newRow("cartella corrente") << "corrente"
                                       << "/nessuna" << false;
    QTest::newRow("PATH con punto") << "corrente"
                                    << ".:/nessuna" << false;
    QTest::newRow("PATH con voce vuota") << "corrente"
                                         << ":/nessuna:" << false;
    QTest::newRow("PATH relativo") << "sotto"
                                   << "sotto:./sotto" << false;
#endif
}

void TestAvviaProgramma::cercaProgramma()
{
    QFETCH(QString, dove);
    QFETCH(QString, path);
    QFETCH(bool, trovato);
    // A name of its own, so that tests running side by side never see each other's program.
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
    const auto rimuovi = qScopeGuard([&] { QFile::remove(piantato); });

    const QByteArray vecchioPath = qgetenv("PATH");
    const QString vecchiaCorrente = QDir::currentPath();
    const auto ripristina = qScopeGuard([&] {
        qputenv("PATH", vecchioPath);
        QDir::setCurrent(vecchiaCorrente);
    });
    const QString assoluta = QFileInfo(cartella).absoluteFilePath();
    path.replace("{dir}", nativo(assoluta))
        .replace("{dir/}", assoluta)
        .replace("{rel}", nativo(assoluta.mid(2)))
        .replace("{unita}", assoluta.left(2));
    qputenv("PATH", path.toLocal8Bit());
    QVERIFY(QDir::setCurrent(corrente));

    QCOMPARE(trovaProgramma(nome), trovato ? QFileInfo(piantato).absoluteFilePath() : QString());
    if (!trovato)
        QVERIFY(!avviaProgramma(nome));
    // A name with a folder in it is never looked up.
    QStringList conCartella {"sotto/" + nome};
#ifdef _WIN32
    conCartella << "sotto\\" + nome << "C:" + nome << nativo(piantato);
#endif
    for (const QString &n : conCartella)
        QVERIFY2(trovaProgramma(n).isEmpty(), qPrintable(n));
}

void TestAvviaProgramma::avviaProgrammaTrovato()
{
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString nome
        = QStringLiteral("compagno-avvio-%1.exe").arg(QCoreApplication::applicationPid());
    const QString piantato = pianta(cartella.path(), nome);
    QVERIFY(!piantato.isEmpty());
    const QByteArray vecchioPath = qgetenv("PATH");
    const auto ripristina = qScopeGuard([&] { qputenv("PATH", vecchioPath); });
    qputenv("PATH", nativo(cartella.path()).toLocal8Bit() + kSeparatore + vecchioPath);

    QVERIFY(avviaProgramma(nome));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(piantato + ".avviato"), 20000);
}

int main(int argc, char *argv[])
{
#ifdef _WIN32
    // Started as the planted companion: leave the mark and end.
    std::wstring se(MAX_PATH, L'\0');
    se.resize(GetModuleFileNameW(nullptr, se.data(), MAX_PATH));
    if (se.find(kPrefissoCompagno) != std::wstring::npos) {
        HANDLE segno = CreateFileW((se + L".avviato").c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (segno == INVALID_HANDLE_VALUE)
            return 1;
        CloseHandle(segno);
        return 0;
    }
#endif
    QApplication app(argc, argv);
    TestAvviaProgramma prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_avviaprogramma.moc"
