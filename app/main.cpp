#include "GestoreFinestre.h"
#include "IconaApplicazione.h"
#include "frmSfondo.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

// Qt aborts with a core dump when it finds no display; say it plainly instead.
bool schermoDisponibile()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *prova = xcb_connect(nullptr, nullptr);
    const bool raggiunto = xcb_connection_has_error(prova) == 0;
    xcb_disconnect(prova);
    return raggiunto;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!schermoDisponibile()) {
        std::fputs("Vorteno.1: nessuno schermo disponibile (DISPLAY non raggiungibile); "
                   "avviare il programma da una sessione grafica.\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorteno"));
    QApplication::setWindowIcon(vorteno::iconaApplicazione());
    QApplication::setQuitOnLastWindowClosed(false);

    vorteno::frmSfondo::istanza().Load();
    const int esito = vorteno::ui::GestoreFinestre::istanza().caricate().empty() ? 0 : app.exec();
    // The last window's widgets were left for the event loop to delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return esito;
}
