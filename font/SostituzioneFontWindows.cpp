// SPDX-License-Identifier: GPL-3.0-or-later
// Windows carries the families the windows and the sheet were designed with; where one is only a
// bitmap face ("MS Sans Serif"), its outline counterpart stands in, as on Linux.
#include "SostituzioneFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace vorteno {

namespace {

constexpr struct
{
    const char *progetto;
    const char *equivalente;
} kEquivalenze[] = {
    {"MS Sans Serif", "Arial"},
};

} // namespace

std::optional<std::string> sostitutoMetrico(const std::string &nome,
                                            const FamigliaInstallata &installata)
{
    if (installata(nome))
        return nome;
    for (const auto &e : kEquivalenze) {
        if (nome == e.progetto && installata(e.equivalente))
            return std::string(e.equivalente);
    }
    return std::string();
}

std::optional<std::string> sostitutoMetrico(const std::string &nome)
{
    if (!qGuiApp)
        return std::nullopt; // the font database needs the GUI application
    return sostitutoMetrico(nome, famigliaInstallata);
}

bool famigliaInstallata(const std::string &famiglia)
{
    const QString f = QString::fromStdString(famiglia);
    return QFontDatabase::families().contains(f) && QFontDatabase::isSmoothlyScalable(f);
}

// Windows has no font configuration to read ahead: the system's font list is there already.
LetturaFontAnticipata::LetturaFontAnticipata() = default;

LetturaFontAnticipata::~LetturaFontAnticipata() = default;

void LetturaFontAnticipata::attendi() { }

} // namespace vorteno
