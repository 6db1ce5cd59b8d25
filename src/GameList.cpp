/*
 * Builds one row per configured game, fills it with text and play figures, and fits the scrolling
 * list to the stage with column headers that stick to its top. One list owns the rows in
 * configuration order, while a second holds those on show and decides their places and the
 * content's height. The constructor only assembles the parts; addGames creates rows, updateStats
 * fills in the player's figures, and layout gives widths. Scrolling comes back through
 * onContentScrolled, which moves the headers.
 */
#include "GameList.h"

#include "Config.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "panels/MainMenuMiddleDisplay.h"
#include "panels/MenuItem.h"
#include "panels/MenuItemDisplay.h"
#include "panels/MenuLook.h"
#include "panels/TypeHeaders.h"
#include "panels/TypeHeadersDisplay.h"

#include <cmath>

namespace {
constexpr qreal BANNER_GAP = 40;
constexpr qreal HEADER_ABOVE_FIRST_ROW = MenuLook::HEADER_HEIGHT + 1;
// How far the lines stop short of the viewport's bottom when the rows do not fill it.
constexpr qreal LINES_SHORTFALL = 109;
} // namespace

GameList::GameList(AdvancedClip *page, QGraphicsScene *stage, QObject *parent)
    : QObject(parent),
      m_viewport(AdvancedClip::create<ViewRectClip>()),
      m_content(AdvancedClip::create<MainMenuMiddleDisplay>(m_viewport)),
      m_rows(m_content->addNamedChild(QStringLiteral("rows"), AdvancedClip::create<AdvancedClip>())),
      m_scrollPane(AdvancedClip::create<ScrollableClip>(m_content, stage)),
      m_typeHeaders(AdvancedClip::create<TypeHeaders>())
{
    m_scrollPane->setParentItem(page);
    m_scrollPane->setY(LIST_Y);
    m_viewport->setParentItem(page);
    m_viewport->setY(LIST_Y);
    m_viewport->setViewRect(QRectF(0, 0, 810, 600));
    // Parented after the viewport, so among siblings of equal z the headers paint over the rows
    // that scroll beneath them.
    m_typeHeaders->setParentItem(page);
    m_typeHeaders->setPos(1, 102);
    // Only a strip of this window-sized copy ever shows: drawn where it shows, not cached whole.
    m_typeHeaders->background->setCacheMode(QGraphicsItem::NoCache);
    connect(m_scrollPane, &ScrollableClip::contentScrolled, this, &GameList::onContentScrolled);
}

GameList::~GameList()
{
    // Rows out of the container belong to nobody else.
    for (MenuItem *item : *m_allItems.array()) {
        // A row that has a parent item is deleted by that parent, so deleting it here as well
        // would free it twice.
        if (!item->parentItem())
            delete item;
    }
}

// Replaces the rows for this player and shows them all. Both lists hold the same pointers, so both
// are emptied once the rows are deleted; otherwise the shown list would dangle. Win and play
// figures are not set here but by updateStats.
void GameList::addGames(const std::shared_ptr<PlayerRecord> &player)
{
    for (MenuItem *item : *m_allItems.array())
        delete item;
    m_allItems.removeAll();
    m_shownItems.removeAll();
    const int count = Config::numberOfGames();
    m_allItems.array()->reserve(size_t(count));
    m_shownItems.array()->reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        MenuItem *item = addItem(player, Config::gameAt(i), i);
        m_allItems.addTail(item);
        m_shownItems.addTail(item);
    }
    updateLinesHeight();
}

MenuItem *GameList::addItem(const std::shared_ptr<PlayerRecord> &player, const QDomElement &game, int index)
{
    // Made off the stage and put on it whole: each change to an item on the stage costs a repaint's bookkeeping.
    auto *item = AdvancedClip::create<MenuItem>(player);
    // The place follows the configuration index, so the third game starts two row heights down.
    // Once the shown rows differ from the full list, placeRows gives the places instead.
    item->setPos(0, MenuLook::ROW_HEIGHT * index);
    item->gameName = Config::text(game, Config::NAME_CODE);
    connect(item, &MenuItem::mouseDown, this, &GameList::rowPressed);
    connect(item, &MenuItem::mouseUp, this, &GameList::rowReleased);
    connect(item, &MenuItem::favouriteStarClicked, this, &GameList::favouriteStarClicked);
    connect(item, &MenuItem::helpButtonClicked, this, &GameList::helpButtonClicked);
    connect(item, &MenuItem::statsButtonClicked, this, &GameList::statsButtonClicked);
    // Laid out before its texts are set, so that each text is laid out once.
    if (m_rowWidth > 0)
        item->setWidth(m_rowWidth);
    setPropertiesOnItem(item, game);
    item->setParentItem(m_rows);
    return item;
}

