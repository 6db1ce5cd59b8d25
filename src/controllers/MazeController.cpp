/*
 * Deals the pack into a ring of 54 slots and judges moves and score by what lies side by side on
 * it. The deal walks two counters through the rows, then the aces go to the waste. A move into a
 * gap is approved by comparing the card with the gap's two neighbours, which are looked up by ring
 * position. The win test just reads the stored score, so the recount has to come first.
 */
#include "controllers/MazeController.h"

#include "cardLibrary/Card.h"
#include "controllers/AcesAside.h"

namespace {
constexpr int ROWS = 6;
constexpr int SLOTS = 9;
constexpr int POSITIONS = ROWS * SLOTS;
// Four suits of twelve cards, 2 to king, since the aces are on the waste.
constexpr int WINNING_SCORE = 48;

// Whether the card continues a run of its suit after the previous card.
bool follows(const Card *card, const Card *previous)
{
    return card && previous && card->suit == previous->suit && card->number == previous->number + 1;
}
} // namespace

void MazeController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addDiscardPile(42, 43, Line::CANNOT_SELECT_CARDS, false);
    for (qreal y : {178, 278, 378, 478, 578, 678})
        addTemporarySlotLocal(y);
}

void MazeController::addTemporarySlotLocal(qreal y)
{
    addTemporarySlots(Line::RIGHT, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_MOVE_CARDS, 3, SLOTS, Line::FLIP_OVER_ALL_CARDS, 153, y - 135);
}

// Rows 0 and 1 leave their last slot empty: 8 + 8 + 4 × 9 = 52.
void MazeController::addCardStart(int, Card *card)
{
    addCardToTemporarySlot(card, currentGroupNumber, currentSlotNumber);
    ++currentSlotNumber;
    if ((currentGroupNumber < 2 && currentSlotNumber == SLOTS - 1) || currentSlotNumber == SLOTS) {
        ++currentGroupNumber;
        currentSlotNumber = 0;
    }
}

void MazeController::anythingElseAfterCardsDealt()
{
    AcesAside::putOnWaste(temporarySlots, discardPile, [this](Card *card) { moveCardToFrontOfView(card); });
}

Card *MazeController::cardAt(int position) const
{
    // A remainder keeps its sign in C++, so -1 % 54 is -1; adding 54 before the second remainder
    // turns it into 53, the last slot, while 54 becomes 0.
    const int wrapped = (position % POSITIONS + POSITIONS) % POSITIONS;
    return temporarySlots->getLine(wrapped / SLOTS)->getPlaceholder(wrapped % SLOTS).tailItem();
}

Card *MazeController::getCard(const Line *line, int pile, char side) const
{
    const int position = line->currentGroupPlaceholderNumber * SLOTS + pile;
    return cardAt(side == 'l' ? position - 1 : position + 1);
}

bool MazeController::doAnythingWithCardBeforeRemove(Card *card, const Cards &cards, Line *line, int pile)
{
    if (cards.isEmpty() || !card || line->groupOfPlaceholders != temporarySlots)
        return false;
    const Card *left = getCard(line, pile, 'l');
    const Card *right = getCard(line, pile, 'r');
    // A 6 fits right of the 5 of its suit or left of the 7; one matching side is enough, and the
    // king case ignores suit.
    return follows(card, left) || (left && left->number == 13 && card->number == 2) || follows(right, card);
}

bool MazeController::checkBackwardsAtEndSequenceFound(const Card *card) const
{
    // Walks towards slot 0 and ends there without going round. With 2, 3, 4 of a suit in slots 51
    // to 53 it answers true; a gap or a break in the run before a 2 gives false.
    for (int position = POSITIONS - 1; card; --position) {
        if (card->number == 2)
            return true;
        const Card *before = position > 0 ? cardAt(position - 1) : nullptr;
        if (!follows(card, before))
            return false;
        card = before;
    }
    return false;
}

// A card stands in a run when it is a 2 or follows, on the ring, the next lower
// card of its suit that stands in a run; a run may pass from position 53 to 0.
void MazeController::checkScore()
{
    const Card *previous = cardAt(POSITIONS - 1);
    // Slot 0 may continue a run that ends in slot 53, so the forward count needs to know
    // beforehand whether that last card stands in a run.
    bool inRun = previous && checkBackwardsAtEndSequenceFound(previous);
    int counted = 0;
    for (int position = 0; position < POSITIONS; ++position) {
        const Card *card = cardAt(position);
        if (!card)
            inRun = false;
        else if (card->number == 2)
            inRun = true;
        else
            inRun = inRun && follows(card, previous);
        counted += inRun ? 1 : 0;
        previous = card;
    }
    score = counted;
    emit scoreChanged();
}

bool MazeController::checkIfWon()
{
    return score == WINNING_SCORE;
}
