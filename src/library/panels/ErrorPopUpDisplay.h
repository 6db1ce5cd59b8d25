#pragma once

#include "library/display/DialogDisplay.h"

// The message box's look: headerText, descriptionText and bottomBar.okButton in the inner box.
class ErrorPopUpDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 420;
    static constexpr qreal BAR_HEIGHT = 48;

    explicit ErrorPopUpDisplay(QGraphicsItem *parent = nullptr);
};
