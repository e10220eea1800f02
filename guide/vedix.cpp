// SPDX-License-Identifier: GPL-3.0-or-later
// vedix: the guide of Vorteno.1, opened by the start window's "?" and by F1 in any window.
#include "FrmGuida.h"
#include "IconaApplicazione.h"
#include "IstanzaUnica.h"
#include "Sezioni.h"
#include "SostituzioneFont.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reads the command line, then either answers on the terminal or shows the guide in a single
// running instance. leggi fills an Argomenti first, and help, version or an unknown option ends
// the program before QApplication exists, so those answers need no display. After that
// IstanzaUnica decides whether this process goes on. A section name goes through it to a guide
// that is already open, or straight to the FrmGuida built here.
constexpr const char *kOpzioneSezione = "--sezione";
constexpr const char *kNonRisponde
    = "La guida di Vorteno.1 è già aperta su questo schermo ma non risponde.";
constexpr const char *kSezioneSconosciuta
    = "vedix: sezione sconosciuta \"%s\": la guida si apre dalla prima.\n";
constexpr const char *kArgomentoSconosciuto = "vedix: argomento sconosciuto: \"%s\".\n";
// A printf format: its %s takes the text of nomiSezioni(), and a literal percent sign added here
// would have to be doubled.
constexpr const char *kUso
    = "Uso: vedix [--sezione NOME]\n"
      "Apre la guida di Vorteno.1; con --sezione, alla sezione NOME. Una guida\n"
      "già aperta su questo schermo passa in primo piano (alla sezione NOME, se\n"
      "indicata).\n"
      "  --sezione NOME  una di queste sezioni:\n"
      "                  %s\n"
      "  -h, --help      questo aiuto\n"
      "  -v, --version   la versione\n";

// The sections' names, wrapped under the option's column to fit a terminal.
std::string nomiSezioni()
{
    constexpr std::size_t kLarghezza = 78;
    // The blanks must match the column of %s in kUso and the 18 that riga restarts from.
    constexpr const char *kRientro = "\n                  ";
    std::string nomi;
    std::size_t riga = 18; // where the names start
    for (const vorteno::guida::Sezione &sezione : vorteno::guida::sezioni()) {
        const std::string nome = sezione.nome;
        if (!nomi.empty()) {
            nomi += ',';
            ++riga;
            // Counts the blank before the name and the comma that may follow it: with riga at 70,
            // a name of 6 letters gives 78 and stays, one of 7 gives 79 and wraps.
            if (riga + 1 + nome.size() + 1 > kLarghezza) {
                nomi += kRientro;
                riga = 18;
            } else {
                nomi += ' ';
                ++riga;
            }
        }
        nomi += nome;
        riga += nome.size();
    }
    return nomi;
}

struct Argomenti
{
    bool aiuto = false;
    bool versione = false;
    std::string sezione;
    // The first unknown option beginning with "--"; later ones are not kept.
    std::string sconosciuto;
};

// Qt's own options (-platform, -display…) are left to Qt: only ours are read here.
Argomenti leggi(int argc, char *argv[])
{
    Argomenti a;
    const std::string prefisso = std::string(kOpzioneSezione) + "=";
    // A last "--sezione" with no value after it fails both section tests and ends as an unknown
    // option, while "--sezione=" gives an empty name, the same as asking for no section.
    for (int i = 1; i < argc; ++i) {
        const std::string argomento = argv[i];
        if (argomento == "-h" || argomento == "--help")
            a.aiuto = true;
        else if (argomento == "-v" || argomento == "--version")
            a.versione = true;
        else if (argomento == kOpzioneSezione && i + 1 < argc)
            a.sezione = argv[++i];
        else if (argomento.rfind(prefisso, 0) == 0)
            a.sezione = argomento.substr(prefisso.size());
        else if (argomento.rfind("--", 0) == 0 && a.sconosciuto.empty())
            a.sconosciuto = argomento;
    }
    return a;
}

} // namespace

int main(int argc, char *argv[])
{
#if !defined(_WIN32)
    // A display that goes away fails the next write to its socket: an error that ends the run
    // through its own path (its files removed), not SIGPIPE's death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const Argomenti argomenti = leggi(argc, argv);
    if (argomenti.aiuto) {
        std::printf(kUso, nomiSezioni().c_str());
        return 0;
    }
    if (argomenti.versione) {
        std::printf("vedix (Vorteno.1) %s\n", VORTENO_VERSIONE);
        return 0;
    }
    if (!argomenti.sconosciuto.empty()) {
        std::fprintf(stderr, kArgomentoSconosciuto, argomenti.sconosciuto.c_str());
        std::fprintf(stderr, kUso, nomiSezioni().c_str());
        return 2;
    }

    // The font configuration is read while Qt sets up the rest; the window waits for it.
    vorteno::LetturaFontAnticipata letturaFont;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vedix"));
    // The same light look as the program's windows, whatever the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // A second start shows its section in the open guide and brings it to the front.
    vorteno::guida::FrmGuida *guida = nullptr;
    vorteno::ui::IstanzaUnica istanza(
        "vedix", kNonRisponde,
        [&guida](const QByteArray &sezione) {
            if (!guida)
                return;
            if (!sezione.isEmpty())
                guida->mostraSezione(QString::fromUtf8(sezione));
            guida->portaInPrimoPiano();
        },
        QByteArray::fromStdString(argomenti.sezione));
    if (istanza.giaInEsecuzione())
        return 0;

    letturaFont.attendi();
    // The icon is decoded once the window is on its way to the screen: the window manager picks
    // it up from there.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(vorteno::iconaFinestre()); });
    vorteno::guida::FrmGuida finestra;
    guida = &finestra;
    if (!argomenti.sezione.empty()
        && !finestra.mostraSezione(QString::fromStdString(argomenti.sezione)))
        std::fprintf(stderr, kSezioneSconosciuta, argomenti.sezione.c_str());
    finestra.portaInPrimoPiano();
    const int esito = app.exec();
    guida = nullptr;
    return esito;
}
