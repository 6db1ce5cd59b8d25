#pragma once

#include "library/collections/ArrayCollection.h"
#include "library/records/PlayerRecord.h"
#include "mainMenu/SortOrder.h"

#include <QDomElement>
#include <QObject>

#include <memory>

class AdvancedClip;
class GameFilter;
class MainMenuMiddleDisplay;
class MenuItem;
class QGraphicsScene;
class ScrollableClip;
class TypeHeaders;
class ViewRectClip;

// The main menu's game list: one row per catalogue game in a scrolling
// viewport, the column header row that sticks to the top of the list, the
// column separator lines and the list's geometry for the window's size.
// The rows are remade for each player set-up and kept until the next one;
// filtering only takes rows out of the container and puts them back.
class GameList : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal LIST_Y = 35;
    static constexpr qreal MAX_LIST_WIDTH = 1016;
    // The list's width less the rows' width: the scroll bar's lane.
    static constexpr qreal SCROLL_LANE = 22;
    // Both bars together.
    static constexpr qreal BARS_HEIGHT = 70;
    static constexpr qreal EMPTY_LIST_HEADER_Y = 124;

    // Adds the scroll pane, the viewport and the header row to the page, in that order.
    GameList(AdvancedClip *page, QGraphicsScene *stage, QObject *parent = nullptr);
    ~GameList() override;

    ViewRectClip *viewport() const { return m_viewport; }
    MainMenuMiddleDisplay *content() const { return m_content; }
    AdvancedClip *rowsContainer() const { return m_rows; }
    ScrollableClip *scrollPane() const { return m_scrollPane; }
    TypeHeaders *typeHeaders() const { return m_typeHeaders; }

    // Every row, in catalogue order.
    const ArrayCollection<MenuItem *> &allGameMenuItemsWithoutFilter() const { return m_allItems; }
    // The rows that pass the filter, in the shown order.
    ArrayCollection<MenuItem *> &allGameMenuItems() { return m_shownItems; }

    // Drops the rows and makes one per catalogue game for the player, all shown.
    void addGames(const std::shared_ptr<PlayerRecord> &player);
    // The statistics columns and stars of every row, shown or not, from the
    // player's records; without a player every win percentage reads "-".
    void updateStats(const PlayerRecord *player);
    // Rebuilds the shown rows from every row, in catalogue order: those that
    // pass come back (fading in) and the others leave at once. The empty-list
    // message shows when none passes.
    void filterRows(const GameFilter &filter);
    // Orders the shown rows and puts them at their places.
    void sortRows(SortOrder::CompareFunction compare, bool ascending);
    // Puts the shown rows at their places, 35 units apart, in the shown order.
    void placeRows();
    // The rows in the viewport and a few around it get their looks; the others wait for a scroll.
    void makeLooksInView();

    // The first shown row, in the shown order, whose name, a space and its
    // variant text begin with this text; none when no row does.
    MenuItem *findRow(const QString &start) const;
    // The selected row shows its border and is scrolled into view; none is
    // selected after each set-up, and a row filtered out is no longer selected.
    MenuItem *selectedGameItem() const { return m_selected; }
    void select(MenuItem *item);
    void clearSelection();
    // The selection moves by a number of shown rows, and stays when there is no row there.
    void selectNeighbour(int step);
    void checkSelectedItemIsOnScreen();

    // The list geometry for the stage size (already raised to 600 by 400).
    void layout(qreal width, qreal height);
    void updateLinesHeight();
    // The header rule: the header row just above the first row, sticking to the list's top.
    void onContentScrolled();
    // The content's scroll offset.
    qreal contentY() const;

    // "-" without plays, "0%" without wins, else the nearest whole percent, halves up.
    static QString winPercentageText(int wins, int plays);

signals:
    void rowPressed(MenuItem *item);
    void rowReleased(MenuItem *item);
    void favouriteStarClicked(MenuItem *item);
    void helpButtonClicked(MenuItem *item);
    void statsButtonClicked(MenuItem *item);

private:
    MenuItem *addItem(const std::shared_ptr<PlayerRecord> &player, const QDomElement &game, int index);
    static void setPropertiesOnItem(MenuItem *item, const QDomElement &game);
    void placeLines();
    void sizeContent();

    ViewRectClip *m_viewport;
    MainMenuMiddleDisplay *m_content;
    AdvancedClip *m_rows;
    ScrollableClip *m_scrollPane;
    TypeHeaders *m_typeHeaders;
    ArrayCollection<MenuItem *> m_allItems;
    ArrayCollection<MenuItem *> m_shownItems;
    MenuItem *m_selected = nullptr;
    qreal m_rowWidth = 0;
    qreal m_stageWidth = 0;
    qreal m_stageHeight = 0;
};
