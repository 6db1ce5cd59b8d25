#pragma once

#include "library/display/DialogDisplay.h"

// The question box's look: titleText, descriptionText, yesButton and noButton in the inner box.
class QuitMessageBoxDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 420;
    static constexpr qreal BOX_HEIGHT = 150;

    explicit QuitMessageBoxDisplay(QGraphicsItem *parent = nullptr);
};
