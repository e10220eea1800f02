// SPDX-License-Identifier: GPL-3.0-or-later
#include "GestoreFinestre.h"
#include "IconaApplicazione.h"
#include "frmSfondo.h"

#include <QApplication>
#include <QStyle>

#include <xcb/xcb.h>

#include <cstdio>
#include <string>

namespace {

// Qt aborts with a core dump when it finds no display; say it in one line instead.
// Empty when a display can be reached (or Qt was told explicitly which platform to use).
std::string mancanzaSchermo()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "Vorteno.1: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY non impostati); "
               "avviare il programma da una sessione grafica.";
    xcb_connection_t *prova = xcb_connect(nullptr, nullptr);
    const bool raggiunto = xcb_connection_has_error(prova) == 0;
    xcb_disconnect(prova);
    if (raggiunto)
        return {};
    return "Vorteno.1: impossibile raggiungere lo schermo DISPLAY=" + display.toStdString()
        + "; avviare il programma da una sessione grafica.";
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::string mancanza = mancanzaSchermo(); !mancanza.empty()) {
        std::fprintf(stderr, "%s\n", mancanza.c_str());
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorteno"));
    QApplication::setWindowIcon(vorteno::iconaFinestre());
    // The windows are drawn in colours of their own: keep a light, predictable look whatever
    // the desktop's style or dark theme would give.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);

    vorteno::frmSfondo::istanza().Load();
    const int esito = vorteno::ui::GestoreFinestre::istanza().caricate().empty() ? 0 : app.exec();
    // The last window's widgets were left for the event loop to delete; anything still loaded
    // goes now, while the application object is alive.
    vorteno::ui::GestoreFinestre::istanza().rilasciaTutte();
    return esito;
}
