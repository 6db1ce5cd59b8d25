#pragma once

#include "mainMenu/FilterEntryDisplay.h"

// An entry of the sub-filter drop-down: one value of the chosen main filter.
// Its `background` shows the hover; the drop-down gives every entry the
// width of the widest.
class FilterSubItem : public FilterEntryDisplay
{
    Q_OBJECT

public:
    explicit FilterSubItem(const QString &text, QGraphicsItem *parent = nullptr);

    AdvancedClip *hoverFrames() override;
};
