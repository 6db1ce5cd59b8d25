/*
 * Every outcome test doubles as the engine of play: it first asks the shared scoring helper for
 * the next card, and a draw brings a fresh count before the win is judged. An empty stock with a
 * card on the waste is the one sign that the starter is out, and scoring, winning and losing all
 * hang on it.
 */
#include "controllers/CribbageSquareController.h"

#include "cardLibrary/Card.h"

namespace {
constexpr int CARDS_IN_PLAY = 17;
constexpr int TARGET = 61;
} // namespace

CribbageSquareController::CribbageSquareController()
{
    maxRedeals = 0;
    cannotDealCardsIfDiscardPileIsNotClear = true;
}

void CribbageSquareController::setupSubclass()
{
    addTurnoverPile(232, 272, true, true, Line::CANNOT_SELECT_CARDS);
    addDiscardPile(313, 272, QString(), false);
    for (const qreal y : {113, 219, 325, 431})
        addTemporarySlotsCopy(y);
    // Comes last because it is handed the slot rows made just above.
    square = std::make_unique<ScoringSquare>(backgroundStage, temporarySlots, QPointF(741, 153), QPointF(425, 97));
}

void CribbageSquareController::addTemporarySlotsCopy(qreal y)
{
    addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, Line::ALLOW_ALL_CARDS_AT_POSITION, Line::CANNOT_BUILD_CARDS,
                      Line::CANNOT_SELECT_CARDS, 10, 4, Line::FLIP_OVER_ALL_CARDS, 424, y, -1, -1);
}

void CribbageSquareController::doAnythingBeforeCreatingCards(bool)
{
    ScoringSquare::cutDeck(allCardsRandom, CARDS_IN_PLAY);
}

void CribbageSquareController::addCardStart(int index, Card *card)
{
    ScoringSquare::deal(index, card, turnoverPile, discardPile, showAnimations);
}

bool CribbageSquareController::starterTurned() const
{
    // While the sixteenth card waits on the waste the stock still holds the seventeenth, so an
    // occupied waste alone does not prove that the starter is out.
    return turnoverPile->getPlaceholder(0).isEmpty() && discardPile->getPlaceholder(0).tailItem();
}

bool CribbageSquareController::checkIfWon()
{
    if (Card *drawn = ScoringSquare::drawNextCard(turnoverPile, discardPile, showAnimations)) {
        moveCardToFrontOfView(drawn);
        checkScore(); // the starter, once drawn, counts in every line
    }
    return starterTurned() && score >= TARGET;
}

bool CribbageSquareController::checkIfLost()
{
    // Complements the win test: with the starter out, a score of 61 wins and 60 loses.
    return starterTurned() && score < TARGET;
}

void CribbageSquareController::checkScore()
{
    score = 0;
    // Without a square the score just stays 0, and the signal below goes out in every case.
    if (square && starterTurned()) {
        const HandScoring::HandCard starter = ScoringSquare::handCard(discardPile->getPlaceholder(0).tailItem());
        score = square->scoreLines([&starter](const HandScoring::Hand &line) { return getScore(line, starter); });
    } else if (square) {
        square->showNoPoints();
    }
    emit scoreChanged();
}

int CribbageSquareController::getScore(const HandScoring::Hand &line, const HandScoring::HandCard &starter)
{
    HandScoring::Hand withStarter = line;
    withStarter.append(starter);
    // Runs and flushes are weighted by the card, so three run cards add 3, while each fifteen or
    // pair adds 2: eight fifteens, six pairs and his nobs give 16 + 12 + 1 = 29.
    return FIFTEEN * HandScoring::countFifteens(withStarter) + PAIR * HandScoring::countPairs(withStarter)
           + RUN * HandScoring::countRunCards(withStarter) + FLUSH * HandScoring::countFlushCards(withStarter)
           + (HandScoring::hasHisNobs(withStarter, starter) ? HIS_NOBS : 0);
}
