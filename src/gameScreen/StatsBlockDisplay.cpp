/*
 * Lays out the statistics block of one game at fixed places, with empty texts and bars of zero
 * width. StatsPanel::fillStatsBlock later finds the parts by name and fills them, so names and
 * nesting here are what it depends on. The odds, win percentage and plays sit in the child
 * `wonStats`; the other figures and the three ranges hang on the block itself.
 */
#include "gameScreen/StatsBlockDisplay.h"

#include "gameScreen/StatsRangeDisplay.h"
#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"

namespace {
constexpr int TEXT_SIZE = 12;
constexpr qreal ROW = 24;
constexpr qreal BAR_X = 70;
constexpr qreal BAR_HEIGHT = 14;
constexpr qreal WINS_X = 262;
// Past the wins column's widest caption, the wins-losses bar's.
constexpr qreal WINS_VALUE_X = 96;
// The ranges are 70 high, so they end at 84 + 70 = 154, the block's HEIGHT.
constexpr qreal RANGES_Y = 84;
} // namespace

StatsBlockDisplay::StatsBlockDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    setActualSize(WIDTH, HEIGHT);
    // The group stays at the block's origin, so its coordinates and the block's are the same.
    auto *wonStats = addNamedChild(QStringLiteral("wonStats"), AdvancedClip::create<AdvancedClip>());
    addCaption(wonStats, QStringLiteral("ODDS"), 0, 0);
    addBar(wonStats, QStringLiteral("oddsPercentageBar"), BAR_X, 0, ODDS_BAR);
    // Added after the bar at the same x, so the text is drawn on top of it.
    addValue(wonStats, QStringLiteral("oddsPercentageText"), BAR_X, 0);
    addCaption(wonStats, QStringLiteral("WON"), 0, ROW);
    addBar(wonStats, QStringLiteral("wonPercentageBar"), BAR_X, ROW, WON_BAR);
    addValue(wonStats, QStringLiteral("wonPercentageText"), BAR_X, ROW);
    addCaption(wonStats, QStringLiteral("PLAYS"), 0, 2 * ROW);
    addValue(wonStats, QStringLiteral("playsText"), BAR_X, 2 * ROW);

    addCaption(this, QStringLiteral("WINS"), WINS_X, 0);
    addValue(this, QStringLiteral("winsText"), WINS_X + WINS_VALUE_X, 0);
    addCaption(this, QStringLiteral("LOSSES"), WINS_X, ROW);
    addValue(this, QStringLiteral("lossesText"), WINS_X + WINS_VALUE_X, ROW);
    addCaption(this, WINS_LOSSES_CAPTION, WINS_X, 2 * ROW);
    addBar(this, QStringLiteral("winsLossesBar"), WINS_X + WINS_VALUE_X, 2 * ROW, WON_BAR);

    // A range is 2 * origin + span wide: 140, 152 and 140. With gaps of 20 they start at 0, 160
    // and 332 and end at 472, the block's WIDTH.
    addRange(QStringLiteral("score"), QStringLiteral("SCORE"), 0, 20, 100);
    addRange(QStringLiteral("time"), QStringLiteral("TIME (WINS)"), 160, 0, 152);
    addRange(QStringLiteral("moves"), QStringLiteral("MOVES (WINS)"), 332, 20, 100);
}

FilledBox *StatsBlockDisplay::addBar(AdvancedClip *parent, const QString &name, qreal x, qreal y, const QColor &colour)
{
    const qreal barY = y + 3;
    // The track has no name, as its look never changes. It joins the parent before the bar, so
    // that the bar is drawn over it.
    auto *track = AdvancedClip::create<FilledBox>(QColor(255, 255, 255, 26), 3);
    track->setParentItem(parent);
    track->setActualSize(FULL_BAR, BAR_HEIGHT);
    track->setPos(x, barY);
    auto *bar = parent->addNamedChild(name, AdvancedClip::create<FilledBox>(colour, 3));
    // Empty until a filler sets the width, from 0 up to FULL_BAR.
    bar->setActualSize(0, BAR_HEIGHT);
    bar->setPos(x, barY);
    return bar;
}

TextField *StatsBlockDisplay::addValue(AdvancedClip *parent, const QString &name, qreal x, qreal y)
{
    auto *value = parent->addNamedChild(name, new Label(QString(), TEXT_SIZE, true, Qt::white));
    value->setPos(x, y);
    return value;
}

// The parent given to the label owns it; a caption gets no name, so its text stays as set here.
void StatsBlockDisplay::addCaption(AdvancedClip *parent, const QString &text, qreal x, qreal y)
{
    auto *caption = new Label(text, TEXT_SIZE, true, QColor(255, 255, 255, 128), parent);
    caption->setPos(x, y);
}

StatsRangeDisplay *StatsBlockDisplay::addRange(const QString &name, const QString &title, qreal x, qreal origin,
                                               qreal span)
{
    auto *range = addNamedChild(name, AdvancedClip::create<StatsRangeDisplay>(origin, span));
    range->setPos(x, RANGES_Y);
    range->childAs<TextField>(QStringLiteral("nameText"))->setText(title);
    return range;
}
