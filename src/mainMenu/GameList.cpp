/*
 * Builds and lays out the menu's rows, and keeps the sticky header, column lines and content size
 * in step with them. addGames() fills two lists: every row in catalogue order, and the shown rows,
 * which filterRows() rebuilds and sortRows() orders and places. Positions, line height, scrolling
 * and keyboard selection all work from the shown list. After filtering, the rows must be placed
 * again and updateLinesHeight() called, since filterRows() does neither. Each scroll leads to
 * onContentScrolled(), which moves the header and makes the looks of rows coming into view.
 */
#include "mainMenu/GameList.h"

#include "controllers/Config.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "mainMenu/GameFilter.h"
#include "mainMenu/GameListEntry.h"
#include "mainMenu/MainMenuMiddleDisplay.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"
#include "mainMenu/TypeHeaders.h"
#include "mainMenu/TypeHeadersDisplay.h"

#include <cmath>

namespace {
// The space between the banner's bottom and the first row.
constexpr qreal BANNER_GAP = 40;
// The header row's top lies this far above the first row, one unit more than its own height.
constexpr qreal HEADER_ABOVE_FIRST_ROW = MenuLook::HEADER_HEIGHT + 1;
// How far the lines stop short of the viewport's bottom when the rows do not fill it.
constexpr qreal LINES_SHORTFALL = 109;
} // namespace

// The content is made inside the viewport and then handed to the scroll pane, so the members must
// stay declared in this order.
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
    // Three rows a notch, as a page moves three lines.
    m_scrollPane->setWheelStep(3 * MenuLook::ROW_HEIGHT);
    m_viewport->setParentItem(page);
    m_viewport->setY(LIST_Y);
    // This size only holds until layout() sets the real one.
    m_viewport->setViewRect(QRectF(0, 0, 810, 600));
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
        // A row with a parent item is left to that parent, which deletes its children.
        if (!item->parentItem())
            delete item;
    }
}

void GameList::addGames(const std::shared_ptr<PlayerRecord> &player)
{
    // Cleared before the rows go, as select() would otherwise touch the border of a deleted row.
    m_selected = nullptr;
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
    // Every row shows, whatever the last player's filter left, and the new list starts at its top.
    m_content->favouriteText->setVisible(false);
    // Sizes the content for the new rows, so it must follow the filling of m_shownItems.
    updateLinesHeight();
    m_scrollPane->scrollToTop();
    // Called outright, so that the header's place and the first looks do not depend on the pane
    // reporting a move.
    onContentScrolled();
}

// Before the first layout() the row width is 0 and a new row keeps its own; layout() then sets it
// on every row.
MenuItem *GameList::addItem(const std::shared_ptr<PlayerRecord> &player, const QDomElement &game, int index)
{
    // Made off the stage and put on it whole: each change to an item on the stage costs a repaint's bookkeeping.
    auto *item = AdvancedClip::create<MenuItem>(player);
    item->setPos(0, MenuLook::ROW_HEIGHT * index);
    // The row's signals are passed straight on as the list's own, with the row as argument.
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
    // The entry must be filled before showEntry(), and gameName is the key by which updateStats()
    // finds the player's record.
    item->entry = GameListEntry(game);
    item->gameName = item->entry.nameCode;
    item->showEntry();
}

QString GameList::winPercentageText(int wins, int plays)
{
    return GameListEntry::percentageText(GameListEntry::percentageOf(wins, plays));
}

// Changes figures only: the shown rows are neither filtered nor sorted again here, even if a new
// figure would move a row.
void GameList::updateStats(const PlayerRecord *player)
{
    for (MenuItem *item : *m_allItems.array()) {
        GameListEntry &entry = item->entry;
        // Without a player only the win percentage is cleared; plays and stars stay as they were.
        if (!player) {
            entry.clearWinPercentage();
            item->showWinPercentage(GameListEntry::percentageText(entry.winPercentage));
            continue;
        }
        const std::shared_ptr<GameRecord> record = player->gameData.value(item->gameName);
        // This runs for a missing record too, with a null pointer, while the star then keeps its
        // look.
        entry.setFigures(record.get());
        if (record)
            item->showFavourite(entry.favourite);
        item->showWinPercentage(GameListEntry::percentageText(entry.winPercentage));
        item->showPlays(entry.plays ? QString::number(entry.plays) : QStringLiteral("-"));
    }
}

