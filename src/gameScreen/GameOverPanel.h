#pragma once

#include "library/display/AdvancedClip.h"

// The notice that no move is left, shown in a corner above the bottom bar
// while play goes on (an undo may take the loss back). It takes no pointer
// input, so the table under it stays playable.
class GameOverPanel : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 250;
    static constexpr qreal HEIGHT = 58;

    explicit GameOverPanel(QGraphicsItem *parent = nullptr);
};
