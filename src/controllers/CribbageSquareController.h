#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/ScoringSquare.h"

#include <memory>

// Cribbage Square: 16 cards of a shuffled pack come one at a time onto the
// waste, and the player places each into an empty place of a four by four
// square, where it stays; the 17th is then turned up as the starter. Every row
// and column, with the starter, scores as a cribbage hand; the game is won at
// 61 points. No line shows points before the starter is turned.
class CribbageSquareController : public CardEngine
{
    Q_OBJECT

public:
    static constexpr int FIFTEEN = 2;
    static constexpr int PAIR = 2;
    static constexpr int RUN = 1;
    static constexpr int FLUSH = 1;
    static constexpr int HIS_NOBS = 1;

    CribbageSquareController();

    // The points of one line's cards in their order followed by the starter.
    static int getScore(const HandScoring::Hand &line, const HandScoring::HandCard &starter);

protected:
    void setupSubclass() override;
    void doAnythingBeforeCreatingCards(bool orderMadeNow) override;
    void addCardStart(int index, Card *card) override;
    // Draws the next card once the waste's card is placed, the last one the starter.
    bool checkIfWon() override;
    bool checkIfLost() override;
    void checkScore() override;

private:
    void addTemporarySlotsCopy(qreal y);
    bool starterTurned() const;

    std::unique_ptr<ScoringSquare> square;
};
