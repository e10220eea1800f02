// SPDX-License-Identifier: GPL-3.0-or-later
#include "StilePiatto.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace vorteno::ui {

namespace {

constexpr char kPiatto[] = "vorteno-piatto";

// The application's own style, with the button panel of flagged controls filled flat.
class StilePiatto : public QProxyStyle
{
public:
    StilePiatto()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    { }

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption *opzione, QPainter *pittore,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
        if (elemento != PE_PanelButtonCommand || !widget || !widget->property(kPiatto).toBool())
            return;
        QColor colore = opzione->palette.color(QPalette::Button);
        if (opzione->state & (State_Sunken | State_On))
            colore = colore.darker(kPremuto);
        // Inside the border that the style has just drawn.
        pittore->fillRect(opzione->rect.adjusted(kBordo, kBordo, -kBordo, -kBordo), colore);
    }

private:
    static constexpr int kPremuto = 110; // percent darker while pressed, as the style does
    static constexpr int kBordo = 2;     // pixels: the style's outline and its inner line
};

QStyle *stilePiatto()
{
    // Owned by the application object, so that it goes with the widgets that use it.
    static QPointer<StilePiatto> stile;
    if (!stile) {
        stile = new StilePiatto;
        stile->setParent(QCoreApplication::instance());
    }
    return stile;
}

} // namespace

void coloraPiatto(QWidget *controllo)
{
    controllo->setProperty(kPiatto, true);
    controllo->setStyle(stilePiatto());
}

} // namespace vorteno::ui
