/*
 * Sets up and deals a two-pack game whose columns take any card and are fed from the waste. The
 * stock is arranged before the deal so that aces turn up early, and addCardStart then routes each
 * card by how full the reserve is, not by its index. During play the win test also triggers the
 * refill of the waste, and the loss test looks at whether the waste is empty.
 */
#include "controllers/FrogController.h"

#include "cardLibrary/Card.h"
#include "controllers/StockRigging.h"

namespace {
constexpr int RESERVE_SIZE = 13;

bool isAce(const Card *card)
{
    return card->number == 1;
}
} // namespace

FrogController::FrogController(bool dealAcesToFoundations) : dealAcesToFoundations(dealAcesToFoundations)
{
    numberOfPacks = 2;
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void FrogController::setupSubclass()
{
    addTurnoverPile(230, 73, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(314, 73, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, 5,
               Line::FLIP_OVER_NO_CARDS, 425, 193, false, QString(), Line::IGNORE_NUMBERS, false);
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, 1, Line::FLIP_OVER_NO_CARDS, 283, 193);
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED,
                  Line::ANY_COLOUR, 1, true);
}

// Fly: every ace on top of the stock. Frog: an ace buried deeper than the
// reserve's 13 cards comes up to be the 13th card dealt.
void FrogController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    Line *stock = turnoverPile;
    if (dealAcesToFoundations) {
        StockRigging::putOnTop(stock, StockRigging::takeOut(stock, isAce, static_cast<int>(suits.size())));
        return;
    }
    Cards &cards = stock->getPlaceholder(0);
    int above = 0;
    // The tail of the stock is dealt first, so above counts the cards that will be dealt before
    // this one.
    for (auto node = cards.tail(); node; node = node->previous(), ++above) {
        if (!isAce(node->item))
            continue;
        // An ace with exactly 13 cards above it may stay: it is dealt just after the reserve
        // fills, and addCardStart still sends it to a foundation.
        if (above > RESERVE_SIZE) {
            Card *ace = node->item;
            stock->removeCardFromCurrentPosition(ace, false, false);
            // The length is read after the removal. With 104 cards it is 103, so the ace goes in
            // at 103 - 12 = 91 and has 12 cards above it.
            stock->addCard(ace, 0, false, cards.length() - (RESERVE_SIZE - 1), false, false);
        }
        return;
    }
}

void FrogController::addCardStart(int, Card *card)
{
    const int inReserve = reserve()->getPlaceholder(0).length();
    if (inReserve < RESERVE_SIZE) {
        // An ace sent home takes no place in the reserve, which goes on filling until it holds 13
        // other cards.
        if (isAce(card)) {
            addCardToFinalSlot(card);
            foundAce = true;
            return;
        }
        addCardToTemporarySlot(card, 0, 0);
        if (inReserve + 1 == RESERVE_SIZE)
            reserve()->turnoverCard(card, false);
    } else if (isAce(card) && !foundAce) {
        // Reached when the first ace comes right after a full reserve. Once foundAce is set, later
        // aces are dealt like other cards.
        addCardToFinalSlot(card);
        foundAce = true;
    } else if (!dealtCardToDiscardPile) {
        addCardToDiscardPile(card);
        dealtCardToDiscardPile = true;
    } else {
        addCardToTurnoverPile(card);
    }
}

bool FrogController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int)
{
    // The answer is false only for a reserve card bound for the columns.
    return !(card->lineOfPlaceholders == temporarySlots && line == columns);
}

void FrogController::cardReleased(const PointerEvent &event)
{
    ActionScope click(*this);
    const auto clickable = [this](const Card *card) {
        return card->placeholders == columns || card->lineOfPlaceholders == temporarySlots;
    };
    // The engine handles the release only if the planner has not already sent a card home, so one
    // release does not act twice.
    if (!m_planner.releaseSendsHome(event, selectedCards, previouslySelectedCards, finalSlots, clickable))
        CardEngine::cardReleased(event);
}

bool FrogController::checkIfWon()
{
    m_planner.refillWaste(turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}

// Only foundation moves count once the waste is empty; while it holds a card a column can always take it.
bool FrogController::checkIfLost()
{
    return discardPile->getPlaceholder(0).isEmpty() && CardEngine::checkIfLost();
}
