#pragma once

#include "library/display/DialogDisplay.h"

// The registration form's frame: the title and, in the bottom bar,
// `termsAndConditionsButton`, `waitingForServerLoader`, `continueButton` and
// `cancelButton`; the form itself scrolls between them.
class RegisterPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 573;

    explicit RegisterPanelDisplay(QGraphicsItem *parent = nullptr);
};
