// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests under wine see of the windows: a console program that lists the visible
// top-level windows with their caption, client area and styles. (Clicks go through the X server,
// as a user's do.)
//
//   sonda finestre            one line per window, top of the stacking order first:
//                             caption|x y w h (client area, screen pixels)|flags
//   sonda attiva              the caption of the active window
//   sonda processi NOME.exe   how many processes of that name run (in this wine prefix)
//   sonda termina NOME.exe    ends every process of that name (a test's state set afresh)
//   sonda risponde TITOLO     whether the window's thread answers a message within 5 s (yes or
//                             no): a program that hangs, or one in a loop of its own
//   sonda input               the tick of the last keyboard or mouse input the system took, so
//                             that a test knows when a click or a key has arrived
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring &testo)
{
    if (testo.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), s.data(), n,
                        nullptr, nullptr);
    return s;
}

std::wstring titolo(HWND h)
{
    std::wstring t(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    t.resize(static_cast<std::size_t>(GetWindowTextW(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

bool haSpostamento(HWND h)
{
    HMENU menu = GetSystemMenu(h, FALSE);
    if (!menu)
        return false;
    MENUITEMINFOW voce = {};
    voce.cbSize = sizeof voce;
    voce.fMask = MIIM_STATE;
    return GetMenuItemInfoW(menu, SC_MOVE, FALSE, &voce) && !(voce.fState & MFS_DISABLED);
}

BOOL CALLBACK elenca(HWND h, LPARAM)
{
    if (!IsWindowVisible(h))
        return TRUE;
    RECT r;
    GetClientRect(h, &r);
    POINT origine = {0, 0};
    ClientToScreen(h, &origine);
    const LONG_PTR stile = GetWindowLongPtrW(h, GWL_STYLE);
    const LONG_PTR esteso = GetWindowLongPtrW(h, GWL_EXSTYLE);
    std::string flag;
    const auto segna = [&](bool si, const char *nome) {
        if (si)
            flag += flag.empty() ? nome : std::string(" ") + nome;
    };
    segna(esteso & WS_EX_TOOLWINDOW, "strumento");
    segna(esteso & WS_EX_APPWINDOW, "applicazione");
    segna(esteso & WS_EX_NOACTIVATE, "nonattivabile");
    segna(esteso & WS_EX_TOPMOST, "sopra");
    segna((stile & WS_CAPTION) == WS_CAPTION, "titolo");
    segna(stile & WS_THICKFRAME, "ridimensionabile");
    segna(stile & WS_MINIMIZEBOX, "riducibile");
    segna(stile & WS_MAXIMIZEBOX, "ingrandibile");
    segna(!IsWindowEnabled(h), "disabilitata");
    segna(haSpostamento(h), "spostabile");
    segna(GetWindow(h, GW_OWNER) != nullptr, "posseduta");
    segna(IsIconic(h), "ridotta");
    segna(IsZoomed(h), "ingrandita");
    std::printf("%s|%ld %ld %ld %ld|%s\n", utf8(titolo(h)).c_str(), origine.x, origine.y,
                r.right - r.left, r.bottom - r.top, flag.c_str());
    return TRUE;
}

// processi NAME [end]: how many processes of that name run; with end, each is ended first.
int processi(const std::string &nome, bool termina = false)
{
    HANDLE istantanea = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (istantanea == INVALID_HANDLE_VALUE)
        return -1;
    int n = 0;
    PROCESSENTRY32W voce = {};
    voce.dwSize = sizeof voce;
    for (BOOL c = Process32FirstW(istantanea, &voce); c; c = Process32NextW(istantanea, &voce)) {
        if (_stricmp(utf8(voce.szExeFile).c_str(), nome.c_str()) != 0)
            continue;
        ++n;
        if (!termina)
            continue;
        if (HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, voce.th32ProcessID)) {
            TerminateProcess(p, 1);
            WaitForSingleObject(p, 10000);
            CloseHandle(p);
        }
    }
    CloseHandle(istantanea);
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string comando = argc > 1 ? argv[1] : "";
    if (comando == "finestre" && argc == 2) {
        EnumWindows(elenca, 0); // top of the stacking order first
    } else if (comando == "attiva" && argc == 2) {
        HWND h = GetForegroundWindow();
        std::printf("%s\n", h ? utf8(titolo(h)).c_str() : "");
    } else if (comando == "processi" && argc == 3) {
        std::printf("%d\n", processi(argv[2]));
    } else if (comando == "termina" && argc == 3) {
        std::printf("%d\n", processi(argv[2], true));
    } else if (comando == "risponde" && argc == 3) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, argv[2], -1, nullptr, 0);
        std::wstring cercato(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, argv[2], -1, cercato.data(), n);
        cercato.resize(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
        HWND h = FindWindowW(nullptr, cercato.c_str());
        if (!h)
            return 1;
        DWORD_PTR r = 0;
        std::printf("%s\n",
                    SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &r) ? "si"
                                                                                      : "no");
    } else if (comando == "input" && argc == 2) {
        LASTINPUTINFO ultimo = {};
        ultimo.cbSize = sizeof ultimo;
        if (!GetLastInputInfo(&ultimo))
            return 1;
        std::printf("%lu\n", ultimo.dwTime);
    } else {
        std::fprintf(stderr,
                     "uso: sonda finestre | attiva | processi NOME | termina NOME | risponde "
                     "TITOLO | input\n");
        return 2;
    }
    std::fflush(stdout);
    return 0;
}