void GameList::setPropertiesOnItem(MenuItem *item, const QDomElement &game)
{
    MenuItemDisplay &row = *item;
    row.nameText->setText(Config::text(game, Config::NAME).toUpper());
    if (Config::hasChild(game, Config::NAME_INFO)) {
        // The bracketed info follows the name with a gap of 8, so the name must already be set
        // when its text width is measured.
        row.nameInfoText->setX(row.nameText->x() + row.nameText->textWidth() + 8);
        row.nameInfoText->setText(QLatin1Char('(') + Config::text(game, Config::NAME_INFO).toUpper() + QLatin1Char(')'));
    } else {
        row.nameInfoText->setText(QString());
    }
    row.typeText->setText(Config::text(game, Config::TYPE).toUpper());
    row.winningOddsText->setText(Config::text(game, Config::ODDS) + QLatin1Char('%'));
    row.timeText->setText(Config::text(game, Config::TIME).toUpper());
    row.skillText->setText(Config::text(game, Config::SKILL).toUpper());
    // Frame 1 is for stripped packs and the others are shifted by one: one pack shows frame 2, two
    // packs frame 3.
    row.cardIcon->gotoAndStop(Config::isStrippedPack(game) ? 1
                                                           : Config::text(game, Config::NUMBER_OF_PACKS).toInt() + 1);
}

// Rounds halves up to a whole percent: 2 wins in 3 plays give 66.67 + 0.5, floored to 67%. No
// plays gives a dash, which also avoids dividing by zero. Rare wins can still read 0%, as 1 in 300
// does.
QString GameList::winPercentageText(int wins, int plays)
{
    if (plays == 0)
        return QStringLiteral("-");
    if (wins == 0)
        return QStringLiteral("0%");
    return QString::number(int(std::floor(100.0 * wins / plays + 0.5))) + QLatin1Char('%');
}

void GameList::updateStats(const PlayerRecord *player)
{
    for (MenuItem *item : *m_allItems.array()) {
        MenuItemDisplay &row = *item;
        if (!player) {
            row.winPercentageText->setText(QStringLiteral("-"));
            continue;
        }
        int wins = 0;
        int plays = 0;
        // A game the player has no record of yields a null pointer, so its counts stay 0 and both
        // texts become dashes.
        if (const std::shared_ptr<GameRecord> record = player->gameData.value(item->gameName)) {
            wins = int(record->stats->winsData.size());
            plays = wins + int(record->stats->lossesData.size());
            item->showFavourite(record->isFavourite);
        }
        row.winPercentageText->setText(winPercentageText(wins, plays));
        row.playsText->setText(plays ? QString::number(plays) : QStringLiteral("-"));
    }
}

// Sums over the configured games, so a record under a code the configuration lacks is not counted.
// Without a player, the totals are returned as first constructed.
GameList::Totals GameList::totals(const PlayerRecord *player)
{
    Totals totals;
    if (!player)
        return totals;
    for (int i = 0; i < Config::numberOfGames(); ++i) {
        const std::shared_ptr<GameRecord> record =
            player->gameData.value(Config::text(Config::gameAt(i), Config::NAME_CODE));
        if (!record)
            continue;
        const int wins = int(record->stats->winsData.size());
        const int plays = wins + int(record->stats->lossesData.size());
        totals.wins += wins;
        totals.plays += plays;
        // The comparisons add 0 or 1: a game with 3 wins and 2 losses adds 3 wins, 5 plays, one
        // game won and one game played.
        totals.gamesWon += wins > 0;
        totals.gamesPlayed += plays > 0;
    }
    return totals;
}

// Closes the gaps after the shown list changes. It moves rows only; the lines and the content's
// height need updateLinesHeight.
void GameList::placeRows()
{
    for (int i = 0; i < m_shownItems.length(); ++i)
        m_shownItems.getItemAt(i)->setY(MenuLook::ROW_HEIGHT * i);
}

qreal GameList::contentY() const
{
    return m_content->y();
}

