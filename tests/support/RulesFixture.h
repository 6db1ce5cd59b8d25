#pragma once

#include "support/EngineFixture.h"

#include "cardLibrary/CardRecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

// A game's table as the game screen gets it: made by the rules registry from
// its code, set up and dealt, here on stepped time without animations. Moves
// are written as steps (drag this card onto that pile: it moves, or it is
// refused) that name piles as the table driver's dump does.
// One move of a test: drag the card, with the cards above it, onto the pile.
enum class Outcome { Moves, Refused };
inline constexpr Outcome MOVES = Outcome::Moves;
inline constexpr Outcome REFUSED = Outcome::Refused;
struct Step
{
    QString card;
    QString target;
    Outcome outcome;
};
using Steps = std::vector<Step>;
// Each card of the list ("AH 2H 3H") in turn onto the same pile, each expected to move.
Steps eachOnto(const QString &cards, const QString &target);
Steps join(std::initializer_list<Steps> parts);

// A position dealt from chosen cards (deal index, card) and the steps played on it.
struct MoveCase
{
    const char *name;
    const char *code;
    std::map<int, QString> dealt;
    Steps steps;
    int packs = 1;
};

// A game's stock: its card count after the deal, the cards one click turns,
// and the turn-backs of the waste it allows (-1: without limit).
struct StockCase
{
    const char *code;
    int redeals;
    int stock;
    int perClick = 1;
};

// A game's piles where they stand after the deal, as RulesFixture::layout() writes them.
struct LayoutCase
{
    const char *code;
    const char *layout;
};

// A position dealt from chosen cards, the clicks played on it (as
// RulesFixture::clicks takes them), then the piles expected, each named as the
// table driver names it with its cards bottom first, and the moves counted.
struct ClickCase
{
    const char *name;
    const char *code;
    std::map<int, QString> dealt;
    const char *clicks;
    std::map<QString, QString> piles;
    int moves;
};

// A position dealt from chosen cards, clicks that lead to the move under test,
// and the clicks of that move, whose one undo and one redo must give back the
// piles before and after it.
struct RoundTripCase
{
    const char *name;
    const char *code;
    std::map<int, QString> dealt;
    const char *before;
    const char *action;
};

// A laid position (RulesFixture::lay) and whether the rules find it lost.
struct LossCase
{
    const char *name;
    const char *code;
    std::map<QString, QString> position;
    bool lost;
    int redealsUsed = 0;
    const char *rest = "waste";
};

// A laid position whose clicks (RulesFixture::clicks) win the game.
struct WinningCase
{
    const char *code;
    std::map<QString, QString> position;
    const char *clicks;
    int redealsUsed = 0;
    const char *rest = "waste";
};

// When a second stock tap comes in a redeal that gathers the piles onto the
// stock and deals them out again, asked every millisecond after the redeal's tap.
struct RedealTap
{
    const char *name;
    std::function<bool()> now;
};

class RulesFixture : public EngineFixture
{
protected:
    using Line = LineOfCardPlaceholders;

    // The code's table dealt from the given order; without one, from the
    // fixture's unshuffled deck (hearts, diamonds, clubs, spades, ace to king,
    // so the king of spades is dealt first).
    CardEngine *deal(const QString &code, const std::optional<QList<CardRecord>> &order = std::nullopt);

    // A pile named "stock", "waste", "columns.3", "slots1.2" (temporary line 1,
    // pile 2) or "foundation5"; the line, or none for an unknown name.
    Line *pileNamed(const QString &name, int *pile) const;
    // The face-up card of that notation, a pile's top card before any other.
    Card *faceUpCard(const QString &notation) const;
    // A card of that rank and suit ("QH", no '#'), face up or down, a face-up top card before any other.
    Card *cardNamed(const QString &notation) const;
    QString pileText(const QString &name) const;
    // The rank mark an empty pile's slot shows ("A" to "K"), or "" when none shows.
    QString slotRank(const QString &name) const;
    // The suits each foundation allows as letters ("H", "CS", "*" for any suit), joined by spaces.
    QString foundationSuits() const;
    QString stockInfoText() const;
    // Whether the stock's slot shows its redeal arrow; false for a stock without a slot.
    bool stockShowsRedealArrow() const;
    // Lays the cards ("2H 3H"), in turn, face up onto the pile, each taken from
    // wherever it lies (not from that pile), without records: a position made directly.
    void put(const QString &cards, const QString &pile);
    // The foundations' slot ranks, first to last, joined by blanks.
    QString foundationRanks() const;
    // The prompt of a base-card choice on the table's background layer: shown, hidden, or absent.
    QString prompt() const;
    int stockCount() const;
    int wasteCount() const;
    // Clicks the stock (its top card, or its empty slot) that many times.
    void clickStock(int times);
    // Each line's pile origins as x,y: "stock 206,73 | waste 287,73 | columns 206,193 to 692,193 by 81
    // | slots0 70,193 70,300 | foundations 449,73 530,73", the parts the table has.
    QString layout() const;
    // Deals each game and compares its layout.
    void checkLayouts(const std::vector<LayoutCase> &cases);

    // Deals the game and its stock through as often as it may be turned
    // back (three times without limit), checking the counts and the slot's
    // "Redeals: " text, and then that the empty stock takes no click.
    void checkTurnBacks(const StockCase &row);
    // Deals the stock through once and turns the waste back: one move, undone and redone as one step.
    void checkTurnBackUndoneAndRedone(const StockCase &row);

    // One undo gives back the piles `before` the last step, one redo the piles as they stand now.
    void checkUndoAndRedoOfTheLastStep(const QString &before);

    // Clicks in turn: a card's notation clicks that face-up card (a pile's top
    // card before any other), "stock" the stock's top card or its empty slot.
    void clicks(const QString &tokens);
    // Lays a position without records: every card not named goes face up onto
    // `rest`, then each named pile gets its cards on top (bottom first, "#" for face down).
    void lay(const std::map<QString, QString> &piles, const QString &rest = QStringLiteral("waste"));
    // Where the pile starts on the table, as "x,y".
    static QString origin(const Line *line, int pile);

    // Drags each step's card, with the cards above it, onto its target pile and
    // checks the outcome and the table's invariants after each step.
    void play(const Steps &steps);
    // Lays the card on the pile as no move could, face up and unrecorded: a position for a test.
    void place(Card *card, Line *line, int pile = 0);
    // Plays the last card by a drag onto home (a click when home is none) and
    // expects it to win the game, once, with that score.
    void expectWinningPlay(Card *last, Line *home, int score);
    void playCases(const std::vector<MoveCase> &cases);
    void playClickCases(const std::vector<ClickCase> &cases);
    void checkLossCases(const std::vector<LossCase> &cases);
    void checkRoundTrips(const std::vector<RoundTripCase> &cases);
    // Each case with animations off and on: the game is won once, never lost,
    // and closed to input, with every card but those left on the table scored.
    void checkWins(const std::vector<WinningCase> &cases, int score = 52);
    // Clicks a face-up card and answers whether that counted a move.
    bool clickCounts(const QString &notation);
    // Right after the redeal's own tap, and in the instant between the last
    // gathered card coming to rest on the stock and the new deal's first step.
    std::vector<RedealTap> redealTaps() const;
    // With animations on, taps the empty stock to redeal and taps the stock's place
    // again at the moment given, then lets the table settle; answers whether the moment came.
    bool redealWithASecondTap(const RedealTap &tap);
    // The piles and moves after the redeal and its second tap (at the moment
    // given, or without one: without animations, one tap after the other), then
    // the piles after each of two undos.
    QStringList redealTappedTwice(const RedealTap *tap);
};
