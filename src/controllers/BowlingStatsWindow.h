#pragma once

#include "library/display/AdvancedClip.h"

// The Bowling score sheet beside the table: twelve frames, each with the pins
// of its two balls and its points ("frame" + n + "Ball1Points", "Ball2Points",
// "Points" for n = 1 to 12; frames 11 and 12 set apart as bonus frames), and
// the buttons rollBallButton and nextFrameButton (frames 1 normal, 2 hover,
// 3 disabled). It only shows: the rules class writes the texts and answers the buttons.
class BowlingStatsWindow : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 161;
    static constexpr int FRAMES = 12;

    explicit BowlingStatsWindow(QGraphicsItem *parent = nullptr);
};
