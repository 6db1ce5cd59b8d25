#pragma once

#include "support/EngineFixture.h"

#include "cardLibrary/CardRecord.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// A game's table as the game screen gets it: made by the rules registry from
// its code, set up and dealt, here on stepped time without animations. Moves
// are written as steps (drag this card onto that pile: it moves, or it is
// refused) that name piles as the table driver's dump does.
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
    QString pileText(const QString &name) const;

    enum class Outcome { Moves, Refused };
    static constexpr Outcome MOVES = Outcome::Moves;
    static constexpr Outcome REFUSED = Outcome::Refused;
    struct Step
    {
        QString card;
        QString target;
        Outcome outcome;
    };
    // Drags each step's card, with the cards above it, onto its target pile and
    // checks the outcome and the table's invariants after each step.
    void play(const std::vector<Step> &steps);
};
