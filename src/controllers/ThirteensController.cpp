/*
 * Deals ten piles in two rows and clears them through m_pairs, which moves lone kings and pairs
 * adding up to 13 to the discard pile. The two selection hooks decide what may leave, checkIfWon
 * refills the gaps from the stock before it asks the engine, and checkIfLost searches the pile
 * tops for a remaining removal.
 */
#include "controllers/ThirteensController.h"

#include "cardLibrary/Card.h"
#include "controllers/CardPairs.h"

namespace {
constexpr int PILES_PER_ROW = 5;
constexpr int DEALT = 10;
constexpr int SUM = 13;
constexpr int KING = 13;

bool inRows(const Card *card)
{
    // The order matters: a null card, or one that belongs to no line, is turned down before onTop
    // looks at it.
    return card && card->lineOfPlaceholders && CardPairs::onTop(card);
}
} // namespace

ThirteensController::ThirteensController()
{
    howToCheckIfWon = CHECK_DISCARD_PILE;
    maxRedeals = 0;
}

void ThirteensController::setupSubclass()
{
    addTurnoverPile(410, 392, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(491, 392, Line::CANNOT_SELECT_CARDS);
    addTemporarySlotsLocal(152);
    addTemporarySlotsLocal(272);
}

void ThirteensController::addTemporarySlotsLocal(qreal y)
{
    addTemporarySlots(Line::STACK, Line::HORIZONTAL, Line::ALLOW_NO_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 10, PILES_PER_ROW, Line::FLIP_OVER_ALL_CARDS, 288, y, -1, -1, -1, -1,
                      true, false, false, 15, false);
}

void ThirteensController::addCardStart(int index, Card *card)
{
    // Index 7 goes to row 7 / 5 = 1, pile 7 % 5 = 2.
    if (index < DEALT)
        addCardToTemporarySlot(card, index / PILES_PER_ROW, index % PILES_PER_ROW);
    else
        addCardToTurnoverPile(card);
}

void ThirteensController::doAnythingWithPreviouslySelectedCards()
{
    auto king = [](const Card *card) { return card->number == KING && inRows(card); };
    // The pending selection is dropped only if the king has left; any other card stays pending and
    // may be paired with the next one pressed.
    if (m_pairs.removeAlone(previouslySelectedCards->headItem(), discardPile, king))
        previouslySelectedCards.reset();
}

void ThirteensController::tryToMovePreviouslySelectedCards()
{
    // A queen and an ace make 12 + 1 = 13 and leave together. A king finds no partner here, since
    // that would need a rank of 0.
    m_pairs.pairOff(previouslySelectedCards, selectedCards, discardPile, [](const Card *pending, const Card *pressed) {
        return inRows(pending) && inRows(pressed) && CardPairs::addUpTo(pending, pressed, SUM);
    });
}

// The refill joins the step of the move that emptied the piles.
bool ThirteensController::checkIfWon()
{
    Line *stock = turnoverPile;
    for (Line *row : temporarySlots->array) {
        for (int pile = 0; pile < row->numberOfPlaceholders; ++pile) {
            // The top card is fetched again for each pile because a refill removes it. With two
            // cards left and three gaps, the first two gaps are filled and the third stays empty.
            Card *card = stock->getPlaceholder(0).tailItem();
            if (!card)
                return CardEngine::checkIfWon();
            if (!row->getPlaceholder(pile).isEmpty())
                continue;
            // The card is turned while the stock still holds it, then taken out before the row
            // receives it.
            stock->turnoverCard(card);
            stock->removeCardFromCurrentPosition(card);
            row->addCard(card, pile);
            moveCardToFrontOfView(card);
        }
    }
    return CardEngine::checkIfWon();
}

bool ThirteensController::checkIfLost()
{
    const std::vector<Card *> cards = CardPairs::topCards(temporarySlots->array);
    // Kings are looked for separately, as the pair search below cannot match them.
    for (const Card *card : cards) {
        if (card->number == KING)
            return false;
    }
    // The stock is not consulted: it only fills emptied piles, and without a removal no pile
    // empties.
    return !CardPairs::anyPair(cards, [](const Card *a, const Card *b) { return CardPairs::addUpTo(a, b, SUM); });
}
