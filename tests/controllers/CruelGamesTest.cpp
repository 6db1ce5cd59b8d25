#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "support/CardNotation.h"

#include "cardLibrary/Card.h"
#include "controllers/ControllerFactory.h"

#include <QSignalSpy>

#include <functional>
#include <utility>

namespace {

// Cruel puts the four aces on the foundations, then deals the other cards in
// fours, pile by pile, upper row first: with the aces at deal indices 0 to 3,
// pile p (0 to 5 the upper row, 6 to 11 the lower) gets indices 4p + 4 to
// 4p + 7, its top card 4p + 7.
class CruelGamesTest : public RulesFixture
{
protected:
    // The piles, upper row then lower row, each as its cards joined by blanks, piles by " | ".
    QString rows() const
    {
        QStringList piles;
        for (int line = 0; line < 2; ++line) {
            for (int pile = 0; pile < 6; ++pile)
                piles << pileText(QStringLiteral("slots%1.%2").arg(line).arg(pile));
        }
        return piles.join(QStringLiteral(" | "));
    }
    // Lays the table out as given: the foundations up to the named ranks, the piles from `piles`.
    void lay(const std::map<QString, int> &foundationTops, const std::map<QString, QString> &piles)
    {
        driver->withoutOutcomeTests([&] { layPiles(foundationTops, piles); });
        driver->settle();
    }
    void layPiles(const std::map<QString, int> &foundationTops, const std::map<QString, QString> &piles)
    {
        std::vector<Card *> cards = driver->allCards();
        for (Card *card : cards)
            card->placeholders->removeCards({card});
        auto take = [&cards](const QString &notation) {
            for (Card *&card : cards) {
                if (card && CardNotation::write(card) == notation)
                    return std::exchange(card, nullptr);
            }
            return static_cast<Card *>(nullptr);
        };
        for (int index = 0; Line *foundation = driver->foundation(index); ++index) {
            const QString suit = foundation->restrictedSuits.first().left(1);
            for (int rank = 1; rank <= foundationTops.at(suit); ++rank)
                foundation->addCard(take(QStringLiteral("A23456789TJQK").mid(rank - 1, 1) + suit), 0, false, -1, true,
                                    false);
        }
        for (const auto &[name, text] : piles) {
            int pile = 0;
            Line *line = pileNamed(name, &pile);
            for (const QString &notation : text.split(QLatin1Char(' ')))
                line->addCard(take(notation), pile, false, -1, true, false);
        }
        // As the outcome test after a move would count it.
        engine->score = 0;
        for (int index = 0; Line *foundation = driver->foundation(index); ++index)
            engine->score += foundation->getPlaceholder(0).length();
    }
    void redeal()
    {
        driver->clickStock();
        driver->settle();
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
    // Every card on the piles in reading order: pile by pile, upper row first, each from the bottom up.
    QString readingOrder() const
    {
        return rows().remove(QStringLiteral("| ")).simplified();
    }
    // How many cards each pile holds, upper row first.
    QString pileSizes() const
    {
        QStringList sizes;
        for (int line = 0; line < 2; ++line) {
            for (int pile = 0; pile < 6; ++pile)
                sizes << QString::number(driver->temporaryLine(line)->getPlaceholder(pile).length());
        }
        return sizes.join(QLatin1Char(' '));
    }
};

const std::map<int, QString> ACES = {{0, "AH"}, {1, "AD"}, {2, "AC"}, {3, "AS"}};
// No top card fits another or a foundation: kings, jacks and nines of three suits, and 7H 5H.
const std::map<int, QString> STUCK = DeckOrder::with(
    ACES, {{7, "KH"}, {11, "3D"}, {15, "JD"}, {19, "9D"}, {23, "KC"}, {27, "JC"}, {31, "9C"}, {35, "KS"},
           {39, "JS"}, {43, "9S"}, {47, "7H"}, {51, "5H"}});

TEST_F(CruelGamesTest, AnEmptiedPileTakesNoCard)
{
    deal(QStringLiteral("cruel"),
         DeckOrder::dealing(DeckOrder::with(ACES, {{4, "5H"}, {5, "4H"}, {6, "3H"}, {7, "2H"}, {11, "QH"}})));
    play(join({eachOnto(QStringLiteral("2H 3H 4H 5H"), QStringLiteral("foundation0")),
               {{"QH", "slots0.0", REFUSED}, {"5H", "slots0.0", REFUSED}}}));
    Card *queen = faceUpCard(QStringLiteral("QH"));
    driver->press(queen, true);
    driver->release(queen, true);
    driver->settle();
    EXPECT_EQ(pileText(QStringLiteral("slots0.0")), QString()) << "nor by the send-home gesture";
}

TEST_F(CruelGamesTest, PilesAreBuiltDownInSuitOneCardAtATime)
{
    deal(QStringLiteral("cruel"), DeckOrder::dealing(DeckOrder::with(ACES, {{7, "9C"}, {11, "8C"}, {10, "7C"}, {15, "8D"}})));
    play({{"8D", "slots0.0", REFUSED}, {"8C", "slots0.0", MOVES}, {"7C", "slots0.0", MOVES}, {"8C", "slots0.2", REFUSED}});
}

TEST_F(CruelGamesTest, ARedealGathersThePilesInReadingOrderAndDealsThemInFours)
{
    CardEngine *table = deal(QStringLiteral("cruel"));
    lay({{"H", 10}, {"D", 10}, {"C", 10}, {"S", 12}},
        {{"slots0.0", "JH QH"}, {"slots0.3", "KH"}, {"slots1.1", "JD QD KD"}, {"slots1.5", "JC QC KC KS"}});
    const QString laid = rows();
    redeal();
    const QString redealt = rows();
    EXPECT_EQ(redealt, QStringLiteral("JH QH KH JD | QD KD JC QC | KC KS |  |  |  |  |  |  |  |  | "));
    EXPECT_EQ(table->moves, 1);
    redeal();
    EXPECT_EQ(rows(), redealt) << "a redeal with no move in between changes nothing";
    EXPECT_EQ(table->moves, 2);
    table->undo();
    table->undo();
    EXPECT_EQ(rows(), laid) << "each undo takes back a whole redeal";
    table->redo();
    EXPECT_EQ(rows(), redealt);
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
}

// Aces played back from their foundations onto the twos on top of the first
// piles leave more than twelve fours on the piles: a redeal deals them all in
// the same reading order, the last pile taking what is left after eleven
// fours, and is one step and one move, with animations or without.
struct CardsBackCase
{
    const char *name;
    Steps backToThePiles;
    const char *sizes;
};

const std::vector<CardsBackCase> CARDS_BACK_CASES = {
    {"49 cards: the ace of spades back on its 2", {{"AS", "slots0.0", MOVES}}, "4 4 4 4 4 4 4 4 4 4 4 5"},
    {"50 cards: two aces back", {{"AS", "slots0.0", MOVES}, {"AH", "slots0.1", MOVES}}, "4 4 4 4 4 4 4 4 4 4 4 6"},
    {"52 cards: every ace back",
     {{"AS", "slots0.0", MOVES}, {"AH", "slots0.1", MOVES}, {"AD", "slots0.2", MOVES}, {"AC", "slots0.3", MOVES}},
     "4 4 4 4 4 4 4 4 4 4 4 8"},
};

TEST_F(CruelGamesTest, ARedealDealsEveryCardWhenMoreThanTwelveFoursLieOnThePiles)
{
    const QList<CardRecord> order =
        DeckOrder::dealing(DeckOrder::with(ACES, {{7, "2S"}, {11, "2H"}, {15, "2D"}, {19, "2C"}}));
    for (const CardsBackCase &row : CARDS_BACK_CASES) {
        QString withoutAnimations;
        for (const bool animations : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (animations ? ", animations" : ""));
            CardEngine *table = deal(QStringLiteral("cruel"), order);
            table->showAnimations = animations;
            play(row.backToThePiles);
            const QString before = driver->piles();
            const QString reading = readingOrder();
            const int moves = table->moves;
            redeal();
            EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 0);
            EXPECT_EQ(pileSizes(), QString::fromLatin1(row.sizes));
            EXPECT_EQ(readingOrder(), reading);
            EXPECT_EQ(table->moves, moves + 1);
            const QString redealt = driver->piles();
            if (!animations)
                withoutAnimations = redealt;
            EXPECT_EQ(redealt, withoutAnimations);
            redeal();
            EXPECT_EQ(driver->piles(), redealt) << "a redeal right after another changes nothing";
            table->undo();
            table->undo();
            driver->settle();
            EXPECT_EQ(driver->piles(), before) << "each undo takes back a whole redeal";
            table->redo();
            driver->settle();
            EXPECT_EQ(driver->piles(), redealt);
            EXPECT_EQ(driver->invariantViolations(), QString());
        }
    }
}

