/*
 * Cuts the shuffled pack to 25 cards and feeds them to the waste one by one as the square fills.
 * The win check doubles as the draw, and it compares the score that checkScore last stored with
 * the target of the chosen system.
 */
#include "controllers/PokerSquareController.h"

#include <QHash>

namespace {

constexpr int CARDS_IN_PLAY = 25;
constexpr int ENGLISH_TARGET = 70;
constexpr int AMERICAN_TARGET = 200;

struct Points
{
    int english;
    int american;
};

// The two systems order hands differently: a straight beats a flush in the English one (12 to 5)
// but not in the American one (15 to 20).
const QHash<int, Points> POINTS = {
    {HandScoring::ROYAL_FLUSH, {30, 100}}, {HandScoring::STRAIGHT_FLUSH, {30, 75}},
    {HandScoring::FOUR_OF_A_KIND, {16, 50}}, {HandScoring::FULL_HOUSE, {10, 25}},
    {HandScoring::FLUSH, {5, 20}},           {HandScoring::STRAIGHT, {12, 15}},
    {HandScoring::THREE_OF_A_KIND, {6, 10}}, {HandScoring::TWO_PAIR, {3, 5}},
    {HandScoring::ONE_PAIR, {1, 2}},         {HandScoring::NONE, {0, 0}},
};

} // namespace

PokerSquareController::PokerSquareController(bool englishScoringSystem) : englishScoringSystem(englishScoringSystem)
{
    numbersArray = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void PokerSquareController::setupSubclass()
{
    addTurnoverPile(191, 282, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(272, 282, QString(), false);
    for (const qreal y : {70, 176, 282, 388, 494})
        addTemporarySlotsCopy(y);
    // The square is handed the slot lines, so the five rows are added before it is built.
    square = std::make_unique<ScoringSquare>(backgroundStage, temporarySlots, QPointF(781, 110), QPointF(384, 54));
}

void PokerSquareController::addTemporarySlotsCopy(qreal y)
{
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_SELECT_CARDS, 10, 5, Line::FLIP_OVER_ALL_CARDS, 383, y, -1, -1);
}

void PokerSquareController::doAnythingBeforeCreatingCards(bool)
{
    ScoringSquare::cutDeck(allCardsRandom, CARDS_IN_PLAY);
}

void PokerSquareController::addCardStart(int index, Card *card)
{
    ScoringSquare::deal(index, card, turnoverPile, discardPile, showAnimations);
}

bool PokerSquareController::checkIfWon()
{
    // Drawing comes before the test below, so an empty waste there means that the stock had no
    // card left to give.
    if (Card *drawn = ScoringSquare::drawNextCard(turnoverPile, discardPile, showAnimations))
        moveCardToFrontOfView(drawn);
    if (!turnoverPile->getPlaceholder(0).isEmpty() || !discardPile->getPlaceholder(0).isEmpty())
        return false;
    return score >= (englishScoringSystem ? ENGLISH_TARGET : AMERICAN_TARGET);
}

bool PokerSquareController::checkIfLost()
{
    // The score plays no part here, so the answer means a loss only after checkIfWon has drawn and
    // refused the win.
    return discardPile->getPlaceholder(0).isEmpty();
}

void PokerSquareController::checkScore()
{
    // Until setupSubclass has built the square, the score is 0.
    score = square ? square->scoreLines([this](const HandScoring::Hand &line) { return getScore(line); }) : 0;
    emit scoreChanged();
}

int PokerSquareController::getScore(const HandScoring::Hand &cards) const
{
    if (cards.size() < 2)
        return 0;
    // A hand value absent from the table yields zeroed points, not an error.
    const Points points = POINTS.value(HandScoring::getHandValue(cards));
    return englishScoringSystem ? points.english : points.american;
}
