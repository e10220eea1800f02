#include "MsgBox.h"

#include "GestoreFinestre.h"

#include <QMessageBox>
#include <QPointer>

namespace vorteno::ui {

namespace {

std::function<void(const QString &)> &destinatarioMessaggi()
{
    static std::function<void(const QString &)> destinatario;
    return destinatario;
}

} // namespace

void MsgBox(const QString &testo)
{
    if (const auto &destinatario = destinatarioMessaggi()) {
        destinatario(testo);
        return;
    }
    const QPointer<QWidget> proprietario = GestoreFinestre::istanza().widgetAttivo();
    {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitoloMessaggi), testo,
                        QMessageBox::Ok, proprietario);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    // Not every window system hands the activation back to the owner by itself.
    if (proprietario && proprietario->isVisible())
        proprietario->activateWindow();
}

void intercettaMessaggi(std::function<void(const QString &)> destinatario)
{
    destinatarioMessaggi() = std::move(destinatario);
}

} // namespace vorteno::ui