void GameList::filterRows(const GameFilter &filter)
{
    m_shownItems.removeAll();
    for (MenuItem *item : *m_allItems.array()) {
        // Rows already in the container keep their state, so only returning ones fade in.
        const bool inContainer = item->parentItem() == m_rows;
        if (filter.passes(item->entry)) {
            m_shownItems.addTail(item);
            if (!inContainer) {
                item->setParentItem(m_rows);
                // Made transparent before show(), so that the row does not flash up at full
                // strength.
                item->setAlpha(0);
                item->show();
            }
        } else if (inContainer) {
            item->hide();
        }
    }
    // The row's parent tells whether it was filtered out, so this must come after the loop.
    if (m_selected && m_selected->parentItem() != m_rows)
        clearSelection();
    m_content->favouriteText->setVisible(m_shownItems.length() == 0);
}

void GameList::sortRows(SortOrder::CompareFunction compare, bool ascending)
{
    // Sorts the shown list itself. The accessor returns a reference, so no entry is copied for a
    // comparison.
    SortOrder::sort(*m_shownItems.array(), compare, ascending, [](const MenuItem *item) -> const GameListEntry & {
        return item->entry;
    });
    placeRows();
}

void GameList::placeRows()
{
    for (int i = 0; i < m_shownItems.length(); ++i)
        m_shownItems.getItemAt(i)->setY(MenuLook::ROW_HEIGHT * i);
    // Other rows may now stand in the viewport, even though nothing scrolled.
    makeLooksInView();
}

void GameList::makeLooksInView()
{
    // A few rows more on each side, so that a scroll finds the next ones made.
    constexpr int AROUND = 3;
    // The viewport's top in the rows' own coordinates. With the content at -700 and the rows at
    // 100 it is 600; at 35 a row and a height of 530, rows 14 to 36 get their looks.
    const qreal top = -m_content->y() - m_rows->y();
    const int first = std::max(0, int(std::floor(top / MenuLook::ROW_HEIGHT)) - AROUND);
    const int last = std::min(int(m_shownItems.length()) - 1,
                              int(std::ceil((top + m_viewport->viewRect().height()) / MenuLook::ROW_HEIGHT)) + AROUND);
    // For an empty list last is -1, so the loop does not run.
    for (int i = first; i <= last; ++i)
        m_shownItems.getItemAt(i)->makeLook();
}

// Case counts. A row named "SPIDER" with the variant "TWO SUITS" is found by "SPIDER T", and an
// empty text finds the first shown row.
MenuItem *GameList::findRow(const QString &start) const
{
    for (MenuItem *item : *m_shownItems.array()) {
        if ((item->entry.name + QLatin1Char(' ') + item->entry.nameInfo).startsWith(start))
            return item;
    }
    return nullptr;
}

void GameList::select(MenuItem *item)
{
    // The old border goes first, so at most one row has a border, also when the new selection is
    // null.
    if (m_selected)
        m_selected->border->setVisible(false);
    m_selected = item;
    if (!item)
        return;
    checkSelectedItemIsOnScreen();
    item->border->setVisible(true);
}

void GameList::clearSelection()
{
    select(nullptr);
}

void GameList::selectNeighbour(int step)
{
    const int index = m_shownItems.getItemIndex(m_selected);
    // Stepping by -1 from the first row gives -1 and leaves the selection alone, as does a step
    // past the end.
    if (m_selected && index >= 0 && index + step >= 0 && index + step < m_shownItems.length())
        select(m_shownItems.getItemAt(index + step));
}

void GameList::checkSelectedItemIsOnScreen()
{
    if (!m_selected)
        return;
    // A row that would end under the sticky header row is brought in below it.
    qreal y = m_selected->y() + m_rows->y();
    // Content offset plus row position is the row's place in the viewport. Passing a y that is
    // smaller by the header's height makes the pane leave that much room above the row.
    if (m_content->y() + y <= MenuLook::HEADER_HEIGHT)
        y -= MenuLook::HEADER_HEIGHT;
    m_scrollPane->checkSelectedItemIsOnScreen(y, m_selected->height());
}

