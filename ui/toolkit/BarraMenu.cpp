// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarraMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>

namespace vorteno::ui {

namespace {

constexpr char kLettereMostrate[] = "vorteno-lettere-mostrate";

// The application's style, with the items' letters underlined only while the bar says so.
class StileBarra : public QProxyStyle
{
public:
    StileBarra()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    { }

    int styleHint(StyleHint suggerimento, const QStyleOption *opzione, const QWidget *widget,
                  QStyleHintReturn *ritorno) const override
    {
        if (suggerimento == SH_UnderlineShortcut)
            return widget && widget->property(kLettereMostrate).toBool();
        // A lone Alt is the bar's own (OsservaAlt), the same with every style: Qt's keeps a
        // state of its own that F10 and Escape would not share.
        if (suggerimento == SH_MenuBar_AltKeyNavigation)
            return false;
        return QProxyStyle::styleHint(suggerimento, opzione, widget, ritorno);
    }
};

QStyle *stileBarra()
{
    // Owned by the application object, so that it goes with the widgets that use it.
    static QPointer<StileBarra> stile;
    if (!stile) {
        stile = new StileBarra;
        stile->setParent(QCoreApplication::instance());
    }
    return stile;
}

bool eTastoAlt(const QKeyEvent *tasto)
{
    return tasto->key() == Qt::Key_Alt || tasto->key() == Qt::Key_AltGr;
}

} // namespace

// Watches every key for Alt: the bar underlines its letters while Alt is down, whichever widget
// has the focus, and Alt pressed and released with no other key in between enters or leaves the
// bar of the window that got it, as F10 does.
class OsservaAlt final : public QObject
{
public:
    explicit OsservaAlt(BarraMenu *barra)
        : QObject(barra)
        , m_barra(barra)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: {
            const auto *tasto = static_cast<QKeyEvent *>(evento);
            const bool premuto = evento->type() != QEvent::KeyRelease;
            if (eTastoAlt(tasto)) {
                if (evento->type() != QEvent::ShortcutOverride)
                    m_barra->impostaAlt(premuto);
                altDaSolo(oggetto, tasto, premuto);
            } else {
                if (premuto)
                    m_altSolo = false; // Alt with a letter, or another key
                if (!(tasto->modifiers() & Qt::AltModifier))
                    m_barra->impostaAlt(false); // its release went to another program
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::Shortcut:
            m_altSolo = false;
            break;
        case QEvent::ApplicationDeactivate:
            m_barra->impostaAlt(false);
            m_altSolo = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    // Each event also passes here for every parent it goes up to: the first sighting by a widget
    // counts. A key from the window system reaches the window's QWindow first, which is no
    // widget: it is let by, or it would end the lone Alt before the widgets see it.
    void altDaSolo(QObject *oggetto, const QKeyEvent *tasto, bool premuto)
    {
        if (!oggetto->isWidgetType())
            return;
        if (tasto->key() != Qt::Key_Alt) {
            m_altSolo = false;
            return;
        }
        if (premuto) {
            m_altSolo = (tasto->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
            return;
        }
        const auto *widget = qobject_cast<const QWidget *>(oggetto);
        if (m_altSolo && widget && widget->window() == m_barra->window() && m_barra->isVisible())
            m_barra->entraDaTastiera();
        m_altSolo = false;
    }

    BarraMenu *m_barra;
    bool m_altSolo = false; // Alt is down and nothing else has been pressed since
};

BarraMenu::BarraMenu(QWidget *finestra)
    : QMenuBar(finestra)
{
    setStyle(stileBarra());
    setProperty(kLettereMostrate, false);
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), finestra);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &BarraMenu::entraDaTastiera);
    new OsservaAlt(this);
}

void BarraMenu::entraDaTastiera()
{
    if (m_daTastiera) {
        esci();
        return;
    }
    QAction *prima = nullptr;
    for (QAction *a : actions()) {
        if (a->isVisible() && a->isEnabled()) {
            prima = a;
            break;
        }
    }
    if (!prima)
        return;
    m_focusPrima = QApplication::focusWidget();
    m_daTastiera = true;
    setFocus(Qt::MenuBarFocusReason);
    setActiveAction(prima);
}

void BarraMenu::esci()
{
    m_daTastiera = false;
    setActiveAction(nullptr);
    if (m_focusPrima && hasFocus())
        m_focusPrima->setFocus(Qt::MenuBarFocusReason);
    m_focusPrima = nullptr;
}

// The arrows are the bar's own; choosing and leaving give the focus back first, so that the
// chosen item's handler finds the window as it was.
void BarraMenu::keyPressEvent(QKeyEvent *evento)
{
    if (!m_daTastiera) {
        QMenuBar::keyPressEvent(evento);
        return;
    }
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        QPointer<QAction> scelta = activeAction();
        esci();
        if (scelta)
            scelta->trigger();
        return;
    }
    case Qt::Key_Escape:
        esci();
        return;
    default:
        QMenuBar::keyPressEvent(evento);
    }
}

void BarraMenu::focusOutEvent(QFocusEvent *evento)
{
    if (m_daTastiera) {
        m_daTastiera = false;
        m_focusPrima = nullptr;
    }
    QMenuBar::focusOutEvent(evento);
}

void BarraMenu::impostaAlt(bool premuto)
{
    if (premuto == m_altPremuto)
        return;
    m_altPremuto = premuto;
    setProperty(kLettereMostrate, premuto);
    update();
}

QString testoConTasto(const QString &didascalia, char tasto)
{
    if (!tasto)
        return didascalia;
    const qsizetype dove = didascalia.indexOf(QLatin1Char(tasto), 0, Qt::CaseInsensitive);
    if (dove < 0)
        return didascalia;
    QString testo = didascalia;
    testo.insert(dove, QLatin1Char('&'));
    return testo;
}

} // namespace vorteno::ui
