#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ScoringSquare.h"

#include <memory>

// Poker Square: 25 cards of a shuffled pack come one at a time onto the waste,
// and the player places each into an empty place of a five by five square,
// where it stays. Every row and column scores as a poker hand by the English
// or the American table; all 25 placed, the game is won at 70 points
// (English) or 200 (American). Aces are high, and low in A-2-3-4-5.
class PokerSquareController : public CardEngine
{
    Q_OBJECT

public:
    explicit PokerSquareController(bool englishScoringSystem);

    // The points of one line by the game's table; a single card scores nothing.
    int getScore(const HandScoring::Hand &cards) const;

protected:
    void setupSubclass() override;
    void doAnythingBeforeCreatingCards(bool orderMadeNow) override;
    void addCardStart(int index, Card *card) override;
    // Draws the next card once the waste's card is placed; won when all are placed.
    bool checkIfWon() override;
    bool checkIfLost() override;
    void checkScore() override;

private:
    void addTemporarySlotsCopy(qreal y);

    bool englishScoringSystem;
    std::unique_ptr<ScoringSquare> square;
};
