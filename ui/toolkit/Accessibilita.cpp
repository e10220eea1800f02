// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibilita.h"

#include "Controlli.h"
#include "CostruttoreControlli.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace vorteno::ui {

namespace {

constexpr char kProprietaFinestra[] = "vorteno-finestra";

// A label of a window's table reads its text; an empty one (a preview cell before a preview,
// a status line with nothing to say) is not shown to a screen reader at all.
class EtichettaAccessibile : public QAccessibleWidget
{
public:
    explicit EtichettaAccessibile(QLabel *etichetta)
        : QAccessibleWidget(etichetta, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text quale) const override
    {
        if (quale == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (etichetta()->textFormat() != Qt::RichText)
                return etichetta()->text().trimmed();
            // A line in colour reads as its words.
            QTextDocument documento;
            documento.setHtml(etichetta()->text());
            return documento.toPlainText().trimmed();
        }
        return QAccessibleWidget::text(quale);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        if (text(QAccessible::Name).isEmpty())
            stato.invisible = true;
        return stato;
    }

private:
    QLabel *etichetta() const { return static_cast<QLabel *>(widget()); }
};

// A drop-down list is called by the caption beside it, its entry is its value: Qt's own reading
// on Linux names it by the entry, which tells a listener nothing of what is chosen there. The
// entry is also its text, read only: the accessibility bus of Linux passes no value that is not
// a number, and a screen reader reads a list's text after its name.
class ElencoAccessibile : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ElencoAccessibile(QComboBox *elenco)
        : QAccessibleWidget(elenco, QAccessible::ComboBox)
    { }

    void *interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int indice) const override
    {
        return indice == 0 ? QAccessible::queryAccessibleInterface(elenco()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *figlio) const override
    {
        return figlio && figlio->object() == elenco()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text quale) const override
    {
        if (quale == QAccessible::Value
            || (quale == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return elenco()->currentText();
        return QAccessibleWidget::text(quale);
    }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &azione) override
    {
        if (azione == showMenuAction() || azione == pressAction())
            elenco()->showPopup();
        else
            QAccessibleWidget::doAction(azione);
    }

    // The entry as a text with no selection and the cursor at its start.
    void selection(int, int *inizio, int *fine) const override { *inizio = *fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int inizio, int fine) const override
    {
        const QString voce = elenco()->currentText();
        if (fine < 0 || fine > voce.size())
            fine = int(voce.size());
        inizio = std::clamp(inizio, 0, fine);
        return voce.mid(inizio, fine - inizio);
    }
    int characterCount() const override { return int(elenco()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *inizio, int *fine) const override
    {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

private:
    QComboBox *elenco() const { return static_cast<QComboBox *>(widget()); }
};

bool inFinestra(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (w->property(kProprietaFinestra).toBool())
            return true;
    }
    return false;
}

QAccessibleInterface *accessibileFinestra(const QString &, QObject *oggetto)
{
    auto *w = qobject_cast<QWidget *>(oggetto);
    if (!w || !inFinestra(w))
        return nullptr;
    if (w->isWindow() && w->property(kProprietaFinestra).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (auto *elenco = dynamic_cast<ElencoDiscesa *>(w))
        return new ElencoAccessibile(elenco);
    if (auto *etichetta = qobject_cast<QLabel *>(w)) {
        if (etichetta->property(kProprietaImmagine).toBool())
            return new QAccessibleWidget(etichetta, QAccessible::Graphic);
        return new EtichettaAccessibile(etichetta);
    }
    return nullptr;
}

} // namespace

void installaAccessibilita()
{
    static const bool installata = [] {
        QAccessible::installFactory(accessibileFinestra);
        return true;
    }();
    (void)installata;
}

void segnaFinestraAccessibile(QWidget *finestra)
{
    finestra->setProperty(kProprietaFinestra, true);
}

} // namespace vorteno::ui
