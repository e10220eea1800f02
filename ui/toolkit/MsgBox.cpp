// SPDX-License-Identifier: GPL-3.0-or-later
#include "MsgBox.h"

#include "GestoreFinestre.h"
#include "Twip.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace vorteno::ui {

namespace {

// A short message such as " File mancante" would give a box too narrow for its own title.
constexpr int kLarghezzaMinima = 4500; // twips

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
        if (auto *griglia = qobject_cast<QGridLayout *>(box.layout())) {
            griglia->addItem(new QSpacerItem(twipInPixel(kLarghezzaMinima), 0, QSizePolicy::Minimum,
                                             QSizePolicy::Fixed),
                             griglia->rowCount(), 0, 1, griglia->columnCount());
        }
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
