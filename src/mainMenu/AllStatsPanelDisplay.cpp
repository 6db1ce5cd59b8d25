/*
 * Lays out the statistics box from top to bottom, with y carrying the top of the next row. The
 * bars and value texts get the names under which AllStatsPanel later finds and fills them, so the
 * two must change together. The bottom bar goes where the rows end, and the background's height is
 * taken from it last.
 */
#include "mainMenu/AllStatsPanelDisplay.h"

#include "gameScreen/StatsBlockDisplay.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/TextField.h"

namespace {
constexpr qreal ROW = 24;
constexpr qreal CAPTION_X = DialogLook::MARGIN;
constexpr qreal VALUE_X = 140;
// Room for a count of up to four figures, right-aligned before its "/".
constexpr qreal COUNT_WIDTH = 40;
constexpr qreal BAR_HEIGHT = 48;
} // namespace

// The height of 200 is provisional; the background gets its real one once the rows are laid out.
AllStatsPanelDisplay::AllStatsPanelDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    addTitle(QStringLiteral("titleText"), BOX_WIDTH - 2 * DialogLook::MARGIN)->setText(QStringLiteral("ALL GAMES - STATS"));
    AdvancedClip *inner = box();
    qreal y = DialogLook::HEADER_HEIGHT + DialogLook::MARGIN;

    StatsBlockDisplay::addCaption(inner, QStringLiteral("WON"), CAPTION_X, y);
    // Bar and percentage start at the same x; AllStatsPanel::setup() hands both to
    // placePercentageText() once the width is known.
    StatsBlockDisplay::addBar(inner, QStringLiteral("wonPercentageBar"), VALUE_X, y, StatsBlockDisplay::WON_BAR);
    StatsBlockDisplay::addValue(inner, QStringLiteral("wonPercentageText"), VALUE_X, y);
    y += ROW;
    StatsBlockDisplay::addCaption(inner, QStringLiteral("PLAYS"), CAPTION_X, y);
    StatsBlockDisplay::addValue(inner, QStringLiteral("playsText"), VALUE_X, y);
    y += ROW;
    StatsBlockDisplay::addCaption(inner, QStringLiteral("WINS"), CAPTION_X, y);
    StatsBlockDisplay::addValue(inner, QStringLiteral("winsText"), VALUE_X, y);
    y += ROW;
    StatsBlockDisplay::addCaption(inner, QStringLiteral("LOSSES"), CAPTION_X, y);
    StatsBlockDisplay::addValue(inner, QStringLiteral("lossesText"), VALUE_X, y);
    y += ROW;
    StatsBlockDisplay::addCaption(inner, StatsBlockDisplay::WINS_LOSSES_CAPTION, CAPTION_X, y);
    StatsBlockDisplay::addBar(inner, QStringLiteral("winsLossesBar"), VALUE_X, y, StatsBlockDisplay::WON_BAR);
    y += ROW + 8;
    addOutOf(QStringLiteral("allWon"), QStringLiteral("GAMES WON"), y, StatsBlockDisplay::WON_BAR);
    y += ROW;
    addOutOf(QStringLiteral("allPlays"), QStringLiteral("GAMES PLAYED"), y, StatsBlockDisplay::ODDS_BAR);
    y += ROW + 4;

    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    // Seven rows of 24 and the extra 8 and 4 put the bar 180 below the first row.
    bar->setY(y);
    placeButtons({addButton(bar, QStringLiteral("closeButton"), QStringLiteral("Close"))}, BOX_WIDTH - DialogLook::MARGIN,
                 BAR_HEIGHT / 2);
    boxBackground()->setHeight(bar->y() + bar->height());
}

// The name is a prefix: "allWon" makes allWonBar, allWonValueText and allWonTotalText.
void AllStatsPanelDisplay::addOutOf(const QString &name, const QString &caption, qreal y, const QColor &colour)
{
    AdvancedClip *inner = box();
    StatsBlockDisplay::addCaption(inner, caption, CAPTION_X, y);
    StatsBlockDisplay::addBar(inner, name + QStringLiteral("Bar"), VALUE_X, y, colour);
    // With a track of 100 the count's field starts at 246, the "/" at 286 and the total at 294.
    const qreal countX = VALUE_X + StatsBlockDisplay::FULL_BAR + 6;
    TextField *value = StatsBlockDisplay::addValue(inner, name + QStringLiteral("ValueText"), countX, y);
    // With auto-sizing off the field keeps its width, so counts of different lengths all end at
    // the "/".
    value->setAutoSize(TextField::AutoSize::None);
    value->setWidth(COUNT_WIDTH);
    value->setAlignment(Qt::AlignRight);
    StatsBlockDisplay::addCaption(inner, QStringLiteral("/"), countX + COUNT_WIDTH, y);
    StatsBlockDisplay::addValue(inner, name + QStringLiteral("TotalText"), countX + COUNT_WIDTH + 8, y);
}
