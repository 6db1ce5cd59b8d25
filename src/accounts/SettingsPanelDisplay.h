#pragma once

#include "accounts/FormDisplay.h"

// The game settings panel's look: the check boxes `animationsCheckbox`,
// `autoCompleteCheckbox`, `soundsCheckbox` and
// `showPlaceholderNumbersCheckbox`; the card movement speed's label
// `cardMovementSpeedText`, its track and its knob `slider` (frames 1 normal,
// 2 hover); the buttons `userSettingsButton`, `changeBackgroundButton`,
// `syncButton` with `waitingForServerLoader`, and `okButton` and `cancelButton`.
class SettingsPanelDisplay : public FormDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 470;
    // The knob travels over this span of the box.
    static constexpr qreal TRACK_LEFT = 20;
    static constexpr qreal TRACK_WIDTH = 200;

    explicit SettingsPanelDisplay(QGraphicsItem *parent = nullptr);
};
