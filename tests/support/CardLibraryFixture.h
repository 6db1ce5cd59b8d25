#pragma once

#include "cardLibrary/CardOwner.h"
#include "cardLibrary/LineOfCardPlaceholders.h"
#include "cardLibrary/UndoArray.h"

#include <QGraphicsObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Card;
class UndoArray;

// A stand-in for the table's part that cards ask about.
class FakeCardOwner : public CardOwner
{
public:
    bool foundationSound = false;
    bool playMoveToFinalSlotsSound(const Card *) const override { return foundationSound; }
};

// Cards and lines without a table, on stepped time. After every test the
// moving count must be back at 0 and no timer may be left to fire into the next.
class CardLibraryFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A card in CardNotation ("QS", "#5H"), on no pile.
    Card *card(const QString &text);
    // A line set up at (x, y) after `configure` has set its fields.
    LineOfCardPlaceholders *line(const std::function<void(LineOfCardPlaceholders &)> &configure, qreal x = 0,
                                 qreal y = 0);
    // Puts the cards (bottom first, "#5C 6H") on a pile without records.
    void deal(LineOfCardPlaceholders *line, int pile, const QString &cards);
    QString pile(LineOfCardPlaceholders *line, int pile) const;
    ListHead<Card *> run(LineOfCardPlaceholders *line, int pile, int fromIndex) const;

    FakeCardOwner owner;
    std::unique_ptr<UndoArray> undo;
    QGraphicsObject *table = nullptr;
};
