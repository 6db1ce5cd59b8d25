#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"

#include <QSignalSpy>

namespace {

using Line = LineOfCardPlaceholders;

// A table whose outcome test fills an empty column 0 from the stock, as the
// reserve games fill their columns: the fill is part of the move that emptied it.
class FillingKlondike : public MiniKlondike
{
public:
    using MiniKlondike::MiniKlondike;

protected:
    bool checkIfWon() override
    {
        Card *top = turnoverPile->getPlaceholder(0).tailItem();
        if (top && columns->getPlaceholder(0).isEmpty()) {
            turnoverPile->removeCardFromCurrentPosition(top);
            moveCardToFrontOfView(top);
            columns->addCard(top, 0, true);
        }
        return CardEngine::checkIfWon();
    }
};

// A table whose rules can start a dealing-out of the stock to every column.
class RowKlondike : public MiniKlondike
{
public:
    using MiniKlondike::MiniKlondike;
    void dealRow() { addCardsFromTurnoverPileToEachColumn(); }
};

// Actions that come while cards still fly: each first brings the table to
// rest at once, then acts, so the table, its undo steps and its counters end
// as they would without animations.
class FastPlayTest : public EngineFixture
{
protected:
    template<typename T = MiniKlondike>
    T *deal(const std::map<int, QString> &cards, bool animations = true, bool automatic = false,
            MiniKlondike::Options options = {})
    {
        auto *made = new T(options);
        made->allCardsRandom = DeckOrder::dealing(cards, options.packs);
        made->moveCardsToFinalSlotsAutomatically = automatic;
        adopt(made);
        made->showAnimations = animations;
        return made;
    }
    QString pile(Line *line, int index = 0) { return CardNotation::pile(line, index); }
    Card *find(const QString &text, int skip = 0)
    {
        const auto written = CardNotation::parse(text);
        for (Card *card : driver->allCards()) {
            if (card->number == written.number && card->suit == written.suit && skip-- == 0)
                return card;
        }
        return nullptr;
    }
    // Moves a card to the top of a pile as the setting of a position, not as play.
    void place(Card *card, Line *line, int pileIndex)
    {
        card->placeholders->removeCards({card});
        if (card->showingBack())
            card->turnover();
        line->addCard(card, pileIndex, false, -1, true, false);
    }
};

TEST_F(FastPlayTest, AnUndoWhileTheCardsFlyTakesBackTheFillTheirLandingMakes)
{
    // Column 0 holds the ace of hearts alone; the finish sends it home and the fill takes the stock's top.
    CardEngine *t = deal<FillingKlondike>({{0, "AH"}});
    TableDriver &d = *driver;
    const QString dealt = d.piles();
    t->addAnyCardsPossibleToFinalSlots(true);
    d.advance(30);
    ASSERT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
    t->undo();
    EXPECT_EQ(d.piles(), dealt) << "the ace landed and the column was filled, then both were undone";
    d.settle();
    t->redo();
    d.settle();
    const QString redone = d.piles();
    EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH"));
    EXPECT_EQ(d.columns()->getPlaceholder(0).length(), 1) << "the fill is redone from its record, once";
    t->undo();
    d.settle();
    EXPECT_EQ(d.piles(), dealt) << "the fill's card goes back to the stock with its record";
    t->redo();
    d.settle();
    EXPECT_EQ(d.piles(), redone);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, TheFinishCommandDuringADealingOutComesAfterIt)
{
    // The row covers the ace of clubs atop column 5 and puts the ace of hearts atop column 0.
    RowKlondike *t = deal<RowKlondike>({}, true, false, {.stockDeal = QStringLiteral("columns")});
    TableDriver &d = *driver;
    ASSERT_EQ(CardNotation::write(d.card(d.columns(), 5)), QStringLiteral("AC"));
    place(find("AH"), d.stock(), 0);
    const QString dealt = d.piles();
    t->dealRow();
    d.advance(20);
    ASSERT_GT(d.stock()->getPlaceholder(0).length(), 17) << "the row is still being dealt";
    t->addAnyCardsPossibleToFinalSlots(true);
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 17) << "the whole row lies before the finish acts";
    EXPECT_EQ(pile(d.foundation(2)), QString()) << "the ace of clubs was covered first";
    EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH"));
    EXPECT_EQ(t->undoNumber, 1) << "the finish has a step of its own";
    t->undo();
    d.settle();
    EXPECT_EQ(pile(d.foundation(0)), QString());
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 17) << "one undo takes back the finish alone";
    t->undo();
    d.settle();
    EXPECT_EQ(d.piles(), dealt);
    EXPECT_EQ(d.invariantViolations(), QString());
}

