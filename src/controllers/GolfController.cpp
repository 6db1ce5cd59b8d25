/*
 * Plays single cards from seven columns onto the waste when their ranks are neighbours. The click
 * handler and the loss test share plays(), so they apply the same rule. The win test and each
 * timer step go to m_waste first, which runs out the rest of the stock once the columns are
 * cleared.
 */
#include "controllers/GolfController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int TABLEAU_CARDS = 35;
// An index, not a count: cards 0 to 34 fill the columns and card 35 starts the waste.
constexpr int WASTE_CARD = 35;
constexpr int KING = 13;
} // namespace

GolfController::GolfController(const QString &kingAceWrap) : kingAceWrap(kingAceWrap)
{
    maxRedeals = 0;
    howToCheckIfWon = CHECK_DISCARD_PILE;
}

void GolfController::setupSubclass()
{
    addTurnoverPile(206, 168);
    addDiscardPile(287, 168, Line::CANNOT_SELECT_CARDS);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS, Line::CANNOT_MOVE_CARDS, 10, 7,
               Line::FLIP_OVER_ALL_CARDS, 206, 288);
}

void GolfController::addCardStart(int index, Card *card)
{
    if (index < TABLEAU_CARDS)
        CardEngine::addCardStart(index, card);
    else if (index == WASTE_CARD)
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

bool GolfController::plays(const Card *card) const
{
    const Card *top = discardPile->getPlaceholder(0).tailItem();
    // Nothing plays on an empty waste. A king blocks every card only under KING_ENDS_SEQUENCE;
    // under DO_NOT_ALLOW it still takes a queen.
    if (!top || (kingAceWrap == KING_ENDS_SEQUENCE && top->number == KING))
        return false;
    return WastePlay::adjacent(card, top, kingAceWrap == ALLOW);
}

bool GolfController::cardInColumnMouseUp()
{
    Card *card = selectedCards ? selectedCards->headItem() : nullptr;
    if (card && card->placeholders == columns && plays(card))
        m_waste.play(card, discardPile);
    return false;
}

bool GolfController::checkIfWon()
{
    m_waste.finishIfCleared(addMode, turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}

void GolfController::onAddTimer()
{
    if (!m_waste.step(addMode, turnoverPile))
        CardEngine::onAddTimer();
}

bool GolfController::checkIfLost()
{
    // While the stock holds a card, turning it may open a play.
    if (!turnoverPile->getPlaceholder(0).isEmpty())
        return false;
    for (int pile = 0; pile < columns->numberOfPlaceholders; ++pile) {
        if (plays(columns->getPlaceholder(pile).tailItem()))
            return false;
    }
    return true;
}
