// SPDX-License-Identifier: GPL-3.0-or-later
// misura_avvio TITLE PROGRAM [ARGS...]
// Starts PROGRAM and measures the time until a window titled TITLE is viewable on the X display,
// then its peak resident memory a moment later; ends it and prints
//   avvio_ms=<ms> picco_kb=<kB>
// The window is found through the window manager's client list, or among the root's children
// when no window manager runs.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Orologio = std::chrono::steady_clock;

constexpr auto attesaMassima = std::chrono::seconds(30);
constexpr auto passoControllo = std::chrono::milliseconds(1);
// Time the program gets, once its window shows, to finish drawing before its memory is read.
constexpr auto assestamento = std::chrono::milliseconds(300);

// Replies from xcb are allocated with malloc and belong to the caller, so the pointer releases
// them with free instead of delete.
template<typename T> using Risposta = std::unique_ptr<T, decltype(&std::free)>;

template<typename T> Risposta<T> risposta(T *r)
{
    return Risposta<T>(r, &std::free);
}

// Passing 0 for "only if exists" makes the server create a name it does not know yet, so
// XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atomo(xcb_connection_t *c, const char *nome)
{
    auto r = risposta(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(nome)), nome), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// main fills in the connection, the root and the atoms before calling any method, and closes the
// connection itself; the struct owns nothing.
struct Display
{
    xcb_connection_t *c = nullptr;
    xcb_window_t radice = 0;
    xcb_atom_t listaClienti = 0, nomeNet = 0, utf8 = 0;

    // The length of 4096 counts 32-bit units, so at most 16384 bytes are read. A missing property
    // gives nullopt, while one stored with another type gives an empty string, because the server
    // then sends no value.
    std::optional<std::string> proprieta(xcb_window_t w, xcb_atom_t nome, xcb_atom_t tipo) const
    {
        auto r = risposta(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, nome, tipo, 0, 4096), nullptr));
        if (!r || r->type == XCB_ATOM_NONE)
            return std::nullopt;
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           std::size_t(xcb_get_property_value_length(r.get())));
    }

    // The UTF-8 title wins; the older WM_NAME is asked for only when the first is missing. A
    // window with neither gets an empty title.
    std::string titolo(xcb_window_t w) const
    {
        if (auto t = proprieta(w, nomeNet, utf8))
            return *t;
        return proprieta(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING).value_or(std::string());
    }

    // Viewable means that the window and all its ancestors are mapped, so a window inside a frame
    // that is still hidden does not count.
    bool visibile(xcb_window_t w) const
    {
        auto r = risposta(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Top-level windows: the window manager's clients, or the root's children without one.
    std::vector<xcb_window_t> finestre() const
    {
        auto r = risposta(xcb_get_property_reply(
            c, xcb_get_property(c, 0, radice, listaClienti, XCB_ATOM_WINDOW, 0, 65536), nullptr));
        // Without the property the reply has no type and the root's children are used instead. A
        // list that exists but is empty is returned as it is.
        if (r && r->type == XCB_ATOM_WINDOW) {
            auto *v = static_cast<xcb_window_t *>(xcb_get_property_value(r.get()));
            // The length is in bytes and each window id takes 4: 12 bytes give 3 windows. The ids
            // are copied into the vector before the reply is freed.
            return {v, v + xcb_get_property_value_length(r.get()) / 4};
        }
        auto t = risposta(xcb_query_tree_reply(c, xcb_query_tree(c, radice), nullptr));
        if (!t)
            return {};
        auto *v = xcb_query_tree_children(t.get());
        return {v, v + xcb_query_tree_children_length(t.get())};
    }
};

// VmHWM is the peak resident size. For "VmHWM:   51200 kB", strtol starts after the 6 characters
// of the label, skips the blanks and stops at the unit, giving 51200. Without such a line the
// result is -1.
long piccoMemoriaKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(status, riga))
        if (riga.rfind("VmHWM:", 0) == 0)
            return std::strtol(riga.c_str() + 6, nullptr, 10);
    return -1;
}

void termina(pid_t pid)
{
    kill(pid, SIGTERM);
    int stato = 0;
    waitpid(pid, &stato, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string cercato = argv[1];

    Display d;
    d.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(d.c)) {
        std::fprintf(stderr, "misura_avvio: cannot open the X display\n");
        return 2;
    }
    d.radice = xcb_setup_roots_iterator(xcb_get_setup(d.c)).data->root;
    // The atoms are resolved before the clock starts, so these round trips are not counted in the
    // launch time.
    d.listaClienti = atomo(d.c, "_NET_CLIENT_LIST");
    d.nomeNet = atomo(d.c, "_NET_WM_NAME");
    d.utf8 = atomo(d.c, "UTF8_STRING");

    // The clock starts before fork, so creating the process and loading the program are part of
    // the figure.
    const auto inizio = Orologio::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv ends with a null pointer, so argv + 2 is already a complete argument list for the
        // program.
        execvp(argv[2], argv + 2);
        std::perror("execvp");
        // _exit leaves without running the exit handlers or flushing the buffers copied from the
        // parent, which then sees a program that ended before its window.
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 2;
    }

    // Look every millisecond: a few round trips to the server, the same for every program.
    std::optional<xcb_window_t> trovata;
    std::optional<Orologio::time_point> fine;
    while (!fine) {
        if (Orologio::now() - inizio > attesaMassima) {
            std::fprintf(stderr, "misura_avvio: no window \"%s\" appeared\n", cercato.c_str());
            termina(pid);
            return 1;
        }
        int stato = 0;
        // WNOHANG returns 0 at once while the program runs. When it returns the pid, the process
        // has been reaped, so termina is not called.
        if (waitpid(pid, &stato, WNOHANG) == pid) {
            std::fprintf(stderr, "misura_avvio: the program ended before its window appeared\n");
            return 1;
        }
        // Once a window with exactly this title is found its id is kept, and later rounds ask only
        // whether it is viewable.
        if (!trovata) {
            for (xcb_window_t w : d.finestre())
                if (d.titolo(w) == cercato) {
                    trovata = w;
                    break;
                }
        }
        if (trovata && d.visibile(*trovata))
            fine = Orologio::now();
        else
            std::this_thread::sleep_for(passoControllo);
    }

    // The end time is already taken, so this pause does not lengthen the result. The memory has to
    // be read before termina, while the process still exists.
    std::this_thread::sleep_for(assestamento);
    const long picco = piccoMemoriaKb(pid);
    termina(pid);
    xcb_disconnect(d.c);

    const double ms = std::chrono::duration<double, std::milli>(*fine - inizio).count();
    std::printf("avvio_ms=%.2f picco_kb=%ld\n", ms, picco);
    return 0;
}
