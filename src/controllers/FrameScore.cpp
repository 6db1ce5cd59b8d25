/*
 * Works out bowling points in one forward pass: each frame starts from its own pins, then adds its
 * balls to the one or two frames before it that still await a bonus. Scores are set afresh before
 * any bonus lands, so the pass can be repeated as balls are added.
 */
#include "controllers/FrameScore.h"

namespace {
constexpr int TENTH = 9;
constexpr int ELEVENTH = 10;
constexpr int ALL_PINS = 10;
} // namespace

void FrameScore::scoreFrames(QList<FrameScore> &frames)
{
    for (qsizetype index = 0; index < frames.size(); ++index) {
        FrameScore &frame = frames[index];
        const int first = frame.balls.value(0);
        const int second = frame.balls.value(1);
        frame.score = first + second;
        if (index >= 1) {
            FrameScore &before = frames[index - 1];
            if (before.type == SPARE)
                before.score += first;
            else if (before.type == STRIKE)
                before.score += first + second;
        }
        // A strike has just one ball, so the strike before it is still a ball short. Strike,
        // strike, then 3 and 4 gives 10 + 10 + 3 = 23, 10 + 7 = 17 and 7.
        if (index >= 2 && frames[index - 1].type == STRIKE && frames[index - 2].type == STRIKE)
            frames[index - 2].score += first;
    }
}

int FrameScore::total(const QList<FrameScore> &frames, int counted)
{
    int sum = 0;
    for (qsizetype index = 0; index < frames.size() && index < counted; ++index)
        sum += frames[index].score;
    return sum;
}

bool FrameScore::anotherFrameFollows(const QList<FrameScore> &frames, int index)
{
    if (index < TENTH)
        return true;
    if (index == TENTH)
        return frames.value(TENTH).type != NORMAL;
    if (index == ELEVENTH)
        return frames.value(TENTH).type == STRIKE && frames.value(ELEVENTH).type == STRIKE;
    return false;
}

QString FrameScore::pointsText(bool lastBegun) const
{
    const QString points = QString::number(score);
    // A begun frame is a strike by default, so 7 pins would read "Strike (7)"; until ten are down
    // the number stands alone.
    if (lastBegun && score != ALL_PINS)
        return points;
    if (type == STRIKE)
        return QStringLiteral("Strike (%1)").arg(points);
    if (type == SPARE)
        return QStringLiteral("Spare (%1)").arg(points);
    return points;
}
