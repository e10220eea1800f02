// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;
class QWidget;

namespace vorteno::ui {

// Draws a command button or a drop-down list flat in its palette's Button colour instead of
// the style's gradient, which would show other colours than the window's table gives. The
// style's border, focus frame and pressed look stay.
void coloraPiatto(QWidget *controllo);

} // namespace vorteno::ui
