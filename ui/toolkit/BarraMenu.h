// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>
#include <QPointer>

namespace vorteno::ui {

// A window's menu bar that a keyboard reaches: F10, or Alt pressed and released alone, enters it
// on its first item (the arrows move, Enter or Space chooses, Escape, F10 or a lone Alt leaves,
// and the focus goes back where it was), Alt with an item's letter chooses that item, and the
// letters are underlined only while Alt is held.
class BarraMenu final : public QMenuBar
{
public:
    explicit BarraMenu(QWidget *finestra);

    // Whether the items' letters are underlined now.
    bool lettereMostrate() const { return m_altPremuto; }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    friend class OsservaAlt;
    void entraDaTastiera();
    void esci();
    void impostaAlt(bool premuto);

    bool m_altPremuto = false;
    bool m_daTastiera = false; // entered by F10 or a lone Alt
    QPointer<QWidget> m_focusPrima;
};

// The text of a menu item whose letter `tasto` (0 for none) is its Alt shortcut: "&" goes before
// the first occurrence of that letter in the caption, in either case.
QString testoConTasto(const QString &didascalia, char tasto);

} // namespace vorteno::ui
