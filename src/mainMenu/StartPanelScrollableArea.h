#pragma once

#include "library/display/AdvancedClip.h"

// The scrolling content of the help page, as the page finds it before it
// fills it: `decks`; `stats` with the odds and won bars, their texts and
// `playsText`; the captions `goalHeader`, `rulesHeader`, `scoringHeader`,
// `controlsHeader` and `similarGamesHeader`; the paragraphs `goalText` and
// `controlsText`; and `dividingLine` between the goal and the stats.
class StartPanelScrollableArea : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 573;
    // The goal runs down the left; the stats stand at the right.
    static constexpr qreal GOAL_WIDTH = 344;
    static constexpr qreal STATS_X = 374;
    static constexpr qreal STATS_WIDTH = 190;
    static constexpr qreal BAR_X = 54;
    static constexpr qreal BAR_HEIGHT = 14;
    // Paragraphs and bullets are shown at half strength, captions whole.
    static constexpr qreal TEXT_ALPHA = 0.5;

    explicit StartPanelScrollableArea(QGraphicsItem *parent = nullptr);

private:
    void addStats();
    void addCaption(const QString &name, const QString &text, qreal x, qreal y);
};
