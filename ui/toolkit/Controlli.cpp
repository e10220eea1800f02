// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controlli.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorteno::ui {

void PulsanteComando::focusInEvent(QFocusEvent *evento)
{
    // The base class goes first, so the button's own focus handling is over before alFocus runs a
    // window's handler.
    QPushButton::focusInEvent(evento);
    // The window coming back to the front returns the focus to the button it had: that is
    // not the button receiving it.
    const Qt::FocusReason motivo = evento->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
        return;
    // Unset until the builder assigns it, and cleared again when the window lets go of its
    // controls; calling an empty std::function would throw.
    if (alFocus)
        alFocus();
}

namespace {

constexpr QRgb kColoreFuoco = qRgb(0, 0, 128);
constexpr int kLarghezzaFuoco = 3; // pixels, at 96 dots per inch
constexpr int kDentroFuoco = 2;    // from the button's edge

} // namespace

void PulsanteComando::paintEvent(QPaintEvent *evento)
{
    // The style paints the whole button first and the ring goes over it; in the other order the
    // button's face would cover the ring.
    QPushButton::paintEvent(evento);
    if (!hasFocus())
        return;
    QPainter pittore(this);
    QPen penna {QColor(kColoreFuoco)};
    penna.setWidth(kLarghezzaFuoco);
    // Keeps the ring's corners square; a QPen's default join bevels them.
    penna.setJoinStyle(Qt::MiterJoin);
    pittore.setPen(penna);
    // The pen is centred on its line: 2 + 3 / 2 = 3, so the ring covers the pixels 2, 3 and 4 from
    // the edge. The further -1 on the right and bottom is there because drawRect's outline reaches
    // one pixel beyond the rectangle's width and height.
    const int margine = kDentroFuoco + kLarghezzaFuoco / 2;
    pittore.drawRect(rect().adjusted(margine, margine, -margine - 1, -margine - 1));
}

// The caption is taken out of the style option and drawn here with word wrap, after the indicator;
// the space beside the indicator still comes from the style.
void PulsanteOpzione::paintEvent(QPaintEvent *)
{
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    const QString testo = opzione.text;
    opzione.text.clear();

    QStyleOptionButton indicatore = opzione;
    indicatore.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opzione, this);
    pittore.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicatore);

    const QRect spazio = style()->subElementRect(QStyle::SE_RadioButtonContents, &opzione, this);
    constexpr int allineamento = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    pittore.drawItemText(spazio, allineamento, palette(), isEnabled(), testo, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        // Measured with the same flags as the drawing, so the focus rectangle encloses the wrapped
        // lines and not the whole space.
        fuoco.rect = pittore.boundingRect(spazio, allineamento, testo).adjusted(-1, 0, 1, 0);
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

bool PulsanteOpzione::hitButton(const QPoint &punto) const
{
    return rect().contains(punto);
}

ElencoDiscesa::ElencoDiscesa(QWidget *genitore)
    : QComboBox(genitore)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
}

void ElencoDiscesa::AddItem(const QString &voce)
{
    // A QComboBox selects its first entry by itself; the windows select explicitly.
    addItem(voce);
}

QString ElencoDiscesa::List(int posizione) const
{
    // Positions count from 0; one outside the list gives an empty string.
    return itemText(posizione);
}

QString ElencoDiscesa::Text() const
{
    return currentText();
}

void ElencoDiscesa::SetText(const QString &testo)
{
    const int posizione = findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) would clear
    // the selection. Of equal entries the first is taken.
    if (posizione >= 0)
        setCurrentIndex(posizione);
}

int ElencoDiscesa::ListIndex() const
{
    // -1 while the list is empty.
    return currentIndex();
}

} // namespace vorteno::ui
