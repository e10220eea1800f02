// SPDX-License-Identifier: GPL-3.0-or-later
#include "AttesaStampa.h"

#include "AttesaServer.h"
#include "GestoreFinestre.h"
#include "MsgBox.h"
#include "SeguiLavoro.h"
#include "StampaScheda.h"
#include "Twip.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace vorteno::ui {

namespace {

// A print that ends within these times looks exactly like one that never waited.
constexpr int kRitardoCursoreMs = 250;
constexpr int kRitardoRiquadroMs = 1000;

constexpr const char *kTestoAttesa = "Stampa in corso…";
constexpr const char *kTestoAnnulla = "Annulla";
constexpr int kMargineRiquadro = 240;    // twips
constexpr int kLarghezzaRiquadro = 4500; // twips

// The one slot shared by impostaRitiroEsito(), which fills it, and the failed-print handler, which
// calls it. It is empty until set.
std::function<void()> &ritiroEsito()
{
    static std::function<void()> ritira;
    return ritira;
}

// Types missing from this list, such as paint and timer events, go through, so the windows still
// redraw during the wait. Shortcuts are listed beside the keys because Qt delivers them as events
// of their own.
bool inputUtente(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Its lifetime is the wait. The constructor blocks input to the windows and starts two timers; the
// first changes the cursor, the second opens a box with a cancel button; the destructor undoes
// whichever of these took place. It runs on events, so the caller has to keep the event loop
// turning while it waits.
class AttesaStampa final : public QObject, public IndicatoreAttesa
{
public:
    explicit AttesaStampa(std::function<void()> annulla)
        : m_annulla(std::move(annulla))
    {
        // Installed on the application, the filter sees an event before the object it is meant
        // for, whichever window that belongs to.
        qApp->installEventFilter(this);
        m_cursore.setSingleShot(true);
        m_riquadro.setSingleShot(true);
        connect(&m_cursore, &QTimer::timeout, this, [this] {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_cursoreOccupato = true;
        });
        connect(&m_riquadro, &QTimer::timeout, this, [this] { mostraRiquadro(); });
        // Both timers count from here: the cursor changes at 250 ms and the box follows 750 ms
        // later, at 1000.
        m_cursore.start(kRitardoCursoreMs);
        m_riquadro.start(kRitardoRiquadroMs);
    }

    ~AttesaStampa() override
    {
        qApp->removeEventFilter(this);
        // Qt keeps override cursors on a stack. Restoring without having set one would remove a
        // cursor that other code had put there.
        if (m_cursoreOccupato)
            QGuiApplication::restoreOverrideCursor();
        delete m_box; // the wait is over, whatever became of its owner
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        // Spontaneous means that the close comes from the window system. A close() made by the
        // program itself is let through.
        const bool chiusura = tipo == QEvent::Close && evento->spontaneous();
        if (!inputUtente(tipo) && !chiusura)
            return false;
        if (nelRiquadro(oggetto)) {
            // Closing the box is asking to stop, like its button.
            if (chiusura) {
                // The close is turned into a request to cancel and then swallowed, so it does not
                // shut the box; the destructor removes it when the wait ends.
                annulla();
                return true;
            }
            return false;
        }
        return true; // the windows wait for the print
    }

private:
    bool nelRiquadro(QObject *oggetto) const
    {
        // Until the box appears, input belongs to no permitted window, so in the first second it
        // is dropped everywhere.
        if (!m_box)
            return false;
        if (auto *w = qobject_cast<QWidget *>(oggetto))
            return w == m_box || m_box->isAncestorOf(w);
        // Qt passes an input event to the native window first and then to the widget inside it,
        // and the filter sees both. Recognising just the widgets would stop clicks on the button
        // one step too early.
        if (auto *finestra = qobject_cast<QWindow *>(oggetto))
            return finestra == m_box->windowHandle();
        return false;
    }

    void mostraRiquadro()
    {
        // The active window becomes the parent, so the box stays above it and is destroyed with
        // it. That is why m_box and m_pulsante are QPointers, which then turn null.
        m_box = new QDialog(GestoreFinestre::istanza().widgetAttivo(),
                            Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        m_box->setWindowTitle(QString::fromUtf8(kTitoloMessaggi));
        auto *colonna = new QVBoxLayout(m_box);
        const int margine = twipInPixel(kMargineRiquadro);
        colonna->setContentsMargins(margine, margine, margine, margine);
        colonna->setSpacing(margine);
        auto *testo = new QLabel(QString::fromUtf8(kTestoAttesa), m_box);
        testo->setAlignment(Qt::AlignCenter);
        testo->setMinimumWidth(twipInPixel(kLarghezzaRiquadro));
        colonna->addWidget(testo);
        m_pulsante = new QPushButton(QString::fromUtf8(kTestoAnnulla), m_box);
        m_pulsante->setAutoDefault(true);
        colonna->addWidget(m_pulsante, 0, Qt::AlignCenter);
        connect(m_pulsante, &QPushButton::clicked, this, [this] { annulla(); });
        // Nothing to resize or maximise: the window manager then draws a plain frame.
        m_box->setFixedSize(m_box->sizeHint());
        // Shown without being modal: show() returns at once and the wait goes on, while
        // eventFilter() keeps the other windows from taking input.
        m_box->show();
        m_box->raise();
        m_box->activateWindow();
        // With the focus here, Space or Enter cancels without the mouse.
        m_pulsante->setFocus();
    }

    void annulla()
    {
        // Greyed before the request goes out, so that a second click does not repeat it while the
        // print is still stopping.
        if (m_pulsante)
            m_pulsante->setEnabled(false);
        m_annulla();
    }

    std::function<void()> m_annulla;
    QTimer m_cursore;
    QTimer m_riquadro;
    bool m_cursoreOccupato = false;
    QPointer<QDialog> m_box;
    QPointer<QPushButton> m_pulsante;
};

} // namespace

void impostaRitiroEsito(std::function<void()> ritira)
{
    ritiroEsito() = std::move(ritira);
}

void collegaStampa()
{
    // Later calls return at once, so the handlers below are installed a single time.
    static bool collegata = false;
    if (collegata)
        return;
    collegata = true;
    // Called for a wait, it builds a new indicator that belongs to the caller; destroying it ends
    // the blocking of the windows.
    impostaIndicatoreAttesa([](std::function<void()> annulla) -> std::unique_ptr<IndicatoreAttesa> {
        return std::make_unique<AttesaStampa>(std::move(annulla));
    });
    impostaAvvisoLavoroFallito([](const LavoroFallito &f) {
        // What told the print done takes it back before the message.
        if (ritiroEsito())
            ritiroEsito()();
        // The flag picks the text: a job that may still come out is reported as ForseInUscita, the
        // others as ProblemaStampa, with the reason given in both cases.
        MsgBox(QString::fromStdString(messaggioFinestra(
            f.forseInUscita ? EsitoStampa::ForseInUscita : EsitoStampa::ProblemaStampa, f.motivo)));
    });
}

} // namespace vorteno::ui
