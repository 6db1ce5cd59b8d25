#pragma once

#include "library/display/DialogDisplay.h"

// The all-games statistics panel's look: in the inner box the overall win
// percentage (`wonPercentageBar`, `wonPercentageText`), `playsText`,
// `winsText` and `lossesText` over `winsLossesBar`, and the games won and
// played out of the catalogue (`allWonBar`, `allWonValueText`,
// `allWonTotalText`, and the same for `allPlays`), each bar one unit a
// percent on a track of 100; `closeButton` in the bottom bar.
class AllStatsPanelDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BOX_WIDTH = 360;

    explicit AllStatsPanelDisplay(QGraphicsItem *parent = nullptr);

private:
    // A games-won or games-played line: caption, bar, and the count out of the catalogue's size.
    void addOutOf(const QString &name, const QString &caption, qreal y, const QColor &colour);
};
