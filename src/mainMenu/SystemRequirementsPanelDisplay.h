#pragma once

#include "library/display/DialogDisplay.h"

// The system requirements' look: `descriptionText`, `noteText`, `bottomBar`
// and `closeButton` in the box, under the title.
class SystemRequirementsPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 480;
    static constexpr qreal BAR_HEIGHT = 31;

    explicit SystemRequirementsPanelDisplay(QGraphicsItem *parent = nullptr);
};
