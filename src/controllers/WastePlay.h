#pragma once

#include <QString>

#include <functional>

class Card;
class LineOfCardPlaceholders;

// The games whose layout is played card by card onto the waste when a card is
// one rank above or below the waste's top card: the rank test, the play
// itself, and the automatic finish once the layout is cleared, when each card
// left on the stock goes onto the waste as a move of its own.
class WastePlay
{
public:
    // The addMode of the automatic finish.
    static inline const QString TURNOVER_TO_DISCARD = QStringLiteral("turnoverToDiscard");

    // Whether the ranks follow each other; with the wrap an ace and a king do too.
    static bool adjacent(const Card *card, const Card *top, bool aceKingWrap);

    // The table's own steps, lent by the rules class.
    struct TableSteps
    {
        std::function<void()> openStep;
        std::function<void(Card *)> toFront;
        // A click on the stock's top card: one card onto the waste, one move.
        std::function<void()> dealOne;
        std::function<void()> stopTimer;
        std::function<bool()> animating;
    };

    explicit WastePlay(TableSteps steps) : m_steps(std::move(steps)) {}

    // One move: the card leaves its pile for the top of the waste, with its landing sound.
    void play(Card *card, LineOfCardPlaceholders *waste);

    // The automatic finish, asked after every move (in checkIfWon): it starts
    // once the stock and the waste hold the whole pack and the stock still holds cards.
    void finishIfCleared(QString &addMode, const LineOfCardPlaceholders *stock, const LineOfCardPlaceholders *waste);
    // One step of the finish, when addMode is its mode: answers false otherwise.
    // With animations the next step follows when the card dealt has landed.
    bool step(const QString &addMode, const LineOfCardPlaceholders *stock);

private:
    TableSteps m_steps;
};
