// SPDX-License-Identifier: GPL-3.0-or-later
#include "CostruttoreControlli.h"

#include "BarraMenu.h"

#include "Controlli.h"
#include "FontFinestre.h"
#include "StilePiatto.h"
#include "Twip.h"

#include <QAction>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace vorteno::ui {

namespace {

// Turns a window's description into live Qt widgets and routes their signals to one callback as a
// name, an index and an event. costruisciControlli lays out the menu bar and a fixed-size area,
// has creaControllo build the controls in their listed order, then sets focus and Tab order from a
// separate list. Parents and focus entries are looked up in the map of widgets built so far, keyed
// by name and index. Names are held as views, so the description's strings must outlive the
// widgets and their handlers.
QString testo(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void colora(QWidget *w, QPalette::ColorRole ruolo, Colore c)
{
    if (!c.valido())
        return;
    // Starting from the widget's present palette lets several calls with different roles add up
    // instead of undoing each other.
    QPalette p = w->palette();
    p.setColor(ruolo, QColor(c.r, c.g, c.b));
    w->setPalette(p);
}

// Reports a text field's loss of the focus to another control; the window itself going to the
// back, or a menu of the field opening, leaves the focus where it was.
class UscitaDalCampo : public QObject
{
public:
    // The filter is owned by contesto, not by the field it watches.
    UscitaDalCampo(QObject *contesto, std::function<void()> segnala)
        : QObject(contesto)
        , m_segnala(std::move(segnala))
    { }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                m_segnala();
        }
        // The event is passed on, so the field still does its own work on losing the focus, after
        // the report.
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> m_segnala;
};

QWidget *creaControllo(const DescrizioneControllo &c, QWidget *genitore, QObject *contesto,
                       const SegnalaEvento &segnala)
{
    QWidget *w = nullptr;
    const std::string_view nome = c.nome;
    const int indice = c.indice;
    switch (c.tipo) {
    case TipoControllo::Etichetta: {
        auto *etichetta = new QLabel(testo(c.didascalia), genitore);
        etichetta->setTextFormat(Qt::PlainText);
        etichetta->setWordWrap(true);
        etichetta->setAlignment(
            (c.allineamento == Allineamento::Centro ? Qt::AlignHCenter : Qt::AlignLeft)
            | Qt::AlignTop);
        riempiSfondo(etichetta, c.sfondo);
        colora(etichetta, QPalette::WindowText, c.testo);
        w = etichetta;
        break;
    }
    case TipoControllo::Pulsante: {
        auto *pulsante = new PulsanteComando(testo(c.didascalia), genitore);
        pulsante->setAutoDefault(true); // Enter presses the button that has the focus
        colora(pulsante, QPalette::Button, c.sfondo);
        colora(pulsante, QPalette::ButtonText, c.testo);
        if (c.sfondo.valido())
            coloraPiatto(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::Click); });
        pulsante->alFocus = [segnala, nome, indice] { segnala(nome, indice, Evento::GotFocus); };
        if (c.annulla) {
            auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), genitore->window());
            QObject::connect(esc, &QShortcut::activated, pulsante, &QPushButton::click);
        }
        w = pulsante;
        break;
    }
    case TipoControllo::Opzione: {
        auto *opzione = new PulsanteOpzione(testo(c.didascalia), genitore);
        riempiSfondo(opzione, c.sfondo);
        colora(opzione, QPalette::WindowText, c.testo);
        opzione->setChecked(c.selezionato);
        QObject::connect(opzione, &QRadioButton::toggled, contesto,
                         [segnala, nome, indice](bool si) {
                             if (si)
                                 segnala(nome, indice, Evento::Click);
                         });
        w = opzione;
        break;
    }
    case TipoControllo::Cornice: {
        auto *cornice = new QGroupBox(testo(c.didascalia), genitore);
        riempiSfondo(cornice, c.sfondo);
        colora(cornice, QPalette::WindowText, c.testo);
        w = cornice;
        break;
    }
    case TipoControllo::Elenco: {
        auto *elenco = new ElencoDiscesa(genitore);
        colora(elenco, QPalette::Button, c.sfondo);
        colora(elenco, QPalette::Base, c.sfondo);
        colora(elenco, QPalette::ButtonText, c.testo);
        if (c.sfondo.valido())
            coloraPiatto(elenco);
        // The user's pick only: filling or selecting from the program raises nothing.
        QObject::connect(elenco, &QComboBox::activated, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::Change); });
        w = elenco;
        break;
    }
    case TipoControllo::Campo: {
        auto *campo = new QLineEdit(testo(c.didascalia), genitore);
        colora(campo, QPalette::Base, c.sfondo);
        colora(campo, QPalette::Text, c.testo);
        if (c.lunghezzaMassima > 0)
            campo->setMaxLength(c.lunghezzaMassima);
        QObject::connect(campo, &QLineEdit::textEdited, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::Change); });
        QObject::connect(campo, &QLineEdit::returnPressed, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::EnterKey); });
        campo->installEventFilter(new UscitaDalCampo(
            contesto, [segnala, nome, indice] { segnala(nome, indice, Evento::LostFocus); }));
        w = campo;
        break;
    }
    case TipoControllo::Casella: {
        auto *casella = new QCheckBox(testo(c.didascalia), genitore);
        riempiSfondo(casella, c.sfondo);
        colora(casella, QPalette::WindowText, c.testo);
        casella->setChecked(c.selezionato);
        // The user's click only: the program's own setChecked raises nothing.
        QObject::connect(casella, &QCheckBox::clicked, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::Click); });
        w = casella;
        break;
    }
    case TipoControllo::Lista: {
        auto *lista = new QListWidget(genitore);
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        lista->setUniformItemSizes(true);
        colora(lista, QPalette::Base, c.sfondo);
        colora(lista, QPalette::Text, c.testo);
        // The user's move to another line; the window's own filling raises nothing while it
        // sets the list up (its panels check that themselves).
        QObject::connect(lista, &QListWidget::currentRowChanged, contesto,
                         [segnala, nome, indice](int) { segnala(nome, indice, Evento::Change); });
        // The text of an editable line, once the user has committed it (F2 or a double click,
        // then Enter or a move elsewhere); the window's own setText raises it too, so a window
        // that fills its list guards its handler.
        QObject::connect(lista, &QListWidget::itemChanged, contesto,
                         [segnala, nome, indice](QListWidgetItem *) {
                             segnala(nome, indice, Evento::AfterLabelEdit);
                         });
        w = lista;
        break;
    }
    case TipoControllo::Testo: {
        auto *testoLungo = new QPlainTextEdit(testo(c.didascalia), genitore);
        testoLungo->setTabChangesFocus(true); // the keyboard goes on to the next control
        testoLungo->setLineWrapMode(QPlainTextEdit::NoWrap);
        colora(testoLungo, QPalette::Base, c.sfondo);
        colora(testoLungo, QPalette::Text, c.testo);
        // Any change, typed, pasted or set by the window (which guards its handler then).
        QObject::connect(testoLungo, &QPlainTextEdit::textChanged, contesto,
                         [segnala, nome, indice] { segnala(nome, indice, Evento::Change); });
        w = testoLungo;
        break;
    }
    case TipoControllo::Immagine: {
        auto *immagine = new QLabel(genitore);
        immagine->setProperty(kProprietaImmagine, true);
        immagine->setScaledContents(true);
        if (c.immagine)
            immagine->setPixmap(c.immagine());
        riempiSfondo(immagine, c.sfondo);
        w = immagine;
        break;
    }
    }
    w->setObjectName(c.indice ? QStringLiteral("%1(%2)").arg(testo(c.nome)).arg(c.indice)
                              : testo(c.nome));
    w->setFont(fontInstallato(c.font));
    w->setGeometry(rettangoloInPixel(c.rettangolo));
    if (c.nomeAccessibile)
        w->setAccessibleName(testo(c.nomeAccessibile));
    else if (const QString d = testo(c.didascalia);
             c.tipo != TipoControllo::Etichetta && d != d.trimmed())
        w->setAccessibleName(d.trimmed()); // "STAMPA SCHEDA " is read without its blank
    if (c.descrizioneAccessibile)
        w->setAccessibleDescription(testo(c.descrizioneAccessibile));
    if (!c.visibile)
        w->setVisible(false);
    return w;
}

