// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

namespace vorteno::ui {

// The program's guide, installed beside it, found by bare name as any launched program is.
#if defined(Q_OS_WIN)
inline constexpr const char *kProgrammaGuida = "vedix.exe";
#else
inline constexpr const char *kProgrammaGuida = "vedix";
#endif
// `vedix --sezione NOME` opens the guide at that section.
inline constexpr const char *kOpzioneSezione = "--sezione";
inline constexpr const char *kMessaggioFileMancante = " File mancante";

// Starts the guide, at the named section (nullptr: at its start, with no argument at all).
// When it cannot be started, the message box says " File mancante". False then.
bool apriGuida(const char *sezione);

// F1 anywhere in the window opens the guide at the section `sezione` gives when it is pressed.
void collegaGuida(QWidget *finestra, std::function<const char *()> sezione);

} // namespace vorteno::ui
