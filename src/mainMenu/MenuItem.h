#pragma once

#include "mainMenu/GameListEntry.h"
#include "mainMenu/MenuItemDisplay.h"

#include <array>
#include <memory>

class PlayerRecord;

// One row of the game list: a game's star, name, packs, optional columns
// and its help and statistics buttons. Setting its width lays the columns
// out: the optional columns join one by one, from type to skill, as the row
// grows wider. Its children are those of its look, MenuItemDisplay.
class MenuItem : public MenuItemDisplay
{
    Q_OBJECT

public:
    static constexpr qreal GAP = 1;
    static constexpr qreal FAVOURITE_STAR_WIDTH = 32;
    static constexpr qreal NAME_WIDTH = 300;
    static constexpr qreal NUMBER_OF_PACKS_WIDTH = 57;
    static constexpr qreal TYPE_WIDTH = 119;
    static constexpr qreal ODDS_WIDTH = 49;
    static constexpr qreal WIN_PERCENTAGE_WIDTH = 52;
    static constexpr qreal NUMBER_OF_PLAYS_WIDTH = 69;
    static constexpr qreal TIME_WIDTH = 69;
    static constexpr qreal SKILL_WIDTH = 127;
    static constexpr qreal HELP_STATS_BUTTONS_WIDTH = 107;
    // The optional columns, in the order they join.
    static constexpr std::array<qreal, 6> COLUMN_WIDTHS{TYPE_WIDTH,           ODDS_WIDTH, WIN_PERCENTAGE_WIDTH,
                                                        NUMBER_OF_PLAYS_WIDTH, TIME_WIDTH, SKILL_WIDTH};
    static constexpr int FADE_INTERVAL = 10;
    static constexpr qreal FADE_STEP = 0.1;
    // How far the background and the selection border reach past the row's width.
    static constexpr qreal PLATE_OVERHANG = 1;

    // How many of the optional columns (from the first) a row of this width shows.
    static int columnsTaken(qreal width);
    // Places the optional columns' items of a row (or header row) of this
    // width from the cursor leftwards, the last column first, one unit apart;
    // those not taken hide. Returns where the cursor ends.
    static qreal placeColumns(const QList<QGraphicsItem *> &columns, qreal width, qreal cursor);

    explicit MenuItem(std::shared_ptr<PlayerRecord> player, QGraphicsItem *parent = nullptr);
    ~MenuItem() override;

    // The game's nameCode.
    QString gameName;
    // What the row shows, as data: the list filters and sorts by it.
    GameListEntry entry;

    // Into view: with the player's animations on the row fades in by 0.1
    // alpha every 10 ms, else it shows at once. Not QGraphicsItem::show.
    void show();
    // Out of the rows container at once. Not QGraphicsItem::hide.
    void hide();
    bool isFading() const;

    // The catalogue's facts of the entry: the name, its variant, the pack icon and the column texts.
    void showEntry();
    // The player's figures as the row shows them.
    void showWinPercentage(const QString &text);
    void showPlays(const QString &text);
    // The star on (frame 3) or off (frame 1).
    void showFavourite(bool favourite);
    bool isFavouriteShown() const;

    // Its plates reach one unit past its width; taps count within the width.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

signals:
    void mouseDown(MenuItem *item);
    void mouseUp(MenuItem *item);
    void favouriteStarClicked(MenuItem *item);
    void helpButtonClicked(MenuItem *item);
    void statsButtonClicked(MenuItem *item);

protected:
    void draw() override;
    // Hooks the buttons and shows what the row was told to show, laid out for its width.
    void lookMade() override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void hookHoverFrames();

    std::shared_ptr<PlayerRecord> m_player;
    // What the row shows, kept for a look made later.
    QString m_winPercentageShown;
    QString m_playsShown;
    bool m_favouriteShown = false;
};
