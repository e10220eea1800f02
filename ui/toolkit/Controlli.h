// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace vorteno::ui {

// A command button that reports when it receives the input focus, by mouse or keyboard.
// A click on a button without the focus reports the focus first, then the click.
class PulsanteComando : public QPushButton
{
public:
    using QPushButton::QPushButton;

    std::function<void()> alFocus;

protected:
    void focusInEvent(QFocusEvent *evento) override;
    // The focus as a broad dark ring just inside the edge, seen at a glance on any colour of
    // button (the style's own is a thin line that the yellow swallows).
    void paintEvent(QPaintEvent *evento) override;
};

// An option button whose caption wraps onto more lines when it is wider than the button,
// and which reacts to a click anywhere on it.
class PulsanteOpzione : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool hitButton(const QPoint &punto) const override;
};

// A drop-down list that takes no typed text and always keeps one entry selected once filled.
class ElencoDiscesa : public QComboBox
{
public:
    explicit ElencoDiscesa(QWidget *genitore = nullptr);

    void AddItem(const QString &voce);
    QString List(int posizione) const;
    QString Text() const;
    // Selects the entry with exactly this text; any other text leaves the selection alone.
    void SetText(const QString &testo);
    int ListIndex() const;
};

} // namespace vorteno::ui
