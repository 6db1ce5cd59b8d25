#pragma once

#include <QList>
#include <QString>

// One frame of the bowling score sheet: how it ended, the pins of each ball,
// and its points with its bonuses (not a running total). A frame is a
// "strike" while its first ball is in play, a "spare" once its second ball
// was rolled, and "normal" when it ended with pins standing.
struct FrameScore
{
    static inline const QString STRIKE = QStringLiteral("strike");
    static inline const QString SPARE = QStringLiteral("spare");
    static inline const QString NORMAL = QStringLiteral("normal");

    QString type = STRIKE;
    QList<int> balls{0};
    int score = 0;

    // Each frame's points: its own pins, a spare the next ball, a strike the next two.
    static void scoreFrames(QList<FrameScore> &frames);
    // The points of the first `counted` frames; the bonus frames only feed the tenth.
    static int total(const QList<FrameScore> &frames, int counted);
    // Whether another frame follows the frame at `index`, which has just ended:
    // after each of the first nine; an eleventh after a strike or a spare in
    // the tenth, a twelfth after strikes in both the tenth and the eleventh.
    static bool anotherFrameFollows(const QList<FrameScore> &frames, int index);
    // The frame's points as the sheet shows them: a strike or a spare marked
    // once a frame follows it, or when its ten pins are down.
    QString pointsText(bool lastBegun) const;
};
