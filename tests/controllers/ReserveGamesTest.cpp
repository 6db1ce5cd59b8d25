/*
 * Plays single-deck solitaire tables whose reserve lies open, one card to a pile, and checks both
 * the rules and the layout. Tests fix chosen cards by deal index, play moves through the fixture
 * and then compare pile texts, positions or stacking order. The fixture class turns the reserve
 * into a string of places and builds the string expected of a full fan, so one comparison covers
 * position and overlap together. Undo is tested with animations off and on, since a returning card
 * must also regain its layer.
 */
#include "support/BuilderRulesFixture.h"
#include "support/DeckOrder.h"

#include "cardLibrary/Card.h"
#include "controllers/ControllerFactory.h"

namespace {

// Flower Garden, Brigade and Stonewall with their fanned reserve; King Albert,
// Raglan and Somerset with their staircase and reserve row.
class ReserveGamesTest : public BuilderRulesFixture
{
protected:
    // The reserve's cards from the first pile down, as "x,y" of each and whether each lies over the one before.
    QString reserveFan() const
    {
        const Line *reserve = driver->temporaryLine(0);
        QStringList places;
        const Card *before = nullptr;
        for (int pile = 0; pile < reserve->numberOfPlaceholders; ++pile) {
            // An emptied pile is written as "-" and leaves the previous card unchanged, so the
            // next card is compared with the nearest one still lying above it.
            const Card *card = reserve->getPlaceholder(pile).tailItem();
            if (!card) {
                places << QStringLiteral("-");
                continue;
            }
            // The first card has nothing to cover and counts as over. A wrong layer adds " under",
            // which fanFrom never writes, so the comparison fails even when the coordinates are
            // right.
            const bool over = !before || card->zValue() > before->zValue();
            places << QStringLiteral("%1,%2%3").arg(card->x()).arg(card->y()).arg(over ? "" : " under");
            before = card;
        }
        return places.join(QLatin1Char(' '));
    }
    static QString fanFrom(qreal x, int cards)
    {
        // Piles start at 73 and step down by 21, so pile 5 stands at 73 + 105 = 178.
        QStringList places;
        for (int pile = 0; pile < cards; ++pile)
            places << QStringLiteral("%1,%2").arg(x).arg(73 + 21 * pile);
        return places.join(QLatin1Char(' '));
    }
};

TEST_F(ReserveGamesTest, TheReserveIsFannedDownwardsEachCardOverTheOneAbove)
{
    deal(QStringLiteral("flowerGarden"));
    EXPECT_EQ(reserveFan(), fanFrom(136, 16));
    CardEngine *table = deal(QStringLiteral("brigade"));
    EXPECT_EQ(reserveFan(), fanFrom(96, 13));
    // Brigade deals the four aces straight to the foundations, which gives the score of 4; the
    // next check reads two of them.
    EXPECT_EQ(table->score, 4);
    EXPECT_EQ(pileText(QStringLiteral("foundation0")) + pileText(QStringLiteral("foundation3")), QStringLiteral("AHAS"));
    deal(QStringLiteral("stonewall"));
    EXPECT_EQ(reserveFan(), fanFrom(136, 16));
}

// Flower Garden deals round six columns: index i to column i mod 6, the tops
// 30 to 35, then the reserve piles 0 to 15 from index 36.
TEST_F(ReserveGamesTest, AnyReserveCardPlaysAndTheOthersKeepTheirPlacesAndOrder)
{
    // Index 41 is reserve pile 5 and index 44 is pile 8, both in the middle of the fan and partly
    // covered. 9C tops column 0.
    CardEngine *table = deal(QStringLiteral("flowerGarden"), DeckOrder::dealing({{30, "9C"}, {41, "8D"}, {44, "AH"}}));
    play({{"8D", "columns.0", MOVES}, {"AH", "foundation0", MOVES}, {"9C", "slots0.3", REFUSED}});
    QString expected = fanFrom(136, 16);
    QStringList places = expected.split(' ');
    // Only the two played piles become gaps; the rest neither close up nor change their layer.
    places[5] = places[8] = QStringLiteral("-");
    EXPECT_EQ(reserveFan(), places.join(' '));
    // One undo for AH and one for 8D; the refused move left nothing to take back.
    table->undo();
    table->undo();
    EXPECT_EQ(reserveFan(), expected) << "undone without animations, each card lies over the one above it again";
}

TEST_F(ReserveGamesTest, AReserveCardUndoneWithAnimationsLandsBackInItsOrder)
{
    for (const char *code : {"flowerGarden", "stonewall"}) {
        SCOPED_TRACE(code);
        // Built by hand so that the card order and the animations are set before adopt() takes the
        // table over. release() gives up ownership at that point.
        std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(QString::fromLatin1(code));
        made->allCardsRandom = DeckOrder::dealing({{30, "9C"}, {41, "8D"}});
        made->showAnimations = true;
        adopt(made.release());
        driver->settle();
        play({{"8D", "columns.0", MOVES}});
        engine->undo();
        // Positions and layers are compared only after the animated return has settled. 8D has to
        // end over pile 4 and under pile 6.
        driver->settle();
        EXPECT_EQ(reserveFan(), fanFrom(136, 16));
    }
}

TEST_F(ReserveGamesTest, RunsMoveAsTheirRulesSay)
{
    // In the first case 8D lies on 9C, so moving 9C would take a run of two, which is refused
    // while no column is empty. In the second the run 9C 8D 7S goes onto TH as a whole.
    playCases({
        {"flower garden with no empty column: single cards only", "flowerGarden",
         {{30, "9C"}, {31, "8D"}, {32, "TH"}},
         {{"8D", "columns.0", MOVES}, {"9C", "columns.2", REFUSED}, {"8D", "columns.2", REFUSED}}},
        {"stonewall: a run of any length in alternating colours moves", "stonewall",
         {{30, "9C"}, {31, "8D"}, {32, "7S"}, {33, "TH"}},
         {{"8D", "columns.0", MOVES}, {"7S", "columns.0", MOVES}, {"9C", "columns.3", MOVES}}},
        {"a card dropped onto the reserve goes back", "stonewall", {{30, "9C"}}, {{"9C", "slots0.15", REFUSED}}},
    });
}

TEST_F(ReserveGamesTest, StonewallsColumnsAlternateFaceDownAndFaceUpAndTurnUpWhatTheyUncover)
{
    // Indices 24 and 30 both fall in column 0, so 5D lies directly beneath 9C.
    CardEngine *table = deal(QStringLiteral("stonewall"), DeckOrder::dealing({{30, "9C"}, {24, "5D"}, {31, "TH"}}));
    for (int column = 0; column < 6; ++column) {
        QString faces;
        // Walks from the bottom card to the top one, so the last letter stands for the playable
        // card, which is face up.
        for (auto node = driver->columns()->getPlaceholder(column).head(); node; node = node->next())
            faces += node->item->showingBack() ? 'd' : 'u';
        EXPECT_EQ(faces, QStringLiteral("dududu")) << "column " << column;
    }
    play({{"9C", "columns.1", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).right(2), QStringLiteral("5D"));
    // The undo also turns 5D face down again, as the "#" before its name shows.
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("columns.0")).right(6), QStringLiteral("#5D 9C"));
}

