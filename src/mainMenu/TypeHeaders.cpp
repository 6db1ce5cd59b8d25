/*
 * Lays the header row out from right to left each time it is drawn, with the name column taking
 * whatever width is left. The columns between are placed by MenuItem's own function, which keeps
 * headers and rows in step.
 */
#include "mainMenu/TypeHeaders.h"

#include "library/display/ButtonClip.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/TypeHeadersDisplay.h"

TypeHeaders::TypeHeaders(QGraphicsItem *parent)
    : TypeHeadersDisplay(parent)
{
    setHeight(MenuLook::HEADER_HEIGHT);
}

QRectF TypeHeaders::boundingRect() const
{
    // Until a width has been set the row covers no area, and draw() leaves the headers where they
    // are.
    return QRectF(0, 0, hasExplicitWidth() ? width() : 0, height());
}

void TypeHeaders::draw()
{
    if (!hasExplicitWidth())
        return;
    const qreal w = width();
    TypeHeadersDisplay &headers = *this;
    headers.helpStatsButtonsHeader->setX(w - headers.helpStatsButtonsHeader->width() - 1);

    const qreal cursor =
        MenuItem::placeColumns(headers.columnHeaders(), w, headers.helpStatsButtonsHeader->x() - 1);
    headers.numberOfPacksHeader->setX(cursor - MenuItem::NUMBER_OF_PACKS_WIDTH);
    // The name ends 1 unit before the packs header: with that at 300 and the name at 2, it is 297
    // wide.
    const qreal nameWidth = headers.numberOfPacksHeader->x() - 1 - headers.nameHeader->x();
    headers.nameHeaderBackground->setWidth(nameWidth);
    headers.nameHeader->setWidth(nameWidth);
}
