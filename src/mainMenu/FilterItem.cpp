/*
 * Gives a main-filter entry two frames and repeats each frame change on its plate.
 */
#include "mainMenu/FilterItem.h"

#include "mainMenu/PlateDisplay.h"

FilterItem::FilterItem(const QString &name, QGraphicsItem *parent) : FilterEntryDisplay(name, WIDTH, parent)
{
    setFrames(2);
}

void FilterItem::onFrameChanged()
{
    background->gotoAndStop(currentFrame());
}
