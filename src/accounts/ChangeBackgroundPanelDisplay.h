#pragma once

#include "library/display/DialogDisplay.h"

// The background chooser's frame: the title and, in the bottom bar,
// `okButton` and `cancelButton`; the thumbnails scroll between them.
class ChangeBackgroundPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 573;

    explicit ChangeBackgroundPanelDisplay(QGraphicsItem *parent = nullptr);
};
