// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QWidget;
class QWindow;

namespace vorteno::ui {

class Finestra;

// Knows which windows are loaded and which of them is active. It raises Deactivate only when
// another window of the program becomes active (message boxes, menus, list pop-ups and other
// programs do not count), and it ends the run once no window is loaded.
class GestoreFinestre : public QObject
{
    Q_OBJECT

public:
    static GestoreFinestre &istanza();

    const std::vector<Finestra *> &caricate() const { return m_caricate; }
    // The window made active last, while it is loaded; nullptr otherwise.
    Finestra *attiva() const { return m_attiva; }
    // Its top-level widget, when it is visible: the owner of a message box.
    QWidget *widgetAttivo() const;
    // The top-level widget of the loaded full-screen backdrop, if any.
    QWidget *widgetSfondo() const;

    // Shows the current window again in front of the others, restored if minimised, with the
    // focus: the active one, or else the last loaded window that can take the focus.
    void portaInPrimoPiano();

    // The run is over: the controls of every window still loaded go now, with no event, while
    // Qt can still destroy them.
    void rilasciaTutte();

    // Ends the program where it stands: no QueryUnload or Unload of any window runs.
    [[noreturn]] static void terminaSubito(int codice);

signals:
    // The last loaded window has gone: the run ends now.
    void esecuzioneFinita();

private:
    explicit GestoreFinestre(QObject *genitore);

    friend class Finestra;
    void caricata(Finestra *finestra);
    void scaricata(Finestra *finestra);
    void attivata(Finestra *finestra);
    void focusCambiato(QWindow *finestraConFocus);

    std::vector<Finestra *> m_caricate;
    Finestra *m_attiva = nullptr;
};

} // namespace vorteno::ui
