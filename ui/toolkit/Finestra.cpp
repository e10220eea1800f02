// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finestra.h"

#include "Accessibilita.h"
#include "Collocazione.h"
#include "Controlli.h"
#include "CostruttoreControlli.h"
#include "GestoreFinestre.h"
#include "Guida.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtGlobal>

namespace vorteno::ui {

// The top-level widget of a loaded window. Every close that does not come from the program
// itself (the close box, the window manager, the end of the session) arrives here.
class WidgetFinestra : public QWidget
{
public:
    // Created without a parent, so no other widget deletes it: the Finestra does, in rilascia() or
    // distruggi().
    WidgetFinestra(Finestra &finestra, Qt::WindowFlags flags)
        : QWidget(nullptr, flags)
        , m_finestra(finestra)
    { }

protected:
    bool event(QEvent *evento) override
    {
        // Qt handles the event first, so the position and activation are up to date when the
        // window is centred.
        const bool gestito = QWidget::event(evento);
        // The frame is known once the window manager has put the window on screen.
        if (evento->type() == QEvent::Move || evento->type() == QEvent::WindowActivate) {
            // A widget already detached lives on until its deferred deletion, and by then the
            // window may have been loaded again with a new one. Only the current widget may act on
            // the window.
            if (m_finestra.widget() == this)
                m_finestra.centraConCornice();
        }
        return gestito;
    }

