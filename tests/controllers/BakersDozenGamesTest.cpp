#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "controllers/ControllerFactory.h"

#include <QGraphicsScene>

namespace {

class BakersDozenGamesTest : public RulesFixture
{
protected:
    void TearDown() override
    {
        if (engine && engine->scene())
            engine->scene()->removeItem(engine.get());
        RulesFixture::TearDown();
    }

    CardEngine *dealWithAnimations(const QString &code, const std::optional<QList<CardRecord>> &order, bool animations)
    {
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(code);
        made->allCardsRandom = order;
        made->showAnimations = animations;
        CardEngine *table = made.release();
        adopt(table);
        driver->settle();
        return table;
    }

    // Empty when every card of the rows rests where its pile's fan puts it.
    QString misplacedCards() const
    {
        QStringList misplaced;
        for (int row = 0; row < 2; ++row) {
            const Line *line = driver->temporaryLine(row);
            for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
                const std::vector<Card *> cards = line->getPlaceholder(pile).toVector();
                for (size_t place = 0; place < cards.size(); ++place) {
                    const QPointF wanted = line->pileOrigin(pile) + QPointF(0, place * line->cardOverlapAmount);
                    if (cards[place]->pos() != wanted)
                        misplaced << QStringLiteral("slots%1.%2 card %3").arg(row).arg(pile).arg(place);
                }
            }
        }
        return misplaced.join(QStringLiteral(", "));
    }

    QGraphicsScene scene;
};

// Deal indices: Baker's Dozen and its variants deal round thirteen piles, row 0
// from the left and then row 1, so index i lies on pile i mod 13 (piles 7 to
// 12 being row 1's piles 0 to 5) and pile p holds p, p + 13, p + 26 and p + 39
// (its top card). Good Measure's first two aces are named at indices 0 and 1;
// the other cards go round ten piles from index 2 on, five a row. Martha's
// aces are named at 0 to 3; index i from 4 on goes to pile (i - 4) mod 12, six
// a row, so pile p holds 4 + p and 28 + p face down, 16 + p and 40 + p face up.

struct KingsCase
{
    const char *code;
    std::map<int, QString> dealt;
    const char *pile;
    const char *after;
};

TEST_F(BakersDozenGamesTest, KingsGoBeneathTheOtherCardsOfTheirPilesOnceTheDealIsDone)
{
    const std::map<int, QString> fiveKingNineKing = {{0, "5H"}, {13, "KD"}, {26, "9H"}, {39, "KS"}};
    const std::vector<KingsCase> cases = {
        {"bakersDozen", fiveKingNineKing, "slots0.0", "KS KD 5H 9H"},
        {"bakersDozen", {{8, "KH"}, {21, "KD"}, {34, "KC"}, {47, "KS"}}, "slots1.1", "KH KD KC KS"},
        {"goodMeasure", {{0, "AH"}, {1, "AS"}, {2, "5H"}, {12, "KD"}, {22, "9H"}, {32, "KS"}, {42, "7C"}}, "slots0.0",
         "KS KD 5H 9H 7C"},
        {"castlesInSpain", fiveKingNineKing, "slots0.0", "5H KD 9H KS"},
        {"spanishPatience", fiveKingNineKing, "slots0.0", "5H KD 9H KS"},
    };
    for (const bool animations : {false, true}) {
        for (const KingsCase &row : cases) {
            SCOPED_TRACE(row.code + std::string(animations ? " with animations" : ""));
            dealWithAnimations(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt), animations);
            EXPECT_EQ(pileText(QString::fromLatin1(row.pile)), QString::fromLatin1(row.after));
            EXPECT_EQ(misplacedCards(), QString());
            EXPECT_EQ(driver->invariantViolations(), QString());
        }
    }
}

