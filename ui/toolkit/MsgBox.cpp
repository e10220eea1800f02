#include "MsgBox.h"

#include "GestoreFinestre.h"

#include <QMessageBox>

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
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitoloMessaggi), testo, QMessageBox::Ok,
                    GestoreFinestre::istanza().widgetAttivo());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void intercettaMessaggi(std::function<void(const QString &)> destinatario)
{
    destinatarioMessaggi() = std::move(destinatario);
}

} // namespace vorteno::ui
