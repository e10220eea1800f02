// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collocazione.h"

#include "StileNativo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vorteno::ui {

namespace {

// The frame that the window manager put around the last framed window: the next one is
// placed with it in mind, so that it does not have to move once shown.
QMargins s_ultimaCornice;

} // namespace

Qt::WindowFlags flagsFinestra(StileFinestra stile)
{
    switch (stile) {
    case StileFinestra::Sfondo:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
            | Qt::WindowDoesNotAcceptFocus;
    case StileFinestra::SenzaBordo:
        return Qt::Window | Qt::FramelessWindowHint;
    case StileFinestra::BordoFisso:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    }
    return Qt::Window;
}

bool prendeFocus(StileFinestra stile)
{
    return stile != StileFinestra::Sfondo;
}

bool collocaPrimaVolta(QWidget *finestra, StileFinestra stile)
{
    QScreen *schermo = QGuiApplication::primaryScreen();
    if (stile == StileFinestra::Sfondo) {
        if (schermo)
            finestra->setGeometry(schermo->geometry());
        return false;
    }
    finestra->adjustSize();
    const bool daCentrare = stile == StileFinestra::BordoFisso;
    if (schermo) {
        // move() places a window by its frame.
        const QMargins cornice = daCentrare ? s_ultimaCornice : QMargins();
        QRect r(QPoint(), finestra->size().grownBy(cornice));
        r.moveCenter(schermo->availableGeometry().center());
        finestra->move(r.topLeft());
    }
    return daCentrare;
}

bool centraConCornice(QWidget *finestra)
{
    const QWindow *nativa = finestra->windowHandle();
    const QMargins cornice = nativa ? nativa->frameMargins() : QMargins();
    if (cornice.isNull())
        return false; // not framed yet, or never (offscreen)
    s_ultimaCornice = cornice;
    if (QScreen *schermo = finestra->screen()) {
        QRect r(QPoint(), finestra->size().grownBy(cornice));
        r.moveCenter(schermo->availableGeometry().center());
        if (r.topLeft() != finestra->frameGeometry().topLeft())
            finestra->move(r.topLeft());
    }
    return true;
}

void preparaComparsa(QWidget *finestra, const DescrizioneFinestra &d, QWidget *sfondo)
{
    finestra->winId();
    if (sopraSoloSeTransitoria() && sfondo && sfondo != finestra && sfondo->windowHandle())
        finestra->windowHandle()->setTransientParent(sfondo->windowHandle());
    switch (d.stile) {
    case StileFinestra::Sfondo:
        nascondiDallaBarra(finestra);
        bloccaFinestra(finestra, false);
        // A plain full-screen surface: when the window system fills it, Qt need neither paint
        // it nor keep a screen-sized buffer for it.
        if (d.sfondo.valido() && d.controlli.empty()) {
            const Colore c = d.sfondo;
            finestra->setUpdatesEnabled(!fondoDalServer(finestra, QColor(c.r, c.g, c.b)));
        }
        break;
    case StileFinestra::SenzaBordo:
        nascondiDallaBarra(finestra);
        bloccaFinestra(finestra, false);
        break;
    case StileFinestra::BordoFisso:
        bloccaFinestra(finestra, true);
        break;
    }
}

} // namespace vorteno::ui
