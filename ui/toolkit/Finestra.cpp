// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finestra.h"

#include "Controlli.h"
#include "GestoreFinestre.h"
#include "Misure.h"
#include "StileX11.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace vorteno::ui {

// The top-level widget of a loaded window. Every close that does not come from the program
// itself (the close box, the window manager, the end of the session) arrives here.
class WidgetFinestra : public QWidget
{
public:
    WidgetFinestra(Finestra &finestra, Qt::WindowFlags flags)
        : QWidget(nullptr, flags)
        , m_finestra(finestra)
    { }

protected:
    bool event(QEvent *evento) override
    {
        const bool gestito = QWidget::event(evento);
        // The frame is known once the window manager has put the window on screen.
        if (evento->type() == QEvent::Move || evento->type() == QEvent::WindowActivate) {
            if (m_finestra.widget() == this)
                m_finestra.centraConCornice();
        }
        return gestito;
    }

    void closeEvent(QCloseEvent *evento) override
    {
        // Never refused; the window goes through its own unload.
        evento->accept();
        if (m_finestra.widget() == this)
            m_finestra.chiusaDallEsterno();
    }

private:
    Finestra &m_finestra;
};

namespace {

QString testo(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void colora(QWidget *w, QPalette::ColorRole ruolo, Colore c)
{
    if (!c.valido())
        return;
    QPalette p = w->palette();
    p.setColor(ruolo, QColor(c.r, c.g, c.b));
    w->setPalette(p);
}

void riempi(QWidget *w, Colore sfondo)
{
    if (!sfondo.valido())
        return;
    colora(w, QPalette::Window, sfondo);
    w->setBackgroundRole(QPalette::Window); // buttons fill with Button otherwise
    w->setAutoFillBackground(true);
}

Qt::WindowFlags flagsPer(StileFinestra stile)
{
    switch (stile) {
    case StileFinestra::Sfondo:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
            | Qt::WindowDoesNotAcceptFocus;
    case StileFinestra::SenzaBordo:
        return Qt::Window | Qt::FramelessWindowHint;
    case StileFinestra::BordoFisso:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    }
    return Qt::Window;
}

// The frame that the window manager put around the last framed window: the next one is
// placed with it in mind, so that it does not have to move once shown.
QMargins s_ultimaCornice;

bool accettaFocus(StileFinestra stile)
{
    return stile != StileFinestra::Sfondo;
}

} // namespace

Finestra::Finestra(const DescrizioneFinestra &descrizione)
    : m_descrizione(descrizione)
{ }

Finestra::~Finestra()
{
    // Windows are unloaded before the application object goes; a widget left over past it
    // cannot be destroyed safely any more.
    if (m_widget && QCoreApplication::instance()) {
        delete m_collegamenti;
        delete m_widget;
    }
}

void Finestra::gestisci(Evento evento, std::function<void()> gestore)
{
    m_gestori[{std::string_view {}, evento}] = std::move(gestore);
}

void Finestra::gestisci(std::string_view controllo, Evento evento, std::function<void()> gestore)
{
    m_gestori[{controllo, evento}] = std::move(gestore);
}

void Finestra::lancia(std::string_view controllo, Evento evento)
{
    if (const auto it = m_gestori.find({controllo, evento}); it != m_gestori.end())
        it->second();
}

bool Finestra::visibile() const
{
    return m_widget && m_widget->isVisible();
}

bool Finestra::abilitata() const
{
    return m_widget && m_widget->isEnabled();
}

void Finestra::Load()
{
    if (m_caricata)
        return;
    costruisci();
    m_caricata = true;
    m_giaComparsa = false;
    GestoreFinestre::istanza().caricata(this);
    lancia({}, Evento::Load);
}

void Finestra::Show()
{
    if (m_scaricamento)
        return;
    Load();
    if (!m_caricata || m_scaricamento)
        return; // its Load asked for it to go
    if (!m_widget->isVisible()) {
        if (!m_giaComparsa)
            primaComparsa();
        preparaComparsa();
        m_widget->show(); // a window being mapped comes up in front
    } else {
        m_widget->raise();
    }
    if (accettaFocus(m_descrizione.stile) && m_widget->isEnabled()) {
        m_widget->activateWindow();
        // Show makes the window the active one now, whether or not the window system
        // confirms it later.
        GestoreFinestre::istanza().attivata(this);
    }
}

void Finestra::Hide()
{
    if (m_widget)
        m_widget->hide();
}

void Finestra::Unload()
{
    if (!m_caricata || m_scaricamento)
        return;
    m_scaricamento = true;
    lancia({}, Evento::QueryUnload);
    lancia({}, Evento::Unload);
    distruggi();
    m_scaricamento = false;
    m_caricata = false;
    GestoreFinestre::istanza().scaricata(this);
}

void Finestra::SetEnabled(bool abilitata)
{
    if (m_widget)
        m_widget->setEnabled(abilitata);
}

void Finestra::chiusaDallEsterno()
{
    Unload();
}

void Finestra::costruisci()
{
    const DescrizioneFinestra &d = m_descrizione;
    auto *finestra = new WidgetFinestra(*this, flagsPer(d.stile));
    m_widget = finestra;
    m_collegamenti = new QObject;
    finestra->setObjectName(testo(d.nome));
    finestra->setWindowTitle(testo(d.didascalia));
    riempi(finestra, d.sfondo);

    QWidget *area = finestra;
    if (d.stile != StileFinestra::Sfondo) {
        auto *impaginazione = new QVBoxLayout(finestra);
        impaginazione->setContentsMargins(0, 0, 0, 0);
        impaginazione->setSpacing(0);
        impaginazione->setSizeConstraint(QLayout::SetFixedSize);
        if (!d.menu.empty()) {
            auto *barra = new QMenuBar(finestra);
            for (const VoceMenu &voce : d.menu) {
                QAction *azione = barra->addAction(testo(voce.didascalia));
                const std::string_view nome = voce.nome;
                QObject::connect(azione, &QAction::triggered, m_collegamenti,
                                 [this, nome] { lancia(nome, Evento::Click); });
                m_voci[nome] = azione;
            }
            impaginazione->setMenuBar(barra);
        }
        area = new QWidget(finestra);
        area->setFixedSize(twipInPixel(d.larghezza), twipInPixel(d.altezza));
        impaginazione->addWidget(area);
    }

    for (const DescrizioneControllo &c : d.controlli) {
        QWidget *genitore = c.genitore ? controllo(c.genitore) : area;
        Q_ASSERT_X(genitore, c.nome, "a frame must come before the controls inside it");
        QWidget *w = creaControllo(c, genitore ? genitore : area);
        m_controlli[{std::string_view(c.nome), c.indice}] = w;
    }

    // Only the listed controls take the focus, in the listed order.
    for (const auto &[chiave, w] : m_controlli)
        w->setFocusPolicy(Qt::NoFocus);
    QWidget *precedente = nullptr;
    for (const char *nome : d.ordineFocus) {
        QWidget *w = controllo(nome);
        if (!w)
            continue;
        w->setFocusPolicy(Qt::StrongFocus);
        if (precedente)
            QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
}

QWidget *Finestra::creaControllo(const DescrizioneControllo &c, QWidget *genitore)
{
    QWidget *w = nullptr;
    const std::string_view nome = c.nome;
    switch (c.tipo) {
    case TipoControllo::Etichetta: {
        auto *etichetta = new QLabel(testo(c.didascalia), genitore);
        etichetta->setTextFormat(Qt::PlainText);
        etichetta->setWordWrap(true);
        etichetta->setAlignment(
            (c.allineamento == Allineamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft)
            | Qt::AlignTop);
        riempi(etichetta, c.sfondo);
        colora(etichetta, QPalette::WindowText, c.testo);
        w = etichetta;
        break;
    }
    case TipoControllo::Pulsante: {
        auto *pulsante = new PulsanteComando(testo(c.didascalia), genitore);
        pulsante->setAutoDefault(true); // Enter presses the button that has the focus
        colora(pulsante, QPalette::Button, c.sfondo);
        colora(pulsante, QPalette::ButtonText, c.testo);
        QObject::connect(pulsante, &QPushButton::clicked, m_collegamenti,
                         [this, nome] { lancia(nome, Evento::Click); });
        pulsante->alFocus = [this, nome] { lancia(nome, Evento::GotFocus); };
        w = pulsante;
        break;
    }
    case TipoControllo::Opzione: {
        auto *opzione = new PulsanteOpzione(testo(c.didascalia), genitore);
        riempi(opzione, c.sfondo);
        colora(opzione, QPalette::WindowText, c.testo);
        opzione->setChecked(c.selezionato);
        QObject::connect(opzione, &QRadioButton::toggled, m_collegamenti, [this, nome](bool si) {
            if (si)
                lancia(nome, Evento::Click);
        });
        w = opzione;
        break;
    }
    case TipoControllo::Cornice: {
        auto *cornice = new QGroupBox(testo(c.didascalia), genitore);
        riempi(cornice, c.sfondo);
        colora(cornice, QPalette::WindowText, c.testo);
        w = cornice;
        break;
    }
    case TipoControllo::Elenco: {
        auto *elenco = new ElencoDiscesa(genitore);
        colora(elenco, QPalette::Button, c.sfondo);
        colora(elenco, QPalette::Base, c.sfondo);
        colora(elenco, QPalette::ButtonText, c.testo);
        w = elenco;
        break;
    }
    case TipoControllo::Immagine: {
        auto *immagine = new QLabel(genitore);
        immagine->setScaledContents(true);
        if (c.immagine)
            immagine->setPixmap(c.immagine());
        riempi(immagine, c.sfondo);
        w = immagine;
        break;
    }
    }
    w->setObjectName(c.indice ? QStringLiteral("%1(%2)").arg(testo(c.nome)).arg(c.indice)
                              : testo(c.nome));
    w->setFont(carattere(c.carattere));
    w->setGeometry(rettangoloInPixel(c.x, c.y, c.larghezza, c.altezza));
    if (!c.visibile)
        w->setVisible(false);
    return w;
}

void Finestra::distruggi()
{
    QWidget *w = m_widget;
    // Nothing of the old controls may reach a handler again.
    delete m_collegamenti;
    m_collegamenti = nullptr;
    for (const auto &[chiave, controllo] : m_controlli) {
        if (auto *pulsante = dynamic_cast<PulsanteComando *>(controllo))
            pulsante->alFocus = nullptr;
    }
    m_controlli.clear();
    m_voci.clear();
    m_widget = nullptr;
    w->hide();
    // Usually we are inside a handler of one of these controls: delete once it has returned.
    w->deleteLater();
}

void Finestra::primaComparsa()
{
    m_giaComparsa = true;
    QScreen *schermo = QGuiApplication::primaryScreen();
    if (m_descrizione.stile == StileFinestra::Sfondo) {
        if (schermo)
            m_widget->setGeometry(schermo->geometry());
    } else {
        m_widget->adjustSize();
        m_daCentrare = m_descrizione.stile == StileFinestra::BordoFisso;
        if (schermo) {
            // move() places a window by its frame.
            const QMargins cornice = m_daCentrare ? s_ultimaCornice : QMargins();
            QRect r(QPoint(), m_widget->size().grownBy(cornice));
            r.moveCenter(schermo->availableGeometry().center());
            m_widget->move(r.topLeft());
        }
    }

    // The first control of the focus order that can take it; in an option group, the
    // selected option.
    for (const char *nome : m_descrizione.ordineFocus) {
        QWidget *w = controllo(nome);
        if (!w || !w->isVisibleTo(m_widget) || !w->isEnabled())
            continue;
        if (auto *opzione = qobject_cast<QRadioButton *>(w); opzione && !opzione->isChecked()) {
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
    if (!m_daCentrare || !m_widget->isVisible())
        return;
    const QWindow *nativa = m_widget->windowHandle();
    const QMargins cornice = nativa ? nativa->frameMargins() : QMargins();
    if (cornice.isNull())
        return; // not framed yet, or never (offscreen)
    m_daCentrare = false;
    s_ultimaCornice = cornice;
    if (QScreen *schermo = m_widget->screen()) {
        QRect r(QPoint(), m_widget->size().grownBy(cornice));
        r.moveCenter(schermo->availableGeometry().center());
        if (r.topLeft() != m_widget->frameGeometry().topLeft())
            m_widget->move(r.topLeft());
    }
}

void Finestra::preparaComparsa()
{
    // Window-manager hints go on the native window before it is mapped, at every showing:
    // a window manager drops a withdrawn window's states.
    m_widget->winId();
    switch (m_descrizione.stile) {
    case StileFinestra::Sfondo:
        nascondiDallaBarra(m_widget);
        bloccaFinestra(m_widget, false);
        // A plain full-screen surface: when the window system fills it, Qt need neither paint
        // it nor keep a screen-sized buffer for it.
        if (m_descrizione.sfondo.valido() && m_descrizione.controlli.empty()) {
            const Colore c = m_descrizione.sfondo;
            m_widget->setUpdatesEnabled(!fondoDalServer(m_widget, QColor(c.r, c.g, c.b)));
        }
        break;
    case StileFinestra::SenzaBordo:
        nascondiDallaBarra(m_widget);
        bloccaFinestra(m_widget, false);
        break;
    case StileFinestra::BordoFisso:
        bloccaFinestra(m_widget, true);
        break;
    }
}

QWidget *Finestra::controllo(std::string_view nome, int indice) const
{
    const auto it = m_controlli.find({nome, indice});
    return it == m_controlli.end() ? nullptr : it->second;
}

QLabel *Finestra::etichetta(std::string_view nome, int indice) const
{
    return qobject_cast<QLabel *>(controllo(nome, indice));
}

PulsanteComando *Finestra::pulsante(std::string_view nome) const
{
    return dynamic_cast<PulsanteComando *>(controllo(nome));
}

QRadioButton *Finestra::opzione(std::string_view nome) const
{
    return qobject_cast<QRadioButton *>(controllo(nome));
}

QGroupBox *Finestra::cornice(std::string_view nome) const
{
    return qobject_cast<QGroupBox *>(controllo(nome));
}

ElencoDiscesa *Finestra::elenco(std::string_view nome) const
{
    return dynamic_cast<ElencoDiscesa *>(controllo(nome));
}

QAction *Finestra::voceMenu(std::string_view nome) const
{
    const auto it = m_voci.find(nome);
    return it == m_voci.end() ? nullptr : it->second;
}

} // namespace vorteno::ui
