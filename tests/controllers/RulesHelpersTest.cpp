#include "support/CardNotation.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/RowAndPileCursor.h"
#include "controllers/StockRigging.h"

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
    struct Case
    {
        RowAndPileCursor::Order order;
        const char *walk;
    };
    for (const Case &row : {Case{RowAndPileCursor::Order::AcrossLines, "0.0 1.0 0.1 1.1 0.2 1.2 0.0"},
                            Case{RowAndPileCursor::Order::AlongLines, "0.0 0.1 0.2 1.0 1.1 1.2 0.0"}}) {
        RowAndPileCursor cursor(2, 3, row.order);
        QStringList walk;
        for (int step = 0; step < 7; ++step, cursor.advance())
            walk << QStringLiteral("%1.%2").arg(cursor.lineNumber()).arg(cursor.placeholderNumber());
        EXPECT_EQ(walk.join(QLatin1Char(' ')), QString::fromLatin1(row.walk));
    }
}

} // namespace
