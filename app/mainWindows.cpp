// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry on Windows. A GUI program has no console to write to: --help and --version
// answer in a message box.
#include "GestoreFinestre.h"
#include "IconaApplicazione.h"
#include "IstanzaUnica.h"
#include "RigaComando.h"
#include "TraduzioniQt.h"
#include "frmSfondo.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>

namespace {

constexpr const char *kTitolo = "Vorteno.1";

int risposta(const QString &testo)
{
    QMessageBox::information(nullptr, QString::fromUtf8(kTitolo), testo);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's GDI font engine draws the small Arial captions of the buttons without their capital
    // I's and spaces under wine; DirectWrite draws every glyph. A user's own choice still holds.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorteno"));
    vorteno::ui::caricaTraduzioniQt(); // qtbase_it.qm beside the program
    if (vorteno::chiesto(argc, argv, "-h", "--help"))
        return risposta(QString::fromUtf8(vorteno::kUso));
    if (vorteno::chiesto(argc, argv, "-v", "--version"))
        return risposta(QStringLiteral("Vorteno.1 " VORTENO_VERSIONE));

    QApplication::setWindowIcon(vorteno::iconaFinestre());
    // The windows are drawn in colours of their own: the same light look as on Linux.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());

    // A second start only brings the running program's current window to the front.
    vorteno::ui::IstanzaUnica istanza(
        "vorteno", vorteno::kMessaggioNonRisponde,
        [](const QByteArray &) { vorteno::ui::GestoreFinestre::istanza().portaInPrimoPiano(); });
    if (istanza.giaInEsecuzione())
        return 0;

    vorteno::frmSfondo::istanza().Load();
    const int esito = vorteno::ui::GestoreFinestre::istanza().caricate().empty() ? 0 : app.exec();
    vorteno::ui::GestoreFinestre::istanza().rilasciaTutte();
    return esito;
}
