/*
 * Builds the table with one rotation rule shared by columns and foundations, and a chart of that
 * rule beside it. Six cards open the columns and the other 46 form the stock. The foundations are
 * given a callback that works out their caption from the top card whenever it is called, so no
 * separate next suit is stored.
 */
#include "controllers/FollowingController.h"

#include "cardLibrary/Card.h"
#include "library/display/AdvancedClip.h"
#include "library/display/AssetRegister.h"

namespace {
constexpr int DEALT_TO_COLUMNS = 6;
}

FollowingController::FollowingController()
{
    maxRedeals = 1;
}

void FollowingController::setupSubclass()
{
    addTurnoverPile(206, 73);
    addDiscardPile(287, 73);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::SUIT_ROTATION, Line::SUIT_ROTATION, 10, 6,
               Line::FLIP_OVER_ALL_CARDS, 246, 193);
    // A foundation gives back its top card alone: what lies under it is built up, not a run the columns take.
    addFinalSlots(449, 73, 10, Line::HORIZONTAL, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, Line::SUIT_ROTATION, 1, false,
                  QString(), -1, -1,
                  false, true, QString(), true,
                  [this](Line *line, int pile) { return getInfoTextForPlaceholder(line, pile); });
    // The chart is optional: when create gives null, the table is laid out without it.
    if (AdvancedClip *chart = AssetRegister::instance().create(QStringLiteral("FollowingBuildingRulesWindow"))) {
        chart->setParentItem(backgroundStage);
        chart->setPos(0, 73);
    }
    // The table is centred on its whole width, the chart included.
    backgroundStageOffset = 0;
}

void FollowingController::addCardStart(int index, Card *card)
{
    if (index < DEALT_TO_COLUMNS)
        addCardToColumn(card, index);
    else
        addCardToTurnoverPile(card);
}

QString FollowingController::getInfoTextForPlaceholder(Line *line, int pile) const
{
    // An empty foundation has no suit to follow and gets no text. Otherwise a heart on top gives
    // the first letter of Line::CLUB after "Next - ".
    const Card *top = line->getPlaceholder(pile).tailItem();
    if (!top)
        return QString();
    return QStringLiteral("Next - ") + getOppositeSuitFollowing(top->suit).left(1);
}

QString FollowingController::getOppositeSuitFollowing(const QString &suit)
{
    if (suit == Line::HEART)
        return Line::CLUB;
    if (suit == Line::CLUB)
        return Line::DIAMOND;
    if (suit == Line::DIAMOND)
        return Line::SPADE;
    if (suit == Line::SPADE)
        return Line::HEART;
    return QString();
}
