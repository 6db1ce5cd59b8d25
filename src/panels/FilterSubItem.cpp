/*
 * Makes a filter entry whose own background is the clip that changes frame on hover.
 */
#include "panels/FilterSubItem.h"

#include "panels/PlateDisplay.h"

FilterSubItem::FilterSubItem(const QString &text, QGraphicsItem *parent) : FilterEntryDisplay(text, 0, parent)
{
}

AdvancedClip *FilterSubItem::hoverFrames()
{
    return background;
}
