// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guida.h"

#include "AvviaProgramma.h"
#include "MsgBox.h"

#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

namespace vorteno::ui {

bool apriGuida(const char *sezione)
{
    QStringList argomenti;
    // Option and name go as two separate entries: "stampa" gives `--sezione`, `stampa`. Only a
    // null pointer leaves the list empty; an empty name still adds both.
    if (sezione)
        argomenti << QString::fromUtf8(kOpzioneSezione) << QString::fromUtf8(sezione);
    if (avviaProgramma(QString::fromUtf8(kProgrammaGuida), argomenti))
        return true;
    MsgBox(QString::fromUtf8(kMessaggioFileMancante));
    return false;
}

void collegaGuida(QWidget *finestra, std::function<const char *()> sezione)
{
    // The window's own shortcut: a disabled window (the backdrop) takes none.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), finestra);
    f1->setContext(Qt::WindowShortcut);
    // The stored callback runs at each press, so the section can change between presses. The
    // shortcut, a child of the window, is destroyed with it. The result can be ignored because
    // apriGuida has already reported a failure.
    QObject::connect(f1, &QShortcut::activated, finestra,
                     [sezione = std::move(sezione)] { apriGuida(sezione()); });
}

} // namespace vorteno::ui