// A pending two-click choice ends with every action that may move its cards.
struct DroppedChoice
{
    const char *name;
    std::function<void(MiniKlondike &, TableDriver &)> action;
};

class DroppedChoiceTest : public FastPlayTest, public ::testing::WithParamInterface<DroppedChoice>
{
};

TEST_P(DroppedChoiceTest, EndsThePendingChoiceAndItsGlow)
{
    auto *t = deal<MiniKlondike>({}, false);
    TableDriver &d = *driver;
    d.clickStock();
    d.clickStock();
    Card *chosen = d.card(d.waste());
    d.click(chosen);
    ASSERT_TRUE(d.selectionPending());
    GetParam().action(*t, d);
    EXPECT_FALSE(d.selectionPending());
    EXPECT_FALSE(chosen->highlightedAndSelected);
    const QString before = d.piles();
    d.click(d.card(d.columns(), 0));
    EXPECT_EQ(d.piles(), before) << "the next click chooses anew, it moves nothing";
    EXPECT_EQ(d.invariantViolations(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, DroppedChoiceTest,
    ::testing::Values(DroppedChoice{"Undo", [](MiniKlondike &t, TableDriver &) { t.undo(); }},
                      DroppedChoice{"UndoThenRedo",
                                    [](MiniKlondike &t, TableDriver &) {
                                        t.undo();
                                        t.redo();
                                    }},
                      DroppedChoice{"Finish", [](MiniKlondike &t, TableDriver &) { t.addAnyCardsPossibleToFinalSlots(true); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FastPlayTest, ATimedRunEndsAPendingChoice)
{
    RowKlondike *t = deal<RowKlondike>({}, true, false, {.stockDeal = QStringLiteral("columns")});
    TableDriver &d = *driver;
    Card *queen = d.card(d.columns(), 6);
    d.click(queen);
    ASSERT_TRUE(d.selectionPending());
    t->dealRow();
    EXPECT_FALSE(d.selectionPending());
    EXPECT_FALSE(queen->highlightedAndSelected);
    d.settle();
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, AChoiceMovedSinceMovesNowhereOnTheSecondClick)
{
    // The waste's jack is chosen; the rules then move it elsewhere behind the player's back.
    MiniKlondike *t = deal<MiniKlondike>({}, false);
    TableDriver &d = *driver;
    Card *queen = find("QC");
    place(queen, d.columns(), 1);
    d.clickStock();
    Card *jack = d.card(d.waste());
    ASSERT_EQ(CardNotation::write(jack), QStringLiteral("JD"));
    d.click(jack);
    place(jack, d.columns(), 3);
    const QString moved = d.piles();
    d.click(queen);
    EXPECT_EQ(d.piles(), moved) << "the jack no longer lies where it was chosen";
    EXPECT_EQ(t->moves, 1);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, AChoicePendingAtTheWinMovesNothingOffTheFinishedTable)
{
    MiniKlondike *t = deal<MiniKlondike>({}, false);
    TableDriver &d = *driver;
    for (Card *card : d.allCards()) {
        if (card->number != 13 || card->suit != Line::SPADE)
            place(card, d.foundation(static_cast<int>(QStringList{"Heart", "Diamond", "Club", "Spade"}.indexOf(card->suit))), 0);
    }
    // Sorted by rank on each foundation, the king of spades alone on column 0.
    for (int foundation = 0; foundation < 4; ++foundation) {
        std::vector<Card *> cards = d.foundation(foundation)->getPlaceholder(0).toVector();
        std::sort(cards.begin(), cards.end(), [](Card *a, Card *b) { return a->number < b->number; });
        for (Card *card : cards)
            place(card, d.foundation(foundation), 0);
    }
    Card *king = find("KS");
    d.click(king);
    ASSERT_TRUE(d.selectionPending());
    QSignalSpy won(t, &CardEngine::gameWon);
    t->addAnyCardsPossibleToFinalSlots(true);
    ASSERT_EQ(won.count(), 1);
    d.clickSlot(d.columns(), 1);
    EXPECT_EQ(pile(d.foundation(3)).right(2), QStringLiteral("KS")) << "the king stays on its foundation";
    EXPECT_EQ(pile(d.columns(), 1), QString());
}

TEST_F(FastPlayTest, APressOnTheEdgeOfAnOccupiedSlotTestsThePileItself)
{
    // Two packs: the second ace of hearts must not go onto "AH 2H" as if the pile were empty.
    deal<MiniKlondike>({}, false, false, {.packs = 2});
    TableDriver &d = *driver;
    place(find("AH"), d.foundation(0), 0);
    place(find("2H"), d.foundation(0), 0);
    Card *secondAce = find("AH", 1);
    place(secondAce, d.columns(), 2);
    Card *three = find("3H");
    place(three, d.columns(), 3);
    d.click(secondAce);
    d.clickSlot(d.foundation(0));
    EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH 2H")) << "the pile's top card decides, not an empty pile's rule";
    d.click(three);
    d.clickSlot(d.foundation(0));
    EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH 2H 3H")) << "a card the top takes goes on it";
    d.click(d.card(d.columns(), 4));
    d.clickSlot(d.columns(), 4);
    EXPECT_FALSE(d.selectionPending());
    EXPECT_EQ(driver->engine().moves, 1) << "a press on its own pile's slot moves nothing";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, AnUndoneTurnOverLeavesTheCardFreeToGoHomeNextTime)
{
    // Column 1: the ace of hearts face down under the queen of diamonds; column 0: the king of spades.
    MiniKlondike *t = deal<MiniKlondike>({{1, "AH"}, {7, "QD"}}, true, true);
    TableDriver &d = *driver;
    d.settle();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(d.drag(find("QD"), d.columns(), 0));
        d.settle();
        EXPECT_EQ(pile(d.foundation(0)), QStringLiteral("AH")) << "the ace turned up goes home when its flip ends";
        t->undo();
        d.settle();
        EXPECT_EQ(pile(d.columns(), 1), QStringLiteral("#AH QD"));
    }
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, APressAnywhereOnTheStockIsATapOnItsTopCard)
{
    MiniKlondike *t = deal<MiniKlondike>({}, false);
    TableDriver &d = *driver;
    const QString top = CardNotation::write(d.card(d.stock())).remove(QLatin1Char('#'));
    d.clickSlot(d.stock()); // the slot's edge shows past the stacked cards
    EXPECT_EQ(pile(d.waste()), top) << "the slot under the stock's cards deals as its top card does";
    const QString next = CardNotation::write(d.card(d.stock())).remove(QLatin1Char('#'));
    d.click(d.card(d.stock(), 0, 0));
    EXPECT_EQ(pile(d.waste()), top + QLatin1Char(' ') + next) << "so does a card under the top one";
    EXPECT_EQ(t->moves, 2);
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(FastPlayTest, ACardPressedInFlightIsHeldWhereItWasPressed)
{
    MiniKlondike *t = deal<MiniKlondike>({});
    TableDriver &d = *driver;
    d.settle();
    d.clickStock();
    d.advance(20);
    Card *flying = d.card(d.waste());
    ASSERT_TRUE(flying->moving());
    const QPointF grip(20, 30);
    const QPointF pressed = flying->mapToScene(grip);
    t->onCardMouseDown(PointerEvent{flying, pressed, false});
    EXPECT_FALSE(flying->moving()) << "it landed first";
    t->onPointerMove(PointerEvent{nullptr, pressed + QPointF(40, 200), false});
    d.advance(10);
    EXPECT_EQ(flying->mapToScene(grip), pressed + QPointF(40, 200)) << "the card follows the pointer from the same point";
    d.release(flying);
    d.settle();
    EXPECT_EQ(d.invariantViolations(), QString());
}

} // namespace

namespace {

// A short flight ends a step sooner than a long one; the landings still start
// their passes in the order the cards set off, as they do without animations.
TEST_F(FastPlayTest, ALandingThatComesEarlyWaitsForTheCardsSentBeforeIt)
{
    MiniKlondike *t = deal({});
    TableDriver &d = *driver;
    t->cardMoveSpeed = 17;
    place(find("2C"), d.columns(), 5);
    place(find("AC"), d.columns(), 5);
    place(find("AD"), d.columns(), 4);
    Card *first = find("AD");
    Card *second = find("AC");
    t->addAnyCardsPossibleToFinalSlots(true);
    ASSERT_TRUE(first->moving() && second->moving()) << "the finish sends both aces at once";
    int waited = 0;
    while (second->moving() && waited < 1000) {
        d.advance(10);
        waited += 10;
    }
    ASSERT_TRUE(first->moving()) << "the ace sent second lands first";
    EXPECT_EQ(CardNotation::write(d.card(d.columns(), 5)), QStringLiteral("2C"))
        << "its landing waits for the first ace's";
    d.settle();
    EXPECT_EQ(pile(d.foundation(1)), QStringLiteral("AD"));
    EXPECT_EQ(pile(d.foundation(2)), QStringLiteral("AC 2C"));
    EXPECT_EQ(t->undoNumber, 0) << "the finish is one step";
    EXPECT_EQ(d.invariantViolations(), QString());
}

} // namespace