// The piles as laid hold 49 cards in the form a redeal leaves them, and no
// top card fits another pile or a foundation: the redeal gives the same table,
// which is lost, once the whole new deal lies.
TEST_F(CruelGamesTest, AStuckTableOfMoreThanTwelveFoursIsLostAfterTheRedeal)
{
    for (const bool animations : {false, true}) {
        SCOPED_TRACE(animations ? "animations" : "no animations");
        CardEngine *table =
            deal(QStringLiteral("cruel"), DeckOrder::dealing(DeckOrder::with(ACES, {{7, "9C"}, {11, "8C"}})));
        QSignalSpy lost(table, &CardEngine::gameLost);
        const QStringList tops{"KH", "KD", "KC", "KS", "JH", "JD", "JC", "JS", "9H", "9D", "9C", "9S"};
        QStringList rest;
        for (const QString suit : {"H", "D", "C", "S"}) {
            for (const QString rank : {"2", "3", "4", "5", "6", "7", "8", "T", "Q"})
                rest << rank + suit;
        }
        rest << QStringLiteral("AS");
        std::map<QString, QString> piles;
        for (int pile = 0; pile < 12; ++pile) {
            const int under = pile == 11 ? 4 : 3;
            piles[QStringLiteral("slots%1.%2").arg(pile / 6).arg(pile % 6)] =
                QStringList(rest.mid(0, under) << tops.at(pile)).join(QLatin1Char(' '));
            rest = rest.mid(under);
        }
        ASSERT_TRUE(rest.isEmpty());
        lay({{"H", 1}, {"D", 1}, {"C", 1}, {"S", 0}}, piles);
        const QString laid = driver->piles();
        table->showAnimations = animations;
        redeal();
        EXPECT_EQ(driver->piles(), laid);
        EXPECT_EQ(lost.count(), 1);
    }
}