TEST_F(BakersDozenGamesTest, AfterAShuffledDealNoKingLiesAboveAnotherCard)
{
    random.reset(); // the old source, going, would put the platform's back
    random = std::make_unique<ScriptedRandom>(std::vector<double>{0.37, 0.81, 0.12, 0.64, 0.5});
    for (const char *code : {"bakersDozen", "goodMeasure"}) {
        SCOPED_TRACE(code);
        dealWithAnimations(QString::fromLatin1(code), std::nullopt, true);
        for (int row = 0; row < 2; ++row) {
            const Line *line = driver->temporaryLine(row);
            for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
                bool otherBelow = false;
                for (const Card *card : line->getPlaceholder(pile).toVector()) {
                    EXPECT_FALSE(card->number == 13 && otherBelow) << pileText(QStringLiteral("slots%1.%2").arg(row).arg(pile)).toStdString();
                    otherBelow = otherBelow || card->number != 13;
                }
            }
        }
        EXPECT_EQ(misplacedCards(), QString());
    }
}

// Pile 12 (row 1, pile 5) holds the hearts from the ace (on top) to the 4, pile
// 6 (row 0's last) the diamonds, and both empty onto the foundations. Pile 5
// ends in a run of three under which pile 4's 9 of hearts stands.
const std::map<int, QString> TWO_SPACES = {{12, "4H"}, {25, "3H"}, {38, "2H"}, {51, "AH"}, {6, "4D"}, {19, "3D"},
                                           {32, "2D"}, {45, "AD"}, {18, "8C"}, {31, "7D"}, {44, "6S"}, {43, "9H"}};
Steps runsAndSpaces()
{
    return join({eachOnto(QStringLiteral("AH 2H 3H 4H"), QStringLiteral("foundation0")),
                 {{"8C", "slots0.4", REFUSED}},
                 eachOnto(QStringLiteral("AD 2D 3D 4D"), QStringLiteral("foundation1")),
                 {{"8C", "slots0.6", REFUSED}, {"8C", "slots0.4", MOVES}, {"7D", "slots1.5", MOVES}}});
}

// Martha: pile 11 (row 1, pile 5) holds the hearts 2 to 5, pile 10 the
// diamonds, face down and up in turn, and both empty onto the foundations.
const std::map<int, QString> MARTHA = {{0, "AH"}, {1, "AD"}, {2, "AC"}, {3, "AS"}, {51, "2H"}, {39, "3H"},
                                       {27, "4H"}, {15, "5H"}, {50, "2D"}, {38, "3D"}, {26, "4D"}, {14, "5D"},
                                       {40, "7C"}, {41, "6D"}, {42, "9S"}};

const std::vector<MoveCase> MOVE_CASES = {
    {"baker's dozen: only top cards move, one at a time, onto any card one rank higher; a space takes nothing",
     "bakersDozen",
     {{28, "6D"}, {41, "5C"}, {42, "7S"}, {43, "6H"}, {12, "4H"}, {25, "3H"}, {38, "2H"}, {51, "AH"}},
     join({{{"6D", "slots0.3", REFUSED}, {"5C", "slots0.4", MOVES}, {"6D", "slots0.3", MOVES}},
           eachOnto(QStringLiteral("AH 2H 3H 4H"), QStringLiteral("foundation0")),
           {{"5C", "slots1.5", REFUSED}}})},
    {"castles in spain: runs move as far as the spaces of both rows allow", "castlesInSpain", TWO_SPACES,
     runsAndSpaces()},
    {"castles in spain: alternating colours", "castlesInSpain", {{41, "6D"}, {42, "7H"}, {43, "7C"}},
     {{"6D", "slots0.3", REFUSED}, {"6D", "slots0.4", MOVES}}},
    {"spanish patience: runs move as far as the spaces of both rows allow", "spanishPatience", TWO_SPACES,
     runsAndSpaces()},
    {"spanish patience: any colour", "spanishPatience", {{41, "6D"}, {42, "7H"}}, {{"6D", "slots0.3", MOVES}}},
    {"good measure: only top cards move, onto any card one rank higher", "goodMeasure",
     {{0, "AH"}, {1, "AS"}, {38, "6D"}, {48, "5C"}, {49, "7S"}, {50, "6H"}},
     {{"6D", "slots1.2", REFUSED}, {"5C", "slots1.3", MOVES}, {"6D", "slots1.2", MOVES}}},
    {"martha: a run enters an empty pile only while as many piles are empty as it has cards", "martha", MARTHA,
     join({{{"6D", "slots0.0", MOVES}},
            eachOnto(QStringLiteral("2H 3H 4H 5H"), QStringLiteral("foundation0")),
            {{"7C", "slots1.5", REFUSED}},
            eachOnto(QStringLiteral("2D 3D 4D 5D"), QStringLiteral("foundation1")),
            {{"7C", "slots1.5", MOVES}, {"9S", "slots1.4", MOVES}}})},
};

