/*
 * Keeps a row's data apart from its visible children, so that a row can exist, be filtered and be
 * sorted before it has a look. The show functions store what they are told and touch the children
 * only if those exist; lookMade later replays the stored values onto the new children. Layout runs
 * from the right edge leftwards in draw, and the name gets what is left. Fading is handed to one
 * shared fader, and clicks leave as signals that carry the row.
 */
#include "mainMenu/MenuItem.h"

#include "library/core/GlobalVars.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "library/records/PlayerRecord.h"
#include "library/utils/Timer.h"
#include "mainMenu/MenuItemDisplay.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QPointer>

namespace {

// One timer steps every fading row, so a filter that brings back a hundred
// rows costs one timer, not a hundred; it runs only while a row fades.
class RowFader : public QObject
{
public:
    static RowFader &instance()
    {
        static RowFader *fader = new RowFader; // lives as long as the process
        return *fader;
    }

    // A row listed twice would gain 0.2 alpha on each tick, so a row already fading is not added
    // again.
    void add(MenuItem *row)
    {
        if (!m_rows.contains(row))
            m_rows.append(row);
        m_timer.start();
    }

    bool contains(const MenuItem *row) const
    {
        for (const QPointer<MenuItem> &fading : m_rows) {
            if (fading == row)
                return true;
        }
        return false;
    }

private:
    RowFader() : m_timer(MenuItem::FADE_INTERVAL) { connect(&m_timer, &Timer::timer, this, &RowFader::step); }

    // From alpha 0 a row takes nine steps to 0.9, and the tenth sets exactly 1 and drops it from
    // the list, about 100 ms in all. A row deleted in mid-fade has turned null and is dropped as
    // well. The iterator moves on either by increment or by the result of erase, never both.
    void step()
    {
        for (auto row = m_rows.begin(); row != m_rows.end();) {
            MenuItem *item = *row;
            // Ten steps of 0.1 add up to a hair under 1; that is the end of the fade too.
            if (item && item->alpha() + MenuItem::FADE_STEP < 1 - 1e-6) {
                item->setAlpha(item->alpha() + MenuItem::FADE_STEP);
                ++row;
            } else {
                if (item)
                    item->setAlpha(1);
                row = m_rows.erase(row);
            }
        }
        if (m_rows.isEmpty())
            m_timer.stop();
    }

    Timer m_timer;
    // Guarded pointers, because the fader does not own the rows and one may be destroyed while it
    // fades.
    QList<QPointer<MenuItem>> m_rows;
};

} // namespace

// The fixed parts need 32 + 300 + 57 + 107 + 3 = 499. The type column adds 119 + 1, so it appears
// from width 619, the odds from 669, and all six columns from 990. The loop stops at the first
// column that does not fit, so a narrower later one never jumps ahead.
int MenuItem::columnsTaken(qreal width)
{
    qreal total = FAVOURITE_STAR_WIDTH + NAME_WIDTH + NUMBER_OF_PACKS_WIDTH + HELP_STATS_BUTTONS_WIDTH + 3 * GAP;
    int taken = 0;
    for (qreal column : COLUMN_WIDTHS) {
        if (total + column + GAP > width)
            break;
        total += column + GAP;
        ++taken;
    }
    return taken;
}

// At width 700 two columns are taken. From a cursor of 600 the odds go to 551 and the type to 431,
// and 430 is returned. The list must hold an item for each entry of COLUMN_WIDTHS, in the same
// order, because the two are matched by index.
qreal MenuItem::placeColumns(const QList<QGraphicsItem *> &columns, qreal width, qreal cursor)
{
    const int taken = columnsTaken(width);
    for (int column = int(COLUMN_WIDTHS.size()) - 1; column >= 0; --column) {
        columns[column]->setVisible(column < taken);
        if (column < taken) {
            cursor -= COLUMN_WIDTHS[size_t(column)];
            columns[column]->setX(cursor);
            cursor -= GAP;
        }
    }
    return cursor;
}

MenuItem::MenuItem(std::shared_ptr<PlayerRecord> player, QGraphicsItem *parent)
    : MenuItemDisplay(parent), m_player(std::move(player))
{
    setHeight(MenuLook::ROW_HEIGHT);
    // A row out of the list's view is passed over whole when the view paints,
    // its children unvisited: the list has a hundred and fifty rows and shows a few.
    setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    setAcceptHoverEvents(GlobalVars::VERSION != GlobalVars::MOBILE_VERSION);
}

MenuItem::~MenuItem() = default;

// Runs when the children have just been made, and brings them up to date with whatever was stored
// before.
void MenuItem::lookMade()
{
    connect(favouriteStar, &ButtonClip::clicked, this, [this] { emit favouriteStarClicked(this); });
    connect(helpButton, &ButtonClip::clicked, this, [this] { emit helpButtonClicked(this); });
    connect(statsButton, &ButtonClip::clicked, this, [this] { emit statsButtonClicked(this); });
    if (GlobalVars::VERSION != GlobalVars::MOBILE_VERSION)
        hookHoverFrames();
    // Laid out for the width first: the variant's text stands after the name as laid out.
    draw();
    showEntry();
    winPercentageText->setText(m_winPercentageShown);
    playsText->setText(m_playsShown);
    favouriteStar->gotoAndStop(m_favouriteShown ? 3 : 1);
}