TEST_F(CruelGamesTest, NoCardGoesHomeByItselfInTheMiddleOfARedeal)
{
    // No top card goes home; the 2 of spades under the first pile's top comes up as the piles are gathered.
    std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QStringLiteral("cruel"));
    std::map<int, QString> order = STUCK;
    order[11] = QStringLiteral("QH");
    order[6] = QStringLiteral("2S");
    made->allCardsRandom = DeckOrder::dealing(order);
    made->moveCardsToFinalSlotsAutomatically = true;
    made->showAnimations = true;
    adopt(made.release());
    driver->settle();
    const QString dealt = rows();
    redeal();
    EXPECT_EQ(rows(), dealt);
    EXPECT_EQ(engine->moves, 1);
}

TEST_F(CruelGamesTest, OnlyTheDealtOrARedealtTableIsLost)
{
    for (const bool oneMove : {false, true}) {
        SCOPED_TRACE(oneMove ? "one move, then stuck" : "stuck as dealt");
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QStringLiteral("cruel"));
        std::map<int, QString> order = STUCK;
        if (oneMove) {
            order[11] = QStringLiteral("QH"); // onto the king of hearts
            order[10] = QStringLiteral("3C"); // what it leaves on top
        }
        made->allCardsRandom = DeckOrder::dealing(order);
        QSignalSpy lost(made.get(), &CardEngine::gameLost);
        adopt(made.release());
        if (!oneMove) {
            EXPECT_EQ(lost.count(), 1);
            continue;
        }
        EXPECT_EQ(lost.count(), 0);
        play({{"QH", "slots0.0", MOVES}});
        EXPECT_EQ(lost.count(), 0) << "a redeal may still help";
        redeal();
        EXPECT_EQ(lost.count(), 1) << driver->dump().toStdString();
    }
}