// Fits everything to a new stage size. The order matters: the banner's height places the rows, the
// headers' width comes before the lines that follow their edges, and the viewport's height must be
// set before the lines' height is chosen.
void GameList::layout(qreal width, qreal height)
{
    m_stageWidth = width;
    m_stageHeight = height;
    const qreal listWidth = std::min(width, MAX_LIST_WIDTH);
    const qreal listHeight = height - BARS_HEIGHT;
    m_scrollPane->updateScrollPaneSize(listWidth, listHeight);
    m_viewport->setViewRect(QRectF(0, 0, listWidth, listHeight));

    m_rowWidth = listWidth - SCROLL_LANE;
    TextField *emptyMessage = m_content->favouriteText;
    emptyMessage->setX(std::floor(m_rowWidth / 2 - emptyMessage->width() / 2));
    SvgClip *banner = m_content->QuorbelText;
    const qreal bannerWidth = m_rowWidth - 15;
    // Scales the height with the width to keep the banner's proportions, rounded to a whole unit.
    banner->setActualSize(bannerWidth, std::round(MainMenuMiddleDisplay::BANNER_HEIGHT * bannerWidth
                                                  / MainMenuMiddleDisplay::BANNER_WIDTH));
    m_rows->setY(std::floor(banner->y() + banner->height() + BANNER_GAP));

    for (MenuItem *item : *m_allItems.array())
        item->setWidth(m_rowWidth);
    m_typeHeaders->setWidth(m_rowWidth);
    placeLines();
    updateLinesHeight();

    // Centred only on stages wider than 990; at 990 or less the list starts at the left edge.
    // Flooring keeps it on a whole unit.
    const qreal listX = width > 990 ? std::floor(width / 2 - listWidth / 2) : 0;
    m_viewport->setX(listX);
    m_scrollPane->setX(listX);
    m_typeHeaders->setX(listX + 1);
    // The rows may have moved without any scrolling, so the headers are put back in step by hand.
    onContentScrolled();

    TypeHeadersDisplay &headers = *m_typeHeaders;
    // Cancels the headers' own offset, so the background copy lines up with the page: headers at x
    // 106 put it at -106, which is page x 0.
    headers.background->setX(-m_typeHeaders->x());
    headers.background->setActualSize(width, height);
    headers.backgroundMask->setViewRect(QRectF(0, 0, m_rowWidth, MenuLook::HEADER_HEIGHT + 1));
}

// Puts a vertical line one unit past the right edge of its column header: a header at x 200, 60
// wide, has its line at 261. Headers and LINE_NAMES are paired by index, so a change to one order
// must be made in the other.
void GameList::placeLines()
{
    TypeHeadersDisplay &headers = *m_typeHeaders;
    QList<AdvancedClip *> columnHeaders;
    columnHeaders << headers.nameHeader << headers.numberOfPacksHeader << headers.typeHeader << headers.oddsHeader
                  << headers.wonHeader << headers.playsHeader << headers.timeHeader << headers.skillHeader
                  << headers.helpStatsButtonsHeader;
    for (int i = 0; i < columnHeaders.size(); ++i) {
        AdvancedClip *header = columnHeaders[i];
        AdvancedClip *line = m_content->line(MainMenuMiddleDisplay::LINE_NAMES[i]);
        line->setX(header->x() + header->width() + 1);
        // Asks about visibility relative to the parent, so a hidden page does not hide the lines
        // for good.
        line->setVisible(header->isVisibleTo(header->parentItem()));
    }
    m_content->lines->setY(m_rows->y() - 1);
}

void GameList::updateLinesHeight()
{
    const qreal rowsHeight = MenuLook::ROW_HEIGHT * m_shownItems.length();
    const qreal viewHeight = m_viewport->viewRect().height();
    // With a viewport 600 high, rows totalling 300 give lines of 491; rows of 600 or more give
    // lines as tall as the rows.
    m_content->lines->setHeight(rowsHeight < viewHeight ? viewHeight - LINES_SHORTFALL : rowsHeight);
    sizeContent();
}

// The content's size is kept explicit: the scroller asks for it every frame,
// and measuring a hundred and fifty rows of children each time costs.
void GameList::sizeContent()
{
    // Must run again when the number of shown rows, their width or their start changes, or the
    // scroller works with a stale size.
    m_content->setActualSize(m_rowWidth, m_rows->y() + MenuLook::ROW_HEIGHT * m_shownItems.length());
    m_scrollPane->contentResized();
}

void GameList::onContentScrolled()
{
    qreal y = EMPTY_LIST_HEADER_Y;
    // The content's y is relative to the viewport, hence the added LIST_Y. Unscrolled, the headers
    // sit just above the first row; with the content at -300 and rows at 200 the sum falls above
    // LIST_Y, so they stay pinned there.
    if (m_shownItems.length() > 0)
        y = std::max(LIST_Y, m_content->y() + m_rows->y() - HEADER_ABOVE_FIRST_ROW + LIST_Y);
    m_typeHeaders->setY(y);
    // Moves the background against the headers, so it seems to stand still while they travel.
    m_typeHeaders->background->setY(-y);
}
