// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace vorteno {

// The application icon, in the sizes made at build time from its vector source.
QIcon iconaApplicazione();

// The application icon in the sizes that title bars, taskbars and window switchers draw.
// Qt decodes every size of a window's icon and sends it to the window system for each window,
// so the large ones would slow every window's first showing; larger views of the program
// take the icon installed in the desktop's theme.
QIcon iconaFinestre();

} // namespace vorteno
