#pragma once

#include "library/display/DialogDisplay.h"

// The list dialog's look: headerText and bottomBar.closeButton in a box as wide as the scroll view.
class ScrollablePanelWithListDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 573;

    explicit ScrollablePanelWithListDisplay(QGraphicsItem *parent = nullptr);
};
