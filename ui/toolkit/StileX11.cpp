// SPDX-License-Identifier: GPL-3.0-or-later
#include "StileNativo.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vorteno::ui {

namespace {

// Null on any platform but xcb. The functions below that touch a window test this first and return
// without changing it. The connection belongs to Qt, so callers must not close it.
xcb_connection_t *connessioneX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms the hints use, asked for together (one round trip to the server, not one each) and
// kept for the connection.
enum Atomo { StatoFinestra, SenzaBarra, SenzaPager, SuggerimentiMotif, kNumeroAtomi };
constexpr const char *kNomiAtomi[kNumeroAtomi] = {
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_MOTIF_WM_HINTS",
};

// The table is filled on the first call and again only when a different connection is passed,
// because atom numbers hold for one X server.
xcb_atom_t atomo(xcb_connection_t *c, Atomo quale)
{
    static xcb_connection_t *connessione = nullptr;
    static std::array<xcb_atom_t, kNumeroAtomi> atomi {};
    if (connessione != c) {
        std::array<xcb_intern_atom_cookie_t, kNumeroAtomi> richieste {};
        for (int i = 0; i < kNumeroAtomi; ++i) {
            const char *nome = kNomiAtomi[i];
            // The 0 (only_if_exists) lets the server create a name it does not know yet, so a
            // missing reply means a failed request, not an unknown name.
            richieste[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome);
        }
        for (int i = 0; i < kNumeroAtomi; ++i) {
            xcb_intern_atom_reply_t *risposta = xcb_intern_atom_reply(c, richieste[i], nullptr);
            // A failure is stored as XCB_ATOM_NONE and stays until the connection changes; it is
            // not asked for again.
            atomi[i] = risposta ? risposta->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(risposta);
        }
        connessione = c;
    }
    return atomi[quale];
}

// _MOTIF_WM_HINTS fields. The functions are listed one by one: some window managers ignore
// the "all but these" form.
constexpr uint32_t kMwmHintsFunzioni = 1;
constexpr uint32_t kMwmHintsDecorazioni = 2;
constexpr uint32_t kMwmFunzChiudi = 32;
constexpr uint32_t kMwmDecBordo = 2;
constexpr uint32_t kMwmDecTitolo = 8;
constexpr uint32_t kMwmDecMenu = 16;

} // namespace

bool sopraSoloSeTransitoria()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Reads the window's state list, adds the two skip atoms and writes the whole list back. A second
// call finds them present and adds no duplicates.
void nascondiDallaBarra(QWidget *finestra)
{
    xcb_connection_t *c = connessioneX11();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(finestra->winId());
    const xcb_atom_t statoFinestra = atomo(c, StatoFinestra);

    // Keep what is there already (a hidden window shown again may still carry its states).
    std::vector<xcb_atom_t> stati;
    // The 64 counts 32-bit units, so up to 64 atoms are read.
    const auto cookie = xcb_get_property(c, 0, id, statoFinestra, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t *risposta = xcb_get_property_reply(c, cookie, nullptr)) {
        // A window without the property answers with format 0 and no type; the list then starts
        // empty.
        if (risposta->format == 32 && risposta->type == XCB_ATOM_ATOM) {
            const auto *letti = static_cast<const xcb_atom_t *>(xcb_get_property_value(risposta));
            // The length is in bytes: 12 bytes are 3 atoms. The copy must be made before the reply
            // is freed.
            stati.assign(letti, letti + xcb_get_property_value_length(risposta) / 4);
        }
        std::free(risposta);
    }
    for (const Atomo quale : {SenzaBarra, SenzaPager}) {
        const xcb_atom_t a = atomo(c, quale);
        if (std::find(stati.begin(), stati.end(), a) == stati.end())
            stati.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, statoFinestra, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(stati.size()), stati.data());
    // xcb only queues requests; without a flush this one could wait in the buffer.
    xcb_flush(c);
}

void bloccaFinestra(QWidget *finestra, bool soloChiusura)
{
    xcb_connection_t *c = connessioneX11();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(finestra->winId());
    // Closing stays allowed, so that a close from outside still reaches the program.
    const uint32_t funzioni = kMwmFunzChiudi;
    // With soloChiusura this is 2 | 8 | 16 = 26: border, title and menu. Otherwise 0 asks for no
    // decorations.
    const uint32_t decorazioni = soloChiusura ? kMwmDecBordo | kMwmDecTitolo | kMwmDecMenu : 0;
    // Order fixed by the hint: flags, functions, decorations, input mode, status. The flags are 1
    // | 2 = 3, so the last two fields are not in force.
    const std::array<uint32_t, 5> suggerimenti
        = {kMwmHintsFunzioni | kMwmHintsDecorazioni, funzioni, decorazioni, 0, 0};
    const xcb_atom_t motif = atomo(c, SuggerimentiMotif);
    // This property uses its own name as its type, hence motif twice.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, suggerimenti.size(),
                        suggerimenti.data());
    xcb_flush(c);
}

// True means the requests were sent, not that the server confirmed them; false means the
// background was left as it was.
bool fondoDalServer(QWidget *finestra, const QColor &colore)
{
    xcb_connection_t *c = connessioneX11();
    if (!c)
        return false;
    const auto id = static_cast<xcb_window_t>(finestra->winId());

    // The pixel value of the colour in the window's own colormap, whatever its visual.
    xcb_get_window_attributes_reply_t *attributi
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributi)
        return false;
    const xcb_colormap_t mappa = attributi->colormap;
    std::free(attributi);
    if (mappa == XCB_COLORMAP_NONE)
        return false;
    // Spreads 8 bits over 16 so that full stays full: 255 becomes 65535, 128 becomes 32896.
    const auto canale = [](int v) { return static_cast<uint16_t>(v * 0x101); };
    xcb_alloc_color_reply_t *colorato
        = xcb_alloc_color_reply(c,
                                xcb_alloc_color(c, mappa, canale(colore.red()),
                                                canale(colore.green()), canale(colore.blue())),
                                nullptr);
    if (!colorato)
        return false;
    const uint32_t pixel = colorato->pixel;
    std::free(colorato);

    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXEL, &pixel);
    // A new background pixel alone repaints nothing. Zero width and height reach to the window's
    // far edges, and the first 0 asks for no expose events.
    xcb_clear_area(c, 0, id, 0, 0, 0, 0); // already on screen: fill it now
    xcb_flush(c);
    return true;
}

} // namespace vorteno::ui
