#pragma once

#include "library/display/AdvancedClip.h"
#include "library/display/DialogLook.h"

class FilledBox;
class StatsRangeDisplay;
class TextField;

// The statistics block of one game, shared by the statistics panel and the
// won-game window: in `wonStats` the odds and the player's win percentage as
// bars of one unit per percent, and the plays; the wins and losses with the
// wins-losses bar under them; and the three ranges `score`, `time` and `moves`.
class StatsBlockDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 472;
    static constexpr qreal HEIGHT = 154;
    // 100 % of a bar.
    static constexpr qreal FULL_BAR = 100;
    static inline const QColor ODDS_BAR{0x5b, 0x8f, 0xb0};
    static inline const QColor WON_BAR = DialogLook::BUTTON_HOVER;
    // The caption of the bar whose filled part is the wins' share of the plays.
    static inline const QString WINS_LOSSES_CAPTION = QStringLiteral("WINS / LOSSES");

    explicit StatsBlockDisplay(QGraphicsItem *parent = nullptr);

    // The parts of every statistics look, for the block and the other panels of figures.
    // A track of FULL_BAR units and the bar over it; returns the bar.
    static FilledBox *addBar(AdvancedClip *parent, const QString &name, qreal x, qreal y, const QColor &colour);
    static TextField *addValue(AdvancedClip *parent, const QString &name, qreal x, qreal y);
    static void addCaption(AdvancedClip *parent, const QString &text, qreal x, qreal y);

private:
    StatsRangeDisplay *addRange(const QString &name, const QString &title, qreal x, qreal origin, qreal span);
};
