/*
 * Deals and runs the table in two modes: a base card is dealt straight to a foundation, or the
 * player picks it from the column cards. A non-null baseCardChoice marks the second mode, and the
 * setup, click and undo handlers consult it. After the deal, checkIfWon refills empty columns, but
 * only once canAutomaticallyDealCards sees a card on a foundation.
 */
#include "controllers/QueenOfItalyController.h"

#include "cardLibrary/Card.h"
#include "controllers/FoundationBaseRank.h"
#include "controllers/WasteOrStockFill.h"

namespace {
// The four column cards of the player-choice games, one of which is chosen.
constexpr int CARDS_TO_CHOOSE_FROM = 4;
} // namespace

QueenOfItalyController::QueenOfItalyController(bool automaticallyChooseFoundation, int numberOfColumns,
                                               int numberOfCardsTemporarySlot, bool finalSlotsBuildAlternateColour)
    : automaticallyChooseFoundation(automaticallyChooseFoundation), numberOfColumns(numberOfColumns),
      numberOfCardsTemporarySlot(numberOfCardsTemporarySlot),
      finalSlotsBuildAlternateColour(finalSlotsBuildAlternateColour)
{
    numberOfPacks = 2;
    maxRedeals = 0;
    // Stays null when the deal sets the base card, so the null tests elsewhere also tell the two
    // modes apart.
    if (!automaticallyChooseFoundation)
        baseCardChoice =
            std::make_unique<BaseCardChoice>(backgroundStage, QPointF(490, 300), finalSlots, numbersArray, undoArray);
}

void QueenOfItalyController::setupSubclass()
{
    addTurnoverPile(230, 73);
    addDiscardPile(314, 73);
    addColumns(Line::ALLOW_NO_CARDS_AT_POSITION, Line::ALTERNATING_COLOURS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10,
               numberOfColumns, Line::FLIP_OVER_ALL_CARDS, 425, 193, true, Line::DOWN);
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 1, Line::FLIP_OVER_ALL_CARDS, 283, 193, -1, -1, -1, -1,
                      true, false, false, CARD_OVERLAP_VERTICAL);
    // With a choice to make, the foundations take no card on an empty pile at first, as the base
    // rank is not yet known.
    addFinalSlots(425, 73, 10, Line::HORIZONTAL, QString(),
                  finalSlotsBuildAlternateColour ? Line::ALTERNATING_COLOURS : Line::SAME_SUIT,
                  automaticallyChooseFoundation ? 1 : Line::ALLOW_NO_CARDS_AT_POSITION, false, QString(), -1, -1, true,
                  false);
    if (baseCardChoice) {
        // Until the choice only a column card can be clicked, and nothing dragged.
        baseCardChoice->changesMoveRule(turnoverPile, Line::CANNOT_SELECT_CARDS, Line::CANNOT_MOVE_CARDS);
        // The first rule holds until the choice, the second afterwards; the second repeats what
        // addColumns set above.
        baseCardChoice->changesMoveRule(columns, Line::CANNOT_MOVE_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
        baseCardChoice->changesMoveRule(reserve(), Line::CANNOT_SELECT_CARDS, Line::CANNOT_MOVE_MORE_THAN_ONE_CARD);
    }
}

// The index ranges follow one another. With 11 reserve cards and 9 columns, indexes 0 to 10 fill
// the reserve, 11 to 19 the columns, 20 is the base card and 21 goes to the stock. With a choice,
// 11 to 14 go to columns and 15 to the stock.
void QueenOfItalyController::addCardStart(int index, Card *card)
{
    const int reserveCards = numberOfCardsTemporarySlot;
    const int columnCards = automaticallyChooseFoundation ? numberOfColumns : CARDS_TO_CHOOSE_FROM;
    if (index < reserveCards) {
        addCardToTemporarySlot(card, 0, 0);
    } else if (index < reserveCards + columnCards) {
        addCardToColumn(card, index - reserveCards);
    } else if (automaticallyChooseFoundation && index == reserveCards + columnCards) {
        addCardToFinalSlot(card);
        // The rank of the card just placed becomes the base rank of the foundations.
        FoundationBaseRank::relabelWithRotation(finalSlots, card->number, numbersArray);
    } else {
        addCardToTurnoverPile(card);
    }
}

bool QueenOfItalyController::cardInColumnMouseUp()
{
    // The stock's size before the choice: 104 cards with 11 in the reserve leave 104 - 4 - 11 =
    // 89. Any other length means the choice is over, so the click is handled as an ordinary one.
    const int undealt = static_cast<int>(allCardsRandom->size()) - CARDS_TO_CHOOSE_FROM - numberOfCardsTemporarySlot;
    if (!baseCardChoice || turnoverPile->getPlaceholder(0).length() != undealt || !selectedCards
        || selectedCards->isEmpty())
        return CardEngine::cardInColumnMouseUp();
    clearUndoArray();
    baseCardChoice->choose(selectedCards->headItem(), showAnimations);
    return false;
}

bool QueenOfItalyController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    // Refuses a reserve card on a column before the engine's own rules are asked; its other moves
    // go on to them.
    if (card->placeholders == reserve() && line == columns)
        return false;
    return CardEngine::doAnythingWithCardBeforeRemove(card, cards, line, pile);
}

void QueenOfItalyController::applySpecialUndo(UndoCard *record, bool isUndo)
{
    if (baseCardChoice)
        baseCardChoice->replay(record, isUndo);
}

bool QueenOfItalyController::checkIfWon()
{
    // The fill comes before the win test, so that the test sees the table with its columns
    // refilled.
    if (canAutomaticallyDealCards())
        WasteOrStockFill::fillEmptyPiles({columns}, discardPile, turnoverPile,
                                         [this](Card *card) { moveCardToFrontOfView(card); });
    return CardEngine::checkIfWon();
}

// True from the first foundation card on. Until then empty columns stay empty, which keeps the
// columns beyond the four choice cards free while the player chooses.
bool QueenOfItalyController::canAutomaticallyDealCards() const
{
    for (const Line *foundation : finalSlots->array) {
        if (!foundation->getPlaceholder(0).isEmpty())
            return true;
    }
    return false;
}

void QueenOfItalyController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    // The reserve's fan is squeezed to the stage as the columns' are.
    if (Line *line = reserve())
        line->updateHeight(height - line->y() - 10 - BOTTOM_BAR_HEIGHT);
}
