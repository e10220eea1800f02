// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Descrizione.h"

#include <QStringList>

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QObject;
class QRadioButton;
class QWidget;

namespace vorteno::ui {

class ElencoDiscesa;
class GestoreFinestre;
class PulsanteComando;

// One window of the program. The object lives for the whole run; loading builds its controls
// from its description and unloading destroys them, while the fields of the derived window
// keep their values from one load to the next.
class Finestra
{
public:
    explicit Finestra(const DescrizioneFinestra &descrizione);
    virtual ~Finestra();
    Finestra(const Finestra &) = delete;
    Finestra &operator=(const Finestra &) = delete;

    const DescrizioneFinestra &descrizione() const { return m_descrizione; }
    // The guide's section that F1 opens now: the description's, unless the window's choices
    // call for another.
    virtual const char *sezioneGuida() const { return m_descrizione.guida; }

    // Builds the controls and runs Load; nothing when already loaded. A handler set for a
    // control, menu item or event that the description does not have stops the program with
    // a message saying which (a misspelt name would otherwise never be called).
    void Load();
    // Loads first when needed, then makes the window visible and active. Always modeless.
    void Show();
    // Invisible, still loaded.
    void Hide();
    // QueryUnload, Unload, then the controls go. A request for a window that is not loaded or
    // is already unloading adds nothing.
    void Unload();
    // A disabled window takes no input, by mouse or keyboard.
    void SetEnabled(bool abilitata);

    bool caricata() const { return m_caricata; }
    bool inScaricamento() const { return m_scaricamento; }
    bool visibile() const;
    bool abilitata() const;

    // The top-level widget and the controls, while the window is loaded (nullptr otherwise).
    QWidget *widget() const { return m_widget; }
    // An element of a control array by its index, any other control by index 0.
    QWidget *controllo(std::string_view nome, int indice = 0) const;
    QLabel *etichetta(std::string_view nome, int indice = 0) const;
    PulsanteComando *pulsante(std::string_view nome, int indice = 0) const;
    QRadioButton *opzione(std::string_view nome, int indice = 0) const;
    QGroupBox *cornice(std::string_view nome, int indice = 0) const;
    ElencoDiscesa *elenco(std::string_view nome, int indice = 0) const;
    QLineEdit *campo(std::string_view nome, int indice = 0) const;
    QPlainTextEdit *testo(std::string_view nome, int indice = 0) const;
    QCheckBox *casella(std::string_view nome, int indice = 0) const;
    QListWidget *lista(std::string_view nome, int indice = 0) const;
    QAction *voceMenu(std::string_view nome) const;

    // The handlers that name no control or menu item of the description, or an event that
    // theirs does not raise: one line each, empty when all are sound.
    QStringList gestoriSenzaControllo() const;

protected:
    // Handlers, set once by the derived window: one for an event of the window itself, or of
    // the named control or menu item.
    void gestisci(Evento evento, std::function<void()> gestore);
    void gestisci(std::string_view controllo, Evento evento, std::function<void()> gestore);
    // One handler for every element of a control array: it receives the element's index (0 for
    // a control that is not in an array).
    void gestisci(std::string_view controllo, Evento evento, std::function<void(int)> gestore);

private:
    friend class GestoreFinestre;
    friend class WidgetFinestra;

    void lancia(std::string_view controllo, Evento evento, int indice = 0);
    void costruisci();
    QWidget *staccaControlli();
    void distruggi();
    void primaComparsa();
    void centraConCornice();
    void chiusaDallEsterno();
    // Deletes the controls now, without any event: the run is over.
    void rilascia();

    const DescrizioneFinestra &m_descrizione;
    std::map<std::pair<std::string_view, Evento>, std::function<void(int)>> m_gestori;

    bool m_caricata = false;
    bool m_scaricamento = false;
    bool m_giaComparsa = false; // shown at least once since the last load
    bool m_daCentrare = false;  // centred before the window manager had added its frame
    QWidget *m_widget = nullptr;
    QObject *m_collegamenti = nullptr; // context of this load's signal connections
    std::map<std::pair<std::string_view, int>, QWidget *> m_controlli;
    std::map<std::string_view, QAction *> m_voci;
    std::vector<QWidget *> m_ordineFocus;
};

} // namespace vorteno::ui
