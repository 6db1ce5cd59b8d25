#pragma once

#include "mainMenu/FilterEntryDisplay.h"
#include "mainMenu/MainMenuBackgroundDisplay.h"

// An entry of the main-filter drop-down: a main filter's name. Its own
// frames (1 normal, 2 hover) show on its plate.
class FilterItem : public FilterEntryDisplay
{
    Q_OBJECT

public:
    // As wide as the main-filter button it drops from.
    static constexpr qreal WIDTH = MainMenuBackgroundDisplay::FILTER_MAIN_WIDTH;

    explicit FilterItem(const QString &name, QGraphicsItem *parent = nullptr);

    AdvancedClip *hoverFrames() override { return this; }

protected:
    void onFrameChanged() override;
};