qreal GameList::contentY() const
{
    return m_content->y();
}

// The order matters: the banner's height sets the rows' y, the headers' width sets the lines' x,
// and the lines' height needs the new viewport. A stage of 1200 by 800 gives a list of 1016 by
// 730, rows 994 wide and a list x of 92.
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
    // Keeps the banner's proportions at the new width.
    banner->setActualSize(bannerWidth, std::round(MainMenuMiddleDisplay::BANNER_HEIGHT * bannerWidth
                                                  / MainMenuMiddleDisplay::BANNER_WIDTH));
    m_rows->setY(std::floor(banner->y() + banner->height() + BANNER_GAP));

    // Filtered-out rows are resized as well, so that they come back with the right width.
    for (MenuItem *item : *m_allItems.array())
        item->setWidth(m_rowWidth);
    m_typeHeaders->setWidth(m_rowWidth);
    placeLines();
    updateLinesHeight();

    // Between 990 and 1016 the list is as wide as the stage, so centring gives 0 there too.
    const qreal listX = width > 990 ? std::floor(width / 2 - listWidth / 2) : 0;
    m_viewport->setX(listX);
    m_scrollPane->setX(listX);
    m_typeHeaders->setX(listX + 1);
    onContentScrolled();

    TypeHeadersDisplay &headers = *m_typeHeaders;
    // Undoes the header row's x, so the background copy lines up with the page;
    // onContentScrolled() does the same for y.
    headers.background->setX(-m_typeHeaders->x());
    headers.background->setActualSize(width, height);
    headers.backgroundMask->setViewRect(QRectF(0, 0, m_rowWidth, MenuLook::HEADER_HEIGHT + 1));
}

void GameList::placeLines()
{
    TypeHeadersDisplay &headers = *m_typeHeaders;
    QList<AdvancedClip *> columnHeaders;
    // The order must match MainMenuMiddleDisplay::LINE_NAMES, as a header and its line are paired
    // by index.
    columnHeaders << headers.nameHeader << headers.numberOfPacksHeader << headers.typeHeader << headers.oddsHeader
                  << headers.wonHeader << headers.playsHeader << headers.timeHeader << headers.skillHeader
                  << headers.helpStatsButtonsHeader;
    for (int i = 0; i < columnHeaders.size(); ++i) {
        AdvancedClip *header = columnHeaders[i];
        AdvancedClip *line = m_content->line(MainMenuMiddleDisplay::LINE_NAMES[i]);
        line->setX(header->x() + header->width() + 1);
        // Asks for visibility relative to the parent, so a line follows its own header even while
        // the whole header row is hidden.
        line->setVisible(header->isVisibleTo(header->parentItem()));
    }
    m_content->lines->setY(m_rows->y() - 1);
}

void GameList::updateLinesHeight()
{
    const qreal rowsHeight = MenuLook::ROW_HEIGHT * m_shownItems.length();
    const qreal viewHeight = m_viewport->viewRect().height();
    // In a view of 730, ten rows (350) give lines of 621, and thirty rows (1050) give lines of
    // 1050.
    m_content->lines->setHeight(rowsHeight < viewHeight ? viewHeight - LINES_SHORTFALL : rowsHeight);
    sizeContent();
}

// The content's size is kept explicit: the scroller asks for it every frame,
// and measuring a hundred and fifty rows of children each time costs.
void GameList::sizeContent()
{
    m_content->setActualSize(m_rowWidth, m_rows->y() + MenuLook::ROW_HEIGHT * m_shownItems.length());
    // Told after the new size is set, so that the pane works with the current height.
    m_scrollPane->contentResized();
}

void GameList::onContentScrolled()
{
    makeLooksInView();
    qreal y = EMPTY_LIST_HEADER_Y;
    // Once the first row scrolls up far enough, the sum falls below LIST_Y and the maximum holds
    // the header at the list's top. An empty list keeps the fixed place.
    if (m_shownItems.length() > 0)
        y = std::max(LIST_Y, m_content->y() + m_rows->y() - HEADER_ABOVE_FIRST_ROW + LIST_Y);
    m_typeHeaders->setY(y);
    // Moves the copy against the header, so the background seems to stand still behind it.
    m_typeHeaders->background->setY(-y);
}
