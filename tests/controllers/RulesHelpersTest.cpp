#include "support/CardNotation.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/RowAndPileCursor.h"
#include "controllers/StockRigging.h"
#include "controllers/WasteOrStockFill.h"

#include <algorithm>

namespace {

// A Klondike-like table whose deal starts with the aces: the rigging of a
// rules class that wants chosen cards dealt first.
class AcesFirst : public MiniKlondike
{
protected:
    void randomizeCardOrder() override
    {
        CardEngine::randomizeCardOrder();
        const std::vector<Card *> aces = StockRigging::takeOut(turnoverPile, [](const Card *card) { return card->number == 1; }, 4);
        StockRigging::putOnTop(turnoverPile, aces);
    }
};

using StockRiggingTest = EngineFixture;

TEST_F(StockRiggingTest, ChosenCardsAreDealtFirstAndARestartRigsThemAgain)
{
    // One draw per card: 0.5 takes the middle card that is left each time, a real shuffle.
    random.reset(); // the old source, going, would put the platform's back
    random = std::make_unique<ScriptedRandom>(std::vector<double>{0.5, 0.25, 0.75});
    adopt(new AcesFirst(), false);
    const std::optional<QList<CardRecord>> order = engine->allCardsRandom;
    const QString stock = CardNotation::pile(driver->stock(), 0);
    // Written as the stock shows them: the order's last entry on top.
    QStringList aces, others;
    for (const CardRecord &record : *order) {
        const QString card = QStringLiteral("#%1%2").arg(QStringLiteral("A23456789TJQK").at(record.number - 1)).arg(record.suit.at(0));
        (record.number == 1 ? aces : others) << card;
    }
    // Met from the top down, and put back in that order: the first met lowest.
    std::reverse(aces.begin(), aces.end());
    EXPECT_EQ(stock, (others + aces).join(QLatin1Char(' ')));
    EXPECT_TRUE(engine->undoArray.isEmpty());

    engine->dealCards();
    EXPECT_EQ(CardNotation::pile(driver->columns(), 0), aces.last().mid(1)) << "the ace on top is dealt first";

    auto *restart = new AcesFirst();
    restart->allCardsRandom = order;
    adopt(restart, false);
    EXPECT_EQ(restart->allCardsRandom, order) << "the order is left as it was";
    EXPECT_EQ(CardNotation::pile(driver->stock(), 0), stock) << "a restart rigs the same cards";
}

TEST(RowAndPileCursorTest, WalksAcrossOrAlongTheLinesAndStartsAgain)
{
    auto walk = [](RowAndPileCursor cursor, int steps) {
        QStringList places;
        for (int step = 0; step < steps; ++step, cursor.advance())
            places << QStringLiteral("%1.%2").arg(cursor.lineNumber()).arg(cursor.placeholderNumber());
        return places.join(QLatin1Char(' '));
    };
    EXPECT_EQ(walk(RowAndPileCursor(2, 3, RowAndPileCursor::Order::AcrossLines), 7),
              QStringLiteral("0.0 1.0 0.1 1.1 0.2 1.2 0.0"));
    EXPECT_EQ(walk(RowAndPileCursor(2, 3, RowAndPileCursor::Order::AlongLines), 7),
              QStringLiteral("0.0 0.1 0.2 1.0 1.1 1.2 0.0"));
    // Lines of their own lengths, as the rows of seven and six piles.
    EXPECT_EQ(walk(RowAndPileCursor({3, 2}), 6), QStringLiteral("0.0 0.1 0.2 1.0 1.1 0.0"));
}

// A Klondike table whose empty columns the waste or the stock refills when asked, as one new step.
class RefillingKlondike : public MiniKlondike
{
public:
    int refill()
    {
        clearUndoArray();
        return WasteOrStockFill::fillEmptyPiles({columns}, discardPile, turnoverPile,
                                                [this](Card *card) { moveCardToFrontOfView(card); });
    }
};

class WasteOrStockFillTest : public EngineFixture
{
protected:
    // Takes a pile's cards as they lie onto another pile, as no player move could.
    void shift(LineOfCardPlaceholders *from, int pile, LineOfCardPlaceholders *to)
    {
        const std::vector<Card *> cards = from->getPlaceholder(pile).toVector();
        from->removeCards(cards);
        for (Card *card : cards)
            to->addCard(card, 0, false, -1, true, false);
    }
};

TEST_F(WasteOrStockFillTest, EmptyPilesTakeTheWastesTopCardsThenTheStocksFaceUpAndOneUndoTakesThemBack)
{
    RefillingKlondike *table = start<RefillingKlondike>();
    TableDriver &d = *driver;
    // Columns 0 to 2 emptied; the waste gets column 0's card.
    shift(d.columns(), 0, d.waste());
    shift(d.columns(), 1, d.foundation(0));
    shift(d.columns(), 2, d.foundation(1));
    const QString waste = CardNotation::pile(d.waste(), 0);
    const int stock = d.stock()->getPlaceholder(0).length();
    const QString stockTop = CardNotation::write(d.card(d.stock())).mid(1);
    const QString stockSecond = CardNotation::write(d.card(d.stock(), 0, stock - 2)).mid(1);
    const QString before = d.piles();

    EXPECT_EQ(table->refill(), 3);
    d.settle();
    EXPECT_EQ(CardNotation::pile(d.columns(), 0), waste) << "the waste's card first";
    EXPECT_EQ(CardNotation::pile(d.columns(), 1), stockTop) << "then the stock's, turned face up";
    EXPECT_EQ(CardNotation::pile(d.columns(), 2), stockSecond);
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), stock - 2);
    EXPECT_EQ(d.invariantViolations(), QString());

    table->undo();
    EXPECT_EQ(d.piles(), before);

    // With the waste and the stock spent, the empty columns stay empty.
    shift(d.waste(), 0, d.foundation(2));
    shift(d.stock(), 0, d.foundation(3));
    EXPECT_EQ(table->refill(), 0);
    EXPECT_EQ(CardNotation::pile(d.columns(), 0), QString());
    EXPECT_EQ(d.invariantViolations(), QString());
}

} // namespace