QWidget *controllo(const ControlliCostruiti &costruiti, std::string_view nome)
{
    // Looks up index 0 only, so an array element is not found here and cannot serve as another
    // control's parent.
    const auto it = costruiti.controlli.find({nome, 0});
    return it == costruiti.controlli.end() ? nullptr : it->second;
}

// The control of that name, or every element of the control array of that name by index.
std::vector<QWidget *> perNome(const ControlliCostruiti &costruiti, std::string_view nome)
{
    if (QWidget *w = controllo(costruiti, nome))
        return {w};
    std::vector<QWidget *> elementi;
    // Relies on the map being sorted by name, then index. With keys (a,0), (opt,1), (opt,2),
    // (z,0), "opt" starts at (opt,1) and stops at z, giving two widgets in index order. An unknown
    // name gives an empty list.
    for (auto it = costruiti.controlli.lower_bound({nome, 1});
         it != costruiti.controlli.end() && it->first.first == nome; ++it)
        elementi.push_back(it->second);
    return elementi;
}

// An option group is one stop of the Tab key, on its selected option: the others take the
// focus by mouse only, and the arrow keys move the selection within the group.
void fermataDelGruppo(QRadioButton *opzione)
{
    const auto aggiorna = [opzione](bool selezionata) {
        opzione->setFocusPolicy(selezionata ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // toggled reports changes only, so the present state has to be applied once by hand.
    aggiorna(opzione->isChecked());
    QObject::connect(opzione, &QRadioButton::toggled, opzione, aggiorna);
}

} // namespace

void riempiSfondo(QWidget *w, Colore sfondo)
{
    // With no valid colour nothing is filled, and the parent's background shows through.
    if (!sfondo.valido())
        return;
    colora(w, QPalette::Window, sfondo);
    w->setBackgroundRole(QPalette::Window); // buttons fill with Button otherwise
    w->setAutoFillBackground(true);
}

ControlliCostruiti costruisciControlli(QWidget *finestra, const DescrizioneFinestra &d,
                                       QObject *contesto, const SegnalaEvento &segnala)
{
    ControlliCostruiti costruiti;
    QWidget *area = finestra;
    // The backdrop style gets no layout, menu or inner area; controls described for it would sit
    // directly on the window.
    if (d.stile != StileFinestra::Sfondo) {
        auto *impaginazione = new QVBoxLayout(finestra);
        impaginazione->setContentsMargins(0, 0, 0, 0);
        impaginazione->setSpacing(0);
        // The window takes the size its layout asks for, the area plus any menu bar, and cannot be
        // resized by the user.
        impaginazione->setSizeConstraint(QLayout::SetFixedSize);
        if (!d.menu.empty()) {
            auto *barra = new BarraMenu(finestra);
            for (const VoceMenu &voce : d.menu) {
                QAction *azione
                    = barra->addAction(testoConTasto(testo(voce.didascalia), voce.tasto));
                const std::string_view nome = voce.nome;
                // Menu items report index 0, like controls outside an array.
                QObject::connect(azione, &QAction::triggered, contesto,
                                 [segnala, nome] { segnala(nome, 0, Evento::Click); });
                costruiti.voci[nome] = azione;
            }
            // The layout places the bar above the area, so the controls' coordinates need no
            // allowance for its height.
            impaginazione->setMenuBar(barra);
        }
        area = new QWidget(finestra);
        area->setFixedSize(twipInPixel(d.larghezza), twipInPixel(d.altezza));
        impaginazione->addWidget(area);
    }

    for (const DescrizioneControllo &c : d.controlli) {
        // Only controls already built can be found, which is why a frame has to be listed before
        // its contents.
        QWidget *genitore = c.genitore ? controllo(costruiti, c.genitore) : area;
        Q_ASSERT_X(genitore, c.nome, "a frame must come before the controls inside it");
        QWidget *w = creaControllo(c, genitore ? genitore : area, contesto, segnala);
        // The pair of name and index must be unique: a second control with the same pair would
        // take the first one's place in the map.
        costruiti.controlli[{std::string_view(c.nome), c.indice}] = w;
    }

    // Only the listed controls take the focus, in the listed order.
    for (const auto &[chiave, w] : costruiti.controlli)
        w->setFocusPolicy(Qt::NoFocus);
    // Runs once every control exists, so this order is free to differ from the building order. An
    // array's name stands for all its elements.
    for (const char *nome : d.ordineFocus) {
        for (QWidget *w : perNome(costruiti, nome))
            costruiti.ordineFocus.push_back(w);
    }
    QWidget *precedente = nullptr;
    for (QWidget *w : costruiti.ordineFocus) {
        if (auto *opzione = qobject_cast<QRadioButton *>(w))
            fermataDelGruppo(opzione);
        else
            w->setFocusPolicy(Qt::StrongFocus);
        // Links neighbours pair by pair, from first to last: for A, B, C it sets A before B, then
        // B before C.
        if (precedente)
            QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
    return costruiti;
}

} // namespace vorteno::ui
