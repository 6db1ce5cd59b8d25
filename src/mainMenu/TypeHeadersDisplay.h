#pragma once

#include "library/display/AdvancedClip.h"

class BackgroundDisplay;
class ButtonClip;
class PlateDisplay;
class ViewRectClip;

// The look of the game list's column headers: favouritesHeader, nameHeader
// (its own `background` shows the hover, 1 and 2), numberOfPacksHeader, the
// six optional headers, helpStatsButtonsHeader, and a copy of the page
// background that shows only inside backgroundMask, so that the header row
// hides the rows scrolled beneath it.
class TypeHeadersDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    explicit TypeHeadersDisplay(QGraphicsItem *parent = nullptr);

    ViewRectClip *backgroundMask;
    BackgroundDisplay *background;
    ButtonClip *favouritesHeader;
    ButtonClip *nameHeader;
    PlateDisplay *nameHeaderBackground;
    ButtonClip *numberOfPacksHeader;
    ButtonClip *typeHeader;
    ButtonClip *oddsHeader;
    ButtonClip *wonHeader;
    ButtonClip *playsHeader;
    ButtonClip *timeHeader;
    ButtonClip *skillHeader;
    AdvancedClip *helpStatsButtonsHeader;

    // The six optional headers in column order.
    QList<QGraphicsItem *> columnHeaders() const;
    // The nine headers that sort, in the order of their sort keys.
    QList<ButtonClip *> sortHeaders() const;
};
