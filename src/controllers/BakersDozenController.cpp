/*
 * Deals the pack into two rows of temporary slots that serve as the tableau, with pileInTurn
 * choosing each card's pile. The two constructor flags settle how piles build, how many cards move
 * together and what an empty pile takes. The rule for empty piles then decides whether the kings
 * are sunk after the deal.
 */
#include "controllers/BakersDozenController.h"

#include "controllers/StackedRows.h"

namespace {
constexpr int UPPER_PILES = 7;
constexpr int LOWER_PILES = 6;
} // namespace

BakersDozenController::BakersDozenController(bool buildAnyColour, bool allowCardInSpace)
    : buildAnyColour(buildAnyColour), allowCardInSpace(allowCardInSpace), pileInTurn({UPPER_PILES, LOWER_PILES})
{
}

void BakersDozenController::setupSubclass()
{
    addTurnoverPile(12, 492, false);
    addTemporarySlotsLocal(151, 73, UPPER_PILES);
    addTemporarySlotsLocal(191, 340, LOWER_PILES);
    // Runs count the empty piles of both rows.
    Line *upper = temporarySlots->getLine(0);
    Line *lower = temporarySlots->getLine(1);
    upper->relatedPlaceholders = lower;
    lower->relatedPlaceholders = upper;
    addFinalSlots(748, 73, 24, Line::VERTICAL);
}

void BakersDozenController::addTemporarySlotsLocal(qreal x, qreal y, int piles)
{
    // Without buildAnyColour the piles build in alternating colours and a space takes any card.
    const bool spaces = allowCardInSpace || !buildAnyColour;
    // Flags true and false give any colour, single cards and closed spaces; true and true give any
    // colour, runs and open spaces; with buildAnyColour false the second flag changes nothing.
    const QString build = buildAnyColour ? Line::ANY_COLOUR : Line::ALTERNATING_COLOURS;
    addTemporarySlots(Line::DOWN, Line::HORIZONTAL,
                      spaces ? Line::ALLOW_ALL_CARDS_AT_POSITION : Line::ALLOW_NO_CARDS_AT_POSITION, build,
                      spaces ? build : Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, piles, Line::FLIP_OVER_ALL_CARDS, x, y,
                      -1, 250, -1, -1, true, false, true, CARD_OVERLAP_VERTICAL);
}

void BakersDozenController::addCardStart(int, Card *card)
{
    // Cards 0 to 6 go to the upper row, 7 to 12 to the lower, and card 13 starts again at upper
    // pile 0.
    addCardToTemporarySlot(card, pileInTurn.lineNumber(), pileInTurn.placeholderNumber());
    pileInTurn.advance();
}

void BakersDozenController::anythingElseAfterCardsDealt()
{
    // Where spaces are closed, a king has nowhere to go but its foundation, so it would hold down
    // the cards beneath it until then.
    if (temporarySlots->getLine(0)->cardInSpace() == Line::ALLOW_NO_CARDS_AT_POSITION)
        moveKingsToBottomOfTemporarySlots();
}

void BakersDozenController::setSize(qreal width, qreal height)
{
    CardEngine::setSize(width, height);
    StackedRows::fitToHeight(temporarySlots, STAGE_HEIGHT());
}