// King Albert's staircase: the top of column c is index 44, 43, 41, 38, 34, 29, 23, 16, 8 for c = 0 to 8; the
// reserve piles 0 to 6 get indices 45 to 51.
TEST_F(ReserveGamesTest, KingAlbertsColumnsMoveSingleCardsWithoutAnEmptyColumnAndTheReserveOnlyGives)
{
    // In the first case seven foundation moves empty the whole reserve, yet 9H with 8S on it still
    // may not move onto TS. In the second, 9H is the only card of column 8, so its move opens the
    // column for KD. That in turn empties reserve pile 0, which still refuses 8C.
    playCases({
        {"emptied reserve piles do not count as free places", "kingAlbert",
         {{8, "9H"}, {16, "8S"}, {23, "TS"}, {45, "AH"}, {46, "AD"}, {47, "AC"}, {48, "AS"}, {49, "2H"}, {50, "2D"},
          {51, "2C"}},
         join({eachOnto(QStringLiteral("AH 2H"), QStringLiteral("foundation0")),
               eachOnto(QStringLiteral("AD 2D"), QStringLiteral("foundation1")),
               eachOnto(QStringLiteral("AC 2C"), QStringLiteral("foundation2")),
               {{"AS", "foundation3", MOVES}, {"8S", "columns.8", MOVES}, {"9H", "columns.6", REFUSED}}})},
        {"a reserve card goes onto a column card, into an empty column or home; nothing goes into the reserve",
         "kingAlbert",
         {{8, "9H"}, {23, "TS"}, {29, "9D"}, {45, "KD"}, {46, "8C"}, {47, "AS"}},
         {{"8C", "columns.5", MOVES}, {"9H", "columns.6", MOVES}, {"KD", "columns.8", MOVES},
          {"AS", "foundation3", MOVES}, {"8C", "slots0.0", REFUSED}}},
    });
}

TEST_F(ReserveGamesTest, TheStaircaseTablesStandWhereTheirRulesPutThem)
{
    deal(QStringLiteral("kingAlbert"));
    EXPECT_EQ(driver->temporaryLine(0)->pileOrigin(0), QPointF(151, 73));
    EXPECT_EQ(driver->foundation(3)->pileOrigin(0), QPointF(829, 436));
    deal(QStringLiteral("raglan"));
    EXPECT_EQ(driver->temporaryLine(0)->pileOrigin(0), QPointF(191, 73));
    // Raglan begins with a score of 4 before any move is played.
    EXPECT_EQ(engine->score, 4);
    deal(QStringLiteral("somerset"));
    // Somerset has its foundations in the top row at 73 and its columns below at 193, while King
    // Albert's foundations stand low on the table at 436.
    EXPECT_EQ(driver->foundation(3)->pileOrigin(0), QPointF(571, 73));
    EXPECT_EQ(driver->columns()->pileOrigin(0), QPointF(85, 193));
}

} // namespace