// Without a look there is nothing to do, since the data stays in entry and lookMade calls this
// again.
void MenuItem::showEntry()
{
    if (!hasLook())
        return;
    MenuItemDisplay &row = *this;
    row.nameText->setText(entry.name);
    // The variant's place depends on the measured name, so the name's text is set first. A name at
    // 33 that is 100 wide puts the variant at 33 + 100 + 8 = 141.
    if (!entry.nameInfo.isEmpty())
        row.nameInfoText->setX(row.nameText->x() + row.nameText->textWidth() + 8);
    row.nameInfoText->setText(entry.nameInfo);
    row.typeText->setText(entry.type);
    row.winningOddsText->setText(QString::number(entry.odds) + QLatin1Char('%'));
    row.timeText->setText(entry.time);
    row.skillText->setText(entry.skill);
    // Less than one pack shows frame 1, one pack frame 2 and two packs frame 3.
    row.cardIcon->gotoAndStop(entry.numberOfPacks < 1 ? 1 : int(entry.numberOfPacks) + 1);
}

void MenuItem::showWinPercentage(const QString &text)
{
    m_winPercentageShown = text;
    if (hasLook())
        winPercentageText->setText(text);
}

void MenuItem::showPlays(const QString &text)
{
    m_playsShown = text;
    if (hasLook())
        playsText->setText(text);
}

void MenuItem::hookHoverFrames()
{
    IconButton *star = favouriteStar;
    // The star has two pairs of frames, 1 and 2 for off, 3 and 4 for on, the second of each being
    // the hover picture. Testing for 3 or more keeps the star's state while the pointer comes and
    // goes.
    connect(star, &ButtonClip::mouseOver, star, [star] { star->gotoAndStop(star->currentFrame() >= 3 ? 4 : 2); });
    connect(star, &ButtonClip::mouseOut, star, [star] { star->gotoAndStop(star->currentFrame() >= 3 ? 3 : 1); });
    for (IconButton *button : {helpButton, statsButton}) {
        connect(button, &ButtonClip::mouseOver, button, [button] { button->gotoAndStop(2); });
        connect(button, &ButtonClip::mouseOut, button, [button] { button->gotoAndStop(1); });
    }
}

void MenuItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    background->gotoAndStop(2);
}

void MenuItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    background->gotoAndStop(1);
}

// The fade starts from the present alpha, so a caller that wants a full fade sets it to 0 first; a
// row already at 1 is left alone. A row without a player fades too.
void MenuItem::show()
{
    if (m_player && !m_player->options->showAnimations) {
        setAlpha(1);
        return;
    }
    if (alpha() < 1)
        RowFader::instance().add(this);
}

void MenuItem::hide()
{
    // Taking the row out of the scene does not delete it: ownership passes back to the caller, and
    // the row can be added again later.
    if (QGraphicsScene *stage = scene())
        stage->removeItem(this);
    setParentItem(nullptr);
}

bool MenuItem::isFading() const
{
    return RowFader::instance().contains(this);
}

void MenuItem::showFavourite(bool favourite)
{
    m_favouriteShown = favourite;
    if (hasLook())
        favouriteStar->gotoAndStop(favourite ? 3 : 1);
}

bool MenuItem::isFavouriteShown() const
{
    // Frame 4, the hovered star, counts as on too.
    return hasLook() ? favouriteStar->currentFrame() >= 3 : m_favouriteShown;
}

// Takes in the overhang so that the last unit of the plates is repainted with the row.
QRectF MenuItem::boundingRect() const
{
    return QRectF(0, 0, hasExplicitWidth() ? width() + PLATE_OVERHANG : 0, height());
}

QPainterPath MenuItem::shape() const
{
    QPainterPath path;
    path.addRect(QRectF(0, 0, hasExplicitWidth() ? width() : 0, height()));
    return path;
}

// At width 700 with buttons 40 wide, statsButton goes to 658 and helpButton to 616, so the cursor
// starts at 619. Odds land at 570, type at 450 and the pack icon at 392, which leaves the name 391
// - 33 = 358.
void MenuItem::draw()
{
    if (!hasExplicitWidth() || !hasLook())
        return;
    const qreal w = width();
    MenuItemDisplay &row = *this;
    row.background->setWidth(w + PLATE_OVERHANG);
    row.border->setWidth(w + PLATE_OVERHANG);
    row.statsButton->setX(w - row.statsButton->width() - 2);
    row.helpButton->setX(row.statsButton->x() - row.helpButton->width() - 2);

    qreal cursor = placeColumns(row.columnTexts(), w, row.helpButton->x() + 3);
    cursor -= NUMBER_OF_PACKS_WIDTH;
    row.cardIcon->setX(cursor);
    cursor -= GAP;
    row.nameText->setWidth(cursor - row.nameText->x());
}

void MenuItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes the row the mouse grabber, without which Qt would not send it the
    // release.
    event->accept();
    emit mouseDown(this);
}

void MenuItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release arrives even when the pointer has left the row. The test uses shape, so the
    // overhanging unit does not count.
    if (!contains(event->pos()))
        return;
    // A press on the row that ends on one of its buttons starts nothing: the button is what the finger aimed at.
    for (const IconButton *button : {favouriteStar, helpButton, statsButton}) {
        if (button->isVisible() && button->contains(button->mapFromItem(this, event->pos())))
            return;
    }
    emit mouseUp(this);
}
