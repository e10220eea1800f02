// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace vorteno::ui {

struct FontProgetto;

// The installed font that stands for a font the windows were designed with, at its size.
QFont fontInstallato(const FontProgetto &f);
// The installed family that stands for a design family (the family itself when installed, the
// design name when nothing stands for it and fontconfig's own matching is left to choose).
QString famigliaEquivalente(const char *famiglia);

} // namespace vorteno::ui