TEST_F(BakersDozenGamesTest, BuildAndMoveRules)
{
    playCases(MOVE_CASES);
}

TEST_F(BakersDozenGamesTest, GoodMeasureSendsTheFirstTwoAcesUpAndDealsTheOthers)
{
    deal(QStringLiteral("goodMeasure"), DeckOrder::dealing({{3, "AD"}, {10, "AC"}, {20, "AH"}, {30, "AS"}}));
    EXPECT_EQ(pileText(QStringLiteral("foundation1")), QStringLiteral("AD"));
    EXPECT_EQ(pileText(QStringLiteral("foundation2")), QStringLiteral("AC"));
    EXPECT_EQ(pileText(QStringLiteral("foundation0")), QString());
    EXPECT_EQ(pileText(QStringLiteral("foundation3")), QString());
    // Index 20 is the 19th card dealt to the piles, index 30 the 29th: both on pile 8.
    EXPECT_TRUE(pileText(QStringLiteral("slots1.3")).contains(QStringLiteral("AH")));
    EXPECT_TRUE(pileText(QStringLiteral("slots1.3")).contains(QStringLiteral("AS")));
}

struct ResizeCase
{
    const char *code;
    int stageHeight;
    int upperHeight;
    int lowerY;
    int lowerHeight;
};

TEST_F(BakersDozenGamesTest, TheTwoRowsShareTheTablesHeightAtEveryResize)
{
    const std::vector<ResizeCase> cases = {
        {"bakersDozen", 700, 303, 386, 271},  {"bakersDozen", 1000, 350, 433, 524},
        {"goodMeasure", 700, 303, 386, 271},  {"martha", 1000, 350, 433, 524},
        {"castlesInSpain", 600, 253, 336, 221},
    };
    for (const ResizeCase &row : cases) {
        SCOPED_TRACE(row.code + std::to_string(row.stageHeight));
        scene.setSceneRect(0, 0, 1000, 680);
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QString::fromLatin1(row.code));
        scene.addItem(made.get());
        CardEngine *table = made.release();
        adopt(table);
        scene.setSceneRect(0, 0, 1000, row.stageHeight);
        table->setSize(1000, row.stageHeight);
        driver->settle();
        const Line *upper = driver->temporaryLine(0);
        const Line *lower = driver->temporaryLine(1);
        EXPECT_EQ(upper->y(), 73);
        EXPECT_EQ(upper->placeholdersArea.height(), row.upperHeight);
        EXPECT_EQ(lower->y(), row.lowerY);
        EXPECT_EQ(lower->placeholdersArea.top(), row.lowerY);
        EXPECT_EQ(lower->placeholdersArea.height(), row.lowerHeight);
        EXPECT_EQ(misplacedCards(), QString()) << "the cards go with their row";
        EXPECT_EQ(driver->card(driver->temporaryLine(1), 0, 0)->y(), row.lowerY);
        scene.removeItem(table);
    }
}

TEST_F(BakersDozenGamesTest, TwoRowsOfPilesStandLeftOfTheFoundations)
{
    // On the default stage, 680 high: the lower row at 73 + 293 + 10, the hidden stock at the bottom.
    const std::vector<LayoutCase> cases = {
        {"bakersDozen", "stock 12,540 | slots0 151,73 232,73 313,73 394,73 475,73 556,73 637,73"
                        " | slots1 191,376 272,376 353,376 434,376 515,376 596,376"
                        " | foundations 748,73 748,194 748,315 748,436"},
        {"goodMeasure", "stock 12,540 | slots0 232,73 313,73 394,73 475,73 556,73"
                        " | slots1 232,376 313,376 394,376 475,376 556,376"
                        " | foundations 667,73 667,194 667,315 667,436"},
        {"martha", "stock 12,540 | slots0 191,73 272,73 353,73 434,73 515,73 596,73"
                   " | slots1 191,376 272,376 353,376 434,376 515,376 596,376"
                   " | foundations 748,73 748,194 748,315 748,436"},
    };
    checkLayouts(cases);
}

} // namespace
