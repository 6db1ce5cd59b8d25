/*
 * Starts a sub-filter entry at width 0 and offers its plate for hovering.
 */
#include "mainMenu/FilterSubItem.h"

#include "mainMenu/PlateDisplay.h"

FilterSubItem::FilterSubItem(const QString &text, QGraphicsItem *parent) : FilterEntryDisplay(text, 0, parent)
{
}

AdvancedClip *FilterSubItem::hoverFrames()
{
    return background;
}