// The new deal puts the 2 of hearts on top of the first pile. With automatic
// moves it goes home once the whole deal is at rest, and the table left is
// lost; without them it waits for the player. Animations change none of it.
TEST_F(CruelGamesTest, TheAutomaticMovesAndTheOutcomeTestSeeTheWholeRedeal)
{
    struct Case
    {
        bool automatic;
        const char *rows;
        const char *home;
        int moves;
        int lost;
    };
    const std::vector<Case> cases = {
        {false, "9H 8H 7H 2H | KH 3H QH 4H | 5H 6H JH TH |  |  |  |  |  |  |  |  | ", "AH", 1, 0},
        {true, "9H 8H 7H | KH 3H QH 4H | 5H 6H JH TH |  |  |  |  |  |  |  |  | ", "AH 2H", 2, 1},
    };
    for (const Case &row : cases) {
        for (const bool animations : {false, true}) {
            SCOPED_TRACE(std::string(row.automatic ? "automatic moves" : "no automatic moves")
                         + (animations ? ", animations" : ", no animations"));
            // A deal with a move left, so that no loss is reported before the position is laid.
            CardEngine *table =
                deal(QStringLiteral("cruel"), DeckOrder::dealing(DeckOrder::with(ACES, {{7, "9C"}, {11, "8C"}})));
            QSignalSpy lost(table, &CardEngine::gameLost);
            lay({{"H", 1}, {"D", 13}, {"C", 13}, {"S", 13}},
                {{"slots0.0", "9H 8H 7H"}, {"slots0.1", "2H KH"}, {"slots0.2", "3H QH"},
                 {"slots1.0", "4H 5H 6H JH TH"}});
            const QString laid = rows();
            table->moveCardsToFinalSlotsAutomatically = row.automatic;
            table->showAnimations = animations;
            redeal();
            EXPECT_EQ(rows(), QString::fromLatin1(row.rows));
            EXPECT_EQ(pileText(QStringLiteral("foundation0")), QString::fromLatin1(row.home));
            EXPECT_EQ(table->moves, row.moves);
            EXPECT_EQ(lost.count(), row.lost);
            table->undo();
            driver->settle();
            EXPECT_EQ(rows(), laid) << "one undo takes back the redeal and what it sent home";
            EXPECT_EQ(pileText(QStringLiteral("foundation0")), QStringLiteral("AH"));
        }
    }
}

// With animations a redeal gathers the piles card by card and deals them out
// once the last card is at rest on the stock. A stock tap while it runs, right
// after the redeal's own tap or on the stock's top card before the new deal
// has begun, changes nothing.
// A second tap while the redeal gathers or deals out waits for the redeal to be
// whole, then acts as it would after it; each is its own step.
TEST_F(CruelGamesTest, StockTapsDuringARedealComeAfterIt)
{
    const std::vector<std::pair<const char *, std::function<void()>>> positions = {
        {"a few cards left",
         [this] {
             deal(QStringLiteral("cruel"));
             lay({{"H", 10}, {"D", 10}, {"C", 10}, {"S", 12}},
                 {{"slots0.0", "JH QH"}, {"slots0.3", "KH"}, {"slots1.1", "JD QD KD"}, {"slots1.5", "JC QC KC KS"}});
         }},
        {"49 cards on the piles",
         [this] {
             deal(QStringLiteral("cruel"), DeckOrder::dealing(DeckOrder::with(ACES, {{7, "2S"}})));
             play({{"AS", "slots0.0", MOVES}});
         }},
    };
    for (const auto &[name, layOut] : positions) {
        SCOPED_TRACE(name);
        layOut();
        const QString laid = driver->piles();
        const QStringList withoutAnimations = redealTappedTwice(nullptr);
        EXPECT_EQ(withoutAnimations.value(2), laid) << "two undos take back the second tap and the redeal";
        for (const RedealTap &tap : redealTaps()) {
            SCOPED_TRACE(tap.name);
            layOut();
            EXPECT_EQ(redealTappedTwice(&tap), withoutAnimations);
        }
    }
}

} // namespace
