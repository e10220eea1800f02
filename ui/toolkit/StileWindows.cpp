// SPDX-License-Identifier: GPL-3.0-or-later
// The window styles on Windows that Qt's window flags do not give.
#include "StileNativo.h"

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace vorteno::ui {

namespace {

// Marks a window that may not be moved or sized; the mark goes with the window.
constexpr wchar_t kBloccata[] = L"Vorteno.1 bloccata";

// A marked window's title bar answers the system's hit test as plain window area, so that no
// drag of it moves the window; the keyboard's Move and Size (WM_SYSCOMMAND) stop here too.
// A press in a marked window that may be activated makes it the foreground window: the system
// activates a clicked window only when the window's thread does not hold it as active already,
// and wine can leave that thread's record out of step with the foreground (after another
// program's window was minimised, the desktop took the foreground): the click then changed
// nothing, and the keys went elsewhere.
class FiltroSpostamenti final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &tipo, void *messaggio, qintptr *risultato) override
    {
        if (tipo != "windows_generic_MSG")
            return false;
        const MSG *m = static_cast<const MSG *>(messaggio);
        if (!GetPropW(m->hwnd, kBloccata))
            return false;
        if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN) {
            if (GetForegroundWindow() != m->hwnd
                && !(GetWindowLongPtrW(m->hwnd, GWL_EXSTYLE) & WS_EX_NOACTIVATE))
                SetForegroundWindow(m->hwnd);
            return false;
        }
        if (m->message == WM_NCHITTEST) {
            const LRESULT dove = DefWindowProcW(m->hwnd, m->message, m->wParam, m->lParam);
            if (dove != HTCAPTION)
                return false;
            *risultato = HTCLIENT;
            return true;
        }
        const WPARAM comando = m->wParam & 0xFFF0;
        if (m->message != WM_SYSCOMMAND || (comando != SC_MOVE && comando != SC_SIZE))
            return false;
        *risultato = 0;
        return true;
    }
};

void filtraSpostamenti()
{
    static FiltroSpostamenti *filtro = nullptr;
    if (!filtro && qGuiApp) {
        filtro = new FiltroSpostamenti;
        qGuiApp->installNativeEventFilter(filtro);
    }
}

HWND finestraNativa(QWidget *finestra)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(finestra->winId());
}

// Styles changed on an existing window take effect once its frame is recomputed.
void applicaStili(HWND h)
{
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
                     | SWP_NOOWNERZORDER);
}

} // namespace

bool sopraSoloSeTransitoria()
{
    // The styles below keep the backdrop at the bottom; an owned window would lose its taskbar
    // button.
    return false;
}

void nascondiDallaBarra(QWidget *finestra)
{
    HWND h = finestraNativa(finestra);
    if (!h)
        return;
    // A tool window gets no taskbar button; an owned or app window would.
    LONG_PTR esteso = GetWindowLongPtrW(h, GWL_EXSTYLE);
    esteso = (esteso | WS_EX_TOOLWINDOW) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW);
    // Qt only shows such a window without activating it; a click must not activate it either.
    if (finestra->windowFlags() & Qt::WindowDoesNotAcceptFocus)
        esteso |= WS_EX_NOACTIVATE;
    SetWindowLongPtrW(h, GWL_EXSTYLE, esteso);
    applicaStili(h);
}

void bloccaFinestra(QWidget *finestra, bool soloChiusura)
{
    HWND h = finestraNativa(finestra);
    if (!h)
        return;
    LONG_PTR stile = GetWindowLongPtrW(h, GWL_STYLE);
    stile &= ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (soloChiusura)
        stile |= WS_CAPTION | WS_SYSMENU;
    SetWindowLongPtrW(h, GWL_STYLE, stile);
    // The window menu keeps only "Close", so that a close from outside still reaches the program.
    if (HMENU menu = GetSystemMenu(h, FALSE)) {
        for (UINT comando : {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
            DeleteMenu(menu, comando, MF_BYCOMMAND);
    }
    SetPropW(h, kBloccata, reinterpret_cast<HANDLE>(1));
    filtraSpostamenti();
    applicaStili(h);
}

bool fondoDalServer(QWidget *, const QColor &)
{
    // No window server to fill the window: Qt paints it.
    return false;
}

} // namespace vorteno::ui
