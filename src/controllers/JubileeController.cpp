/*
 * Plays two packs in which JUBILEE_ORDER rules both what a foundation accepts and the text naming
 * its next card, each through nextRank. The kings are put on top of the stock before the deal, so
 * that addCardStart can lay them out by index alone. A redeal takes two steps:
 * tryToSelectPlaceholderTurnoverPile highlights the empty stock slot, and updateTurnoverPile acts
 * only on a highlighted slot, queueing the columns' cards for the engine to move.
 */
#include "controllers/JubileeController.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/NextRankText.h"
#include "controllers/StockRigging.h"

#include <algorithm>
#include <array>

namespace {
// A foundation from the bottom up.
constexpr std::array<int, 13> JUBILEE_ORDER{13, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6, 12};

// The rank that follows the given one, or 0 after the queen.
int nextRank(int rank)
{
    // King gives 1, 6 gives 12, and the queen at the end gives 0. No card has the number 0, so a
    // finished foundation accepts nothing more.
    const auto at = std::find(JUBILEE_ORDER.begin(), JUBILEE_ORDER.end(), rank);
    return at == JUBILEE_ORDER.end() || at + 1 == JUBILEE_ORDER.end() ? 0 : *(at + 1);
}
} // namespace

JubileeController::JubileeController()
{
    numberOfPacks = 2;
    maxRedeals = 2;
    cannotDealCardsIfDiscardPileIsNotClear = true;
    // A gathered card turns face down as it leaves its column.
    turnoverCardsWhenRemoving = true;
}

void JubileeController::setupSubclass()
{
    addTurnoverPile(232, 72, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 72, QString(), false);
    addColumns(Line::ALLOW_ALL_CARDS_AT_POSITION, Line::ANY_COLOUR, Line::CANNOT_MOVE_CARDS, 10, 4,
               Line::FLIP_OVER_NO_CARDS, 424, 192, false, QString(), Line::IGNORE_NUMBERS, false);
    addFinalSlots(424, 72, 10, Line::HORIZONTAL, Line::CANNOT_SELECT_CARDS_UNLESS_ANOTHER_CARD_SELECTED, QString(),
                  13, false, QString(), -1, -1, false, true, Line::IGNORE_NUMBERS, true,
                  [this](Line *line, int pile) { return getInfoTextForPlaceholder(line, pile); });
}

void JubileeController::randomizeCardOrder()
{
    CardEngine::randomizeCardOrder();
    const auto isKing = [](const Card *card) { return card->number == 13; };
    // This has to follow the engine's shuffle, which would scatter the kings again. addCardStart
    // does not look at ranks: it sends the first suits.size() cards to the foundations whatever
    // they are.
    StockRigging::putOnTop(turnoverPile,
                           StockRigging::takeOut(turnoverPile, isKing, static_cast<int>(suits.size())));
}

// The kings to their suits' foundations, one card to the waste; the next ends the deal.
void JubileeController::addCardStart(int index, Card *card)
{
    if (index < suits.size())
        addCardToFinalSlot(card);
    else if (index == suits.size())
        addCardToDiscardPile(card);
    else
        addCardToTurnoverPile(card);
}

bool JubileeController::canCardBeAddedToFinalSlot(const Card *card, const Card *topCard)
{
    // An empty foundation accepts nothing here; its king can come only from the deal.
    return topCard && card->suit == topCard->suit && card->number == nextRank(topCard->number);
}

bool JubileeController::doAnythingWithCardBeforeRemove(Card *card, const Cards &, Line *line, int pile)
{
    if (line->groupOfPlaceholders != finalSlots)
        return true;
    // The foundation lines are set up to ignore numbers, so the order of ranks is enforced here.
    return canCardBeAddedToFinalSlot(card, line->getPlaceholder(pile).tailItem());
}

void JubileeController::cardReleased(const PointerEvent &event)
{
    // The scope lasts until the method returns and so covers both the planner's handling and the
    // engine's.
    ActionScope click(*this);
    const auto inOrder = [](Line *foundation, Card *card) {
        return canCardBeAddedToFinalSlot(card, foundation->getPlaceholder(0).tailItem());
    };
    // The planner gets the release first, with one test for cards lying on the columns and one for
    // the order of the foundations. The engine sees the release only if the planner did not use
    // it.
    if (!m_planner.releaseSendsHome(event, selectedCards, previouslySelectedCards, finalSlots,
                                    [this](const Card *card) { return card->placeholders == columns; }, inOrder))
        CardEngine::cardReleased(event);
}

QString JubileeController::getInfoTextForPlaceholder(Line *line, int pile) const
{
    const Card *top = line->getPlaceholder(pile).tailItem();
    const int next = top ? nextRank(top->number) : 0;
    // Without a top card, or with a queen on top, there is no next rank and the text stays empty.
    return next ? NextRankText::of(next) : QString();
}

bool JubileeController::checkIfWon()
{
    // This test also changes the table: the planner tends to the waste from the stock before the
    // engine judges the position, so the order of the two calls matters.
    m_planner.refillWaste(turnoverPile, discardPile);
    return CardEngine::checkIfWon();
}

// A redeal is offered once every card of the stock has been placed.
void JubileeController::tryToSelectPlaceholderTurnoverPile(Placeholder *slot)
{
    if (!slot || !allowInteraction() || Card::NUMBER_OF_CARDS_MOVING() > 0 || numberOfRedeals == maxRedeals)
        return;
    if (!discardPile->getPlaceholder(0).isEmpty() || !turnoverPile->getPlaceholder(0).isEmpty())
        return;
    slot->showHighlight();
    // updateTurnoverPile starts a redeal only if it finds this flag set.
    slot->highlighted = true;
}

// The redeal gathers the columns, last to first and each from its top card
// down, so that the first column's bottom card comes to the waste first.
void JubileeController::updateTurnoverPile(const PointerEvent &event)
{
    // While cards are selected, a press on the stock only drops the selection and never starts a
    // redeal.
    if (previouslySelectedCards) {
        removeHighlightFromPreviouslySelectedCards();
        previouslySelectedCards.reset();
        return;
    }
    auto *slot = qobject_cast<Placeholder *>(event.target);
    if (!slot || !slot->highlighted || numberOfRedeals == maxRedeals)
        return;
    clearUndoArray();
    addUndoCardTurnoverPile();
    // The loop only queues, and the cards stay in their columns until runAddSteps, so walking the
    // nodes is not disturbed. With A under B in the first column and C in the second, the list
    // reads C, B, A.
    for (int pile = columns->numberOfPlaceholders - 1; pile >= 0; --pile) {
        const Cards &cards = columns->getPlaceholder(pile);
        for (auto node = cards.tail(); node; node = node->previous())
            addRemoveList.addTail(node->item);
    }
    ++numberOfRedeals;
    slot->hideHighlight();
    slot->highlighted = false;
    runAddSteps(REMOVE);
}
