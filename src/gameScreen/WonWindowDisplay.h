#pragma once

#include "library/display/DialogDisplay.h"

// The won-game window's look: the counters `movesText`, `timeText` and
// `scoreText` of this win, the statistics block `content`, the buttons
// `newGameButton` and `menuButton`, the `closeButton` in the header, and the
// link logos `QuorbelLogo`, `facebookLogo`, `twitterLogo` and `googlePlusLogo`.
class WonWindowDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 520;
    static constexpr qreal COUNTERS_Y = 45;

    explicit WonWindowDisplay(QGraphicsItem *parent = nullptr);
};