    void closeEvent(QCloseEvent *evento) override
    {
        // Never refused; the window goes through its own unload.
        evento->accept();
        // Does nothing when the program is already taking this widget down, since
        // staccaControlli() has reset the pointer by then.
        if (m_finestra.widget() == this)
            m_finestra.chiusaDallEsterno();
    }

private:
    Finestra &m_finestra;
};

namespace {

// The events each kind of control raises; a window raises every event but Click and Change.
bool sollevaEvento(TipoControllo tipo, Evento evento)
{
    // Mirrors the signals that creaControllo() connects for each kind. An event added there must
    // be added here too, or Load() stops the program when a window handles it.
    switch (tipo) {
    case TipoControllo::Pulsante:
        return evento == Evento::Click || evento == Evento::GotFocus;
    case TipoControllo::Opzione:
    case TipoControllo::Casella:
        return evento == Evento::Click;
    case TipoControllo::Elenco:
        return evento == Evento::Change;
    case TipoControllo::Lista:
        return evento == Evento::Change || evento == Evento::AfterLabelEdit;
    case TipoControllo::Testo:
        return evento == Evento::Change;
    case TipoControllo::Campo:
        return evento == Evento::Change || evento == Evento::LostFocus
            || evento == Evento::EnterKey;
    case TipoControllo::Etichetta:
    case TipoControllo::Cornice:
    case TipoControllo::Immagine:
        return false;
    }
    return false;
}

const char *nomeEvento(Evento evento)
{
    switch (evento) {
    case Evento::Load:
        return "Load";
    case Evento::GotFocus:
        return "GotFocus";
    case Evento::Deactivate:
        return "Deactivate";
    case Evento::QueryUnload:
        return "QueryUnload";
    case Evento::Unload:
        return "Unload";
    case Evento::Click:
        return "Click";
    case Evento::Change:
        return "Change";
    case Evento::LostFocus:
        return "LostFocus";
    case Evento::EnterKey:
        return "EnterKey";
    case Evento::AfterLabelEdit:
        return "AfterLabelEdit";
    }
    return "?";
}

} // namespace

// Builds no widget; that waits for Load(). Handlers can therefore be registered before any control
// exists.
Finestra::Finestra(const DescrizioneFinestra &descrizione)
    : m_descrizione(descrizione)
{
    installaAccessibilita();
}

// The window objects are statics: their destructors run at process exit, also when Qt ends the
// process with exit() because the display went away, and by then Qt's thread data is gone.
// What is still loaded then is released by GestoreFinestre::rilasciaTutte() at the end of the
// run, or left to the process exit.
Finestra::~Finestra() = default;

// Frees the window without raising QueryUnload or Unload. The widget is deleted at once, not
// deferred as in distruggi(), so this must not be called from a handler of one of its own
// controls.
void Finestra::rilascia()
{
    if (m_widget)
        delete staccaControlli();
    m_caricata = false;
}

void Finestra::gestisci(Evento evento, std::function<void()> gestore)
{
    // The empty name stands for the window itself; lancia() looks up the window's events under the
    // same key.
    gestisci(std::string_view {}, evento, std::move(gestore));
}

void Finestra::gestisci(std::string_view controllo, Evento evento, std::function<void()> gestore)
{
    // Drops the index, for handlers that need not know which element of a control array raised the
    // event.
    gestisci(controllo, evento, [gestore = std::move(gestore)](int) { gestore(); });
}

void Finestra::gestisci(std::string_view controllo, Evento evento, std::function<void(int)> gestore)
{
    // One handler for each pair of name and event: registering again replaces the former. Handlers
    // are not removed by an unload, so they serve the next load too.
    m_gestori[{controllo, evento}] = std::move(gestore);
}

void Finestra::lancia(std::string_view controllo, Evento evento, int indice)
{
    // An event without a handler is simply ignored. The index is not part of the key: all elements
    // of a control array share one handler, which receives the index.
    if (const auto it = m_gestori.find({controllo, evento}); it != m_gestori.end())
        it->second(indice);
}

bool Finestra::visibile() const
{
    return m_widget && m_widget->isVisible();
}

bool Finestra::abilitata() const
{
    return m_widget && m_widget->isEnabled();
}

// Compares the registered handlers with the description alone, so it works before any widget is
// built. Gives one line for each handler that could never run, such as "F.B_Click: ..." for window
// F and control B.
QStringList Finestra::gestoriSenzaControllo() const
{
    QStringList difetti;
    for (const auto &[chiave, gestore] : m_gestori) {
        const auto &[nome, evento] = chiave;
        // The name is converted by its length, because a string_view need not end with a null
        // character.
        const QString gestito = QStringLiteral("%1.%2_%3")
                                    .arg(QString::fromUtf8(m_descrizione.nome),
                                         QString::fromUtf8(nome.data(), qsizetype(nome.size())),
                                         QString::fromUtf8(nomeEvento(evento)));
        if (nome.empty()) {
            if (evento == Evento::Click || evento == Evento::Change || evento == Evento::LostFocus
                || evento == Evento::EnterKey || evento == Evento::AfterLabelEdit)
                difetti << gestito
                        + QStringLiteral(": una finestra non ha l'evento %1")
                              .arg(QString::fromUtf8(nomeEvento(evento)));
            continue;
        }
        bool trovato = false;
        bool sollevato = false;
        for (const DescrizioneControllo &c : m_descrizione.controlli) {
            if (nome == c.nome) {
                trovato = true;
                sollevato = sollevaEvento(c.tipo, evento);
                // The first row of that name decides, which relies on the elements of a control
                // array being of one kind.
                break;
            }
        }
        // Looked up after the controls, so for a name found in both tables the menu item decides.
        for (const VoceMenu &v : m_descrizione.menu) {
            if (nome == v.nome) {
                trovato = true;
                sollevato = evento == Evento::Click;
            }
        }
        if (!trovato)
            difetti << gestito + QStringLiteral(": il controllo non esiste nella descrizione");
        else if (!sollevato)
            difetti << gestito + QStringLiteral(": il controllo non solleva questo evento");
    }
    return difetti;
}

void Finestra::Load()
{
    // Loading twice neither rebuilds the controls nor raises Load again.
    if (m_caricata)
        return;
    // Checked before anything is built: a mistyped name or an impossible event ends the program at
    // the first load instead of leaving a handler silently unused.
    if (const QStringList difetti = gestoriSenzaControllo(); !difetti.isEmpty())
        qFatal("Gestori senza controllo:\n%s", qPrintable(difetti.join(QLatin1Char('\n'))));
    costruisci();
    // Set before the Load event: a handler that calls Show() must not build the window again, and
    // one that calls Unload() must find it loaded.
    m_caricata = true;
    m_giaComparsa = false;
    GestoreFinestre::istanza().caricata(this);
    lancia({}, Evento::Load);
}

void Finestra::Show()
{
    // The handlers of QueryUnload and Unload may ask for the window, but its controls are about to
    // go.
    if (m_scaricamento)
        return;
    Load();
    if (!m_caricata || m_scaricamento)
        return; // its Load asked for it to go
    if (!m_widget->isVisible()) {
        // Load() resets the flag, so a window is placed afresh after each load, while Hide()
        // followed by Show() keeps its position and focus.
        if (!m_giaComparsa)
            primaComparsa();
        preparaComparsa(m_widget, m_descrizione, GestoreFinestre::istanza().widgetSfondo());
        m_widget->show(); // a window being mapped comes up in front
    } else {
        m_widget->raise();
    }
    // The backdrop never becomes the active window, nor does a disabled one.
    if (prendeFocus(m_descrizione.stile) && m_widget->isEnabled()) {
        m_widget->activateWindow();
        // Show makes the window the active one now, whether or not the window system
        // confirms it later.
        GestoreFinestre::istanza().attivata(this);
    }
}

void Finestra::Hide()
{
    // The controls and their contents stay; only unloading drops them.
    if (m_widget)
        m_widget->hide();
}

void Finestra::Unload()
{
    // A handler that calls Unload() again, or a close arriving meanwhile, ends here, so the two
    // events are raised once for each unload.
    if (!m_caricata || m_scaricamento)
        return;
    m_scaricamento = true;
    // Both events come while the controls still exist, so handlers can read them. Handlers return
    // nothing, so they cannot stop the unload.
    lancia({}, Evento::QueryUnload);
    lancia({}, Evento::Unload);
    distruggi();
    m_scaricamento = false;
    // Still true during the two events, so that a Load() from their handlers does nothing.
    m_caricata = false;
    // Told last, with the flags already reset: a Load() that followed from here would start from a
    // clean state.
    GestoreFinestre::istanza().scaricata(this);
}

void Finestra::SetEnabled(bool abilitata)
{
    // Not remembered for a window that is not loaded; the next load starts enabled.
    if (m_widget)
        m_widget->setEnabled(abilitata);
}

void Finestra::chiusaDallEsterno()
{
    // Takes the same path as an unload by the program. The deletion is deferred, so the widget
    // outlives the closeEvent it is still running.
    Unload();
}

void Finestra::costruisci()
{
    const DescrizioneFinestra &d = m_descrizione;
    auto *finestra = new WidgetFinestra(*this, flagsFinestra(d.stile));
    segnaFinestraAccessibile(finestra);
    m_widget = finestra;
    // The context of the controls' signal connections and the parent of the text fields' focus
    // filters. Deleting it cuts them all at once, while the controls are still alive.
    m_collegamenti = new QObject;
    finestra->setObjectName(QString::fromUtf8(d.nome));
    finestra->setWindowTitle(QString::fromUtf8(d.didascalia));
    finestra->setAccessibleName(d.nomeAccessibile ? QString::fromUtf8(d.nomeAccessibile)
                                                  : QString::fromUtf8(d.didascalia).trimmed());
    riempiSfondo(finestra, d.sfondo);
    // The builder reports name, index, event; lancia() takes the event before the index.
    ControlliCostruiti costruiti = costruisciControlli(
        finestra, d, m_collegamenti, [this](std::string_view controllo, int indice, Evento evento) {
            lancia(controllo, evento, indice);
        });
    m_controlli = std::move(costruiti.controlli);
    m_voci = std::move(costruiti.voci);
    m_ordineFocus = std::move(costruiti.ordineFocus);
    collegaGuida(finestra, [this] { return sezioneGuida(); });
}

// Leaves the window without controls and hands its old top-level widget to the caller, who must
// delete it.
QWidget *Finestra::staccaControlli()
{
    QWidget *w = m_widget;
    // Nothing of the old controls may reach a handler again.
    delete m_collegamenti;
    m_collegamenti = nullptr;
    // alFocus is a plain function, not a connection, so deleting the context object does not
    // silence it.
    for (const auto &[chiave, controllo] : m_controlli) {
        if (auto *pulsante = dynamic_cast<PulsanteComando *>(controllo))
            pulsante->alFocus = nullptr;
    }
    m_controlli.clear();
    m_voci.clear();
    m_ordineFocus.clear();
    // From here visibile() and abilitata() answer false, and late events of the old widget are
    // ignored.
    m_widget = nullptr;
    return w;
}

void Finestra::distruggi()
{
    // Detached before hiding, so that the focus changes hiding may cause reach no handler.
    QWidget *w = staccaControlli();
    w->hide();
    // Usually we are inside a handler of one of these controls: delete once it has returned.
    w->deleteLater();
}

void Finestra::primaComparsa()
{
    m_giaComparsa = true;
    // True for the fixed-border style only: its frame is not known until the window is on screen,
    // so centraConCornice() finishes the job.
    m_daCentrare = collocaPrimaVolta(m_widget, m_descrizione.stile);

    // The first control of the focus order that can take it; in an option group, the
    // selected option.
    for (QWidget *w : m_ordineFocus) {
        // The window is not shown yet, so isVisible() would be false for every control;
        // isVisibleTo() asks whether it will appear with the window.
        if (!w->isVisibleTo(m_widget) || !w->isEnabled())
            continue;
        if (auto *opzione = qobject_cast<QRadioButton *>(w); opzione && !opzione->isChecked()) {
            // The options of a group are direct children of one parent. With A, B and C in the
            // focus order and C selected, the loop stops at A and the focus goes to C; with none
            // selected it stays on A.
            const auto fratelli = opzione->parentWidget()->findChildren<QRadioButton *>(
                QString(), Qt::FindDirectChildrenOnly);
            for (QRadioButton *altra : fratelli) {
                if (altra->isChecked())
                    w = altra;
            }
        }
        w->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void Finestra::centraConCornice()
{
    // A false answer leaves the flag set, and the next move or activation tries again; after one
    // success the window is not centred again until another load. The ui:: is needed because this
    // method hides the function of the same name.
    if (m_daCentrare && m_widget->isVisible() && ui::centraConCornice(m_widget))
        m_daCentrare = false;
}

// Index 0 is a single control, 1 and up an element of a control array. Gives nullptr for an
// unknown name or an unloaded window. The pointer holds only until the unload, so fetch it again
// after another load.
QWidget *Finestra::controllo(std::string_view nome, int indice) const
{
    const auto it = m_controlli.find({nome, indice});
    return it == m_controlli.end() ? nullptr : it->second;
}

QLabel *Finestra::etichetta(std::string_view nome, int indice) const
{
    // Null for a control of another kind too, as in the accessors below. A picture is also a
    // QLabel, so it is found here as well.
    return qobject_cast<QLabel *>(controllo(nome, indice));
}

PulsanteComando *Finestra::pulsante(std::string_view nome, int indice) const
{
    // PulsanteComando declares no Q_OBJECT, so qobject_cast cannot tell it from a QPushButton.
    return dynamic_cast<PulsanteComando *>(controllo(nome, indice));
}

QRadioButton *Finestra::opzione(std::string_view nome, int indice) const
{
    return qobject_cast<QRadioButton *>(controllo(nome, indice));
}

QGroupBox *Finestra::cornice(std::string_view nome, int indice) const
{
    return qobject_cast<QGroupBox *>(controllo(nome, indice));
}

ElencoDiscesa *Finestra::elenco(std::string_view nome, int indice) const
{
    // A dynamic_cast for the same reason as in pulsante().
    return dynamic_cast<ElencoDiscesa *>(controllo(nome, indice));
}

QLineEdit *Finestra::campo(std::string_view nome, int indice) const
{
    return qobject_cast<QLineEdit *>(controllo(nome, indice));
}

QPlainTextEdit *Finestra::testo(std::string_view nome, int indice) const
{
    return qobject_cast<QPlainTextEdit *>(controllo(nome, indice));
}

QCheckBox *Finestra::casella(std::string_view nome, int indice) const
{
    return qobject_cast<QCheckBox *>(controllo(nome, indice));
}

QListWidget *Finestra::lista(std::string_view nome, int indice) const
{
    return qobject_cast<QListWidget *>(controllo(nome, indice));
}

QAction *Finestra::voceMenu(std::string_view nome) const
{
    // Menu items have a map of their own, without indices; it is empty while the window is not
    // loaded.
    const auto it = m_voci.find(nome);
    return it == m_voci.end() ? nullptr : it->second;
}

} // namespace vorteno::ui
