// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestoreFinestre.h"
#include "IconaApplicazione.h"
#include "IstanzaUnica.h"
#include "RigaComando.h"
#include "SostituzioneFont.h"
#include "TraduzioniQt.h"
#include "frmSfondo.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The window system the program is told to use, by its "-platform" argument or by Qt's
// variable; empty when neither says.
std::string piattaformaIndicata(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
}

// A connection of its own costs milliseconds of the start: tried only where the answer decides
// between X and Wayland.
bool schermoX11Raggiungibile()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true; // and if it cannot be reached, Qt says so (one line of ours, below)
    xcb_connection_t *prova = xcb_connect(nullptr, nullptr);
    const bool raggiunto = xcb_connection_has_error(prova) == 0;
    xcb_disconnect(prova);
    return raggiunto;
}

struct SceltaPiattaforma
{
    std::string piattaforma; // what Qt is to be given; empty: Qt's own choice
    std::string mancanza;    // a line for the user when there is no display at all
};

// An X display, where one is reachable, also inside a Wayland session (through XWayland): the
// window manager honours there the hints that keep the backdrop below and the start window
// off the taskbar. Wayland only when there is no X display.
SceltaPiattaforma sceltaPiattaforma(int argc, char *argv[])
{
    if (const std::string indicata = piattaformaIndicata(argc, argv); !indicata.empty())
        return {};
    if (schermoX11Raggiungibile())
        return {"xcb", {}};
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return {{},
            "Vorteno.1: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non impostati); "
            "avviare il programma da una sessione grafica."};
}

// Once the windows are up, Qt's English line about a display that went away (the X server
// stopped, xkill, a compositor that died), after which Qt ends the program with status 1,
// becomes one line of ours. Every other message goes out as before.
struct MessaggiSchermo
{
    static inline QtMessageHandler precedente = nullptr;
    static inline std::string piattaforma;

    static void ricevi(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
    {
        if (testo.startsWith(QLatin1String("The X11 connection broke"))
            || testo.startsWith(QLatin1String("The Wayland connection"))) {
            static bool detto = false;
            if (!std::exchange(detto, true)) {
                if (piattaforma == "xcb")
                    std::fprintf(stderr,
                                 "Vorteno.1: il collegamento con lo schermo DISPLAY=%s si è "
                                 "interrotto; il programma termina.\n",
                                 qgetenv("DISPLAY").constData());
                else
                    std::fprintf(stderr,
                                 "Vorteno.1: il collegamento con il sistema grafico \"%s\" si "
                                 "è interrotto; il programma termina.\n",
                                 piattaforma.c_str());
                std::fflush(stderr);
            }
            return;
        }
        if (precedente)
            precedente(tipo, contesto, testo);
    }
};

// While the application object is being made, Qt's messages are held back: a window system
// that cannot be started ends in Qt with an abort and a page of advice, which becomes one line
// of ours and status 1. Once it is made, what was held back goes out as usual.
struct MessaggiAvvio
{
    static inline QtMessageHandler precedente = nullptr;
    static inline std::vector<std::pair<QtMsgType, QString>> trattenuti;
    static inline std::string piattaforma;

    static void ricevi(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
    {
        if (tipo != QtFatalMsg) {
            trattenuti.emplace_back(tipo, testo);
            return;
        }
        (void)contesto;
        if (piattaforma == "xcb")
            std::fprintf(stderr,
                         "Vorteno.1: impossibile raggiungere lo schermo DISPLAY=%s; avviare il "
                         "programma da una sessione grafica.\n",
                         qgetenv("DISPLAY").constData());
        else
            std::fprintf(stderr,
                         "Vorteno.1: impossibile aprire le finestre con il sistema grafico "
                         "\"%s\"; avviare il programma da una sessione grafica.\n",
                         piattaforma.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    explicit MessaggiAvvio(std::string nomePiattaforma)
    {
        piattaforma = std::move(nomePiattaforma);
        precedente = qInstallMessageHandler(ricevi);
    }

    ~MessaggiAvvio()
    {
        MessaggiSchermo::piattaforma = QGuiApplication::platformName().toStdString();
        MessaggiSchermo::precedente = precedente;
        qInstallMessageHandler(MessaggiSchermo::ricevi);
        for (const auto &[tipo, testo] : std::exchange(trattenuti, {})) {
            switch (tipo) {
            case QtDebugMsg:
                qDebug("%s", qPrintable(testo));
                break;
            case QtInfoMsg:
                qInfo("%s", qPrintable(testo));
                break;
            case QtWarningMsg:
            case QtCriticalMsg:
            case QtFatalMsg:
                qWarning("%s", qPrintable(testo));
                break;
            }
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // A display that goes away fails the next write to its socket: that must come back as an
    // error that ends the run through its own path (files removed, the message said), not as
    // SIGPIPE's death.
    std::signal(SIGPIPE, SIG_IGN);
    if (vorteno::chiesto(argc, argv, "-h", "--help")) {
        std::fputs(vorteno::kUso, stdout);
        return 0;
    }
    if (vorteno::chiesto(argc, argv, "-v", "--version")) {
        std::printf("Vorteno.1 %s\n", VORTENO_VERSIONE);
        return 0;
    }

    const SceltaPiattaforma scelta = sceltaPiattaforma(argc, argv);
    if (!scelta.mancanza.empty()) {
        std::fprintf(stderr, "%s\n", scelta.mancanza.c_str());
        return 1;
    }
    // The font configuration is read while Qt sets up the rest; the windows wait for it.
    vorteno::LetturaFontAnticipata letturaFont;
    // Given to Qt as an argument, not through the environment, so that programs started from
    // here choose for themselves.
    std::vector<char *> argomenti(argv, argv + argc);
    std::string opzionePiattaforma = "-platform";
    std::string piattaforma = scelta.piattaforma;
    if (!piattaforma.empty()) {
        argomenti.push_back(opzionePiattaforma.data());
        argomenti.push_back(piattaforma.data());
    }
    argomenti.push_back(nullptr);
    int numeroArgomenti = int(argomenti.size()) - 1;

    std::string nomeMostrato = piattaformaIndicata(numeroArgomenti, argomenti.data());
    if (nomeMostrato.empty())
        nomeMostrato = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland";
    std::optional<MessaggiAvvio> messaggi(std::in_place, nomeMostrato);
    QApplication app(numeroArgomenti, argomenti.data());
    messaggi.reset();

    QApplication::setApplicationName(QStringLiteral("vorteno"));
    // The desktop entry's id: the windows are matched with their menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORTENO_ID_DESKTOP));
    // The windows are drawn in colours of their own: keep a light, predictable look whatever
    // the desktop's style or dark theme would give.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    vorteno::ui::caricaTraduzioniQt();

    // A second start only brings the running program's current window to the front.
    vorteno::ui::IstanzaUnica istanza(
        "vorteno", vorteno::kMessaggioNonRisponde,
        [](const QByteArray &) { vorteno::ui::GestoreFinestre::istanza().portaInPrimoPiano(); });
    if (istanza.giaInEsecuzione())
        return 0;

    letturaFont.attendi();
    vorteno::frmSfondo::istanza().Load();
    // The icon is decoded once the windows are on their way to the screen: the window manager
    // picks it up from there.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(vorteno::iconaFinestre()); });
    const int esito = vorteno::ui::GestoreFinestre::istanza().caricate().empty() ? 0 : app.exec();
    // The last window's widgets were left for the event loop to delete; anything still loaded
    // goes now, while the application object is alive.
    vorteno::ui::GestoreFinestre::istanza().rilasciaTutte();
    return esito;
}
