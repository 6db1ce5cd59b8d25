#include "support/CardNotation.h"
#include "support/EngineFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>

namespace {

using Line = LineOfCardPlaceholders;

// Opens the table's protected parts that the tests poke at.
class ProbeKlondike : public MiniKlondike
{
public:
    using MiniKlondike::MiniKlondike;
    using CardEngine::addSpecialUndoCard;
    using CardEngine::addUndoCardTurnoverPile;
    using CardEngine::clearUndoArray;
    using CardEngine::numberOfRedeals;
    using CardEngine::suits;

    int winTests = 0;
    bool orderMadeNow = false;
    std::function<void()> beforeWinTest;

protected:
    bool checkIfWon() override
    {
        ++winTests;
        if (beforeWinTest)
            beforeWinTest();
        return CardEngine::checkIfWon();
    }
    void doAnythingBeforeCreatingCards(bool madeNow) override { orderMadeNow = madeNow; }
};

class CardEngineTest : public EngineFixture
{
protected:
    ProbeKlondike *table(MiniKlondike::Options options = {})
    {
        return start<ProbeKlondike>(options);
    }
    QString pile(Line *line, int index = 0) { return CardNotation::pile(line, index); }
    // Every card onto its foundation, but the king of spades, which tops column 0.
    void almostWin()
    {
        TableDriver &d = *driver;
        Card *kingOfSpades = nullptr;
        for (Card *card : d.allCards()) {
            card->placeholders->removeCards({card});
            if (card->showingBack())
                card->turnover();
        }
        std::vector<Card *> cards = d.allCards();
        std::sort(cards.begin(), cards.end(), [](Card *a, Card *b) { return a->number < b->number; });
        for (Card *card : cards) {
            if (card->number == 13 && card->suit == Line::SPADE) {
                kingOfSpades = card;
                continue;
            }
            const int index = static_cast<int>(QStringList{"Heart", "Diamond", "Club", "Spade"}.indexOf(card->suit));
            d.foundation(index)->addCard(card, 0, false, -1, true, false);
        }
        d.columns()->addCard(kingOfSpades, 0, false, -1, true, false);
    }
};

TEST_F(CardEngineTest, SetupAndTheTriangleDeal)
{
    auto *t = new ProbeKlondike();
    QSignalSpy dealt(t, &CardEngine::cardsDealt);
    adopt(t);
    TableDriver &d = *driver;
    EXPECT_TRUE(t->orderMadeNow);
    ASSERT_EQ(t->allCardsRandom->size(), 52);
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(d.columns()->getPlaceholder(column).length(), column + 1);
        EXPECT_FALSE(d.card(d.columns(), column)->showingBack());
        if (column > 0) {
            EXPECT_TRUE(d.card(d.columns(), column, 0)->showingBack());
        }
    }
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS")) << "the last entry of the order is dealt first";
    EXPECT_EQ(pile(d.columns(), 6), QStringLiteral("#7S #AS #9C #5C #2C #KD QD"));
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 24);
    EXPECT_EQ(CardNotation::write(d.card(d.stock())), QStringLiteral("#JD"));
    EXPECT_EQ(t->moves, 0);
    EXPECT_TRUE(t->undoArray.isEmpty());
    EXPECT_TRUE(t->allowInteraction());
    EXPECT_EQ(dealt.count(), 1);
    EXPECT_EQ(SoundPlayer::instance().played(), QStringList{"CardMoveSound"}) << "one sound closes a silent deal";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, PacksAndARestartWithTheKeptOrder)
{
    ProbeKlondike *two = table({.packs = 2, .dealEverything = true, .columns = 8});
    EXPECT_EQ(two->suits.size(), 8);
    EXPECT_EQ(two->allCardsRandom->size(), 104);
    EXPECT_EQ(driver->columns()->getPlaceholder(0).length(), 13);

    ProbeKlondike *first = table({.dealEverything = true, .columns = 8});
    EXPECT_EQ(driver->columns()->getPlaceholder(3).length(), 7);
    EXPECT_EQ(driver->columns()->getPlaceholder(4).length(), 6);
    const auto order = first->allCardsRandom;
    const QString dealtTable = driver->piles();

    random = std::make_unique<ScriptedRandom>(std::vector<double>{0.99});
    auto *restart = new ProbeKlondike(MiniKlondike::Options{.dealEverything = true, .columns = 8});
    restart->allCardsRandom = order;
    adopt(restart);
    EXPECT_FALSE(restart->orderMadeNow);
    EXPECT_EQ(random->draws(), 0) << "a restart shuffles nothing";
    EXPECT_EQ(driver->piles(), dealtTable);
}

TEST_F(CardEngineTest, AnimatedDealRunsOnTheClockAndAPauseDoesNotStopIt)
{
    auto *t = new ProbeKlondike();
    t->showAnimations = true;
    adopt(t);
    EXPECT_FALSE(t->allowInteraction());
    t->pause();
    driver->advance(100);
    EXPECT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
    driver->settle();
    EXPECT_TRUE(t->allowInteraction()) << "the deal's end opens the gate";
    EXPECT_EQ(pile(driver->columns(), 6), QStringLiteral("#7S #AS #9C #5C #2C #KD QD"));
    EXPECT_EQ(driver->invariantViolations(), QString());
}

TEST_F(CardEngineTest, DroppingTheTableMidDealStopsEverything)
{
    auto *t = new ProbeKlondike();
    t->showAnimations = true;
    QSignalSpy dealt(t, &CardEngine::cardsDealt);
    adopt(t);
    driver->advance(55);
    ASSERT_GT(Card::NUMBER_OF_CARDS_MOVING(), 0);
    t->clearStage();
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_FALSE(TimerService::instance().hasPendingTimers());
    driver->advance(1000);
    EXPECT_EQ(dealt.count(), 0);
    EXPECT_TRUE(t->undoArray.isEmpty());
}

TEST_F(CardEngineTest, StockDealsToTheWasteFannedAndUndoesAsOneStep)
{
    ProbeKlondike *t = table({.cardsToDeal = 3});
    TableDriver &d = *driver;
    d.clickStock();
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD TD 9D"));
    EXPECT_EQ(t->moves, 1);
    const QPointF rest = d.card(d.waste(), 0, 0)->pos();
    EXPECT_EQ(d.card(d.waste(), 0, 1)->pos(), rest + QPointF(15, 0));
    EXPECT_EQ(d.card(d.waste(), 0, 2)->pos(), rest + QPointF(30, 0));
    const QString afterFirst = d.piles();
    d.clickStock();
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD TD 9D 8D 7D 6D"));
    EXPECT_EQ(d.card(d.waste(), 0, 2)->pos(), d.card(d.waste(), 0, 0)->pos()) << "the old fan is closed";

    t->undo();
    EXPECT_EQ(d.piles(), afterFirst);
    EXPECT_EQ(d.card(d.waste(), 0, 2)->pos(), rest + QPointF(30, 0)) << "the old top cards fan again";
    EXPECT_EQ(CardNotation::write(d.card(d.stock())), QStringLiteral("#8D"));
    t->redo();
    EXPECT_EQ(pile(d.waste()), QStringLiteral("JD TD 9D 8D 7D 6D"));
    EXPECT_EQ(d.card(d.waste(), 0, 5)->pos(), d.card(d.waste(), 0, 3)->pos() + QPointF(30, 0));
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, AShortStockDealsWhatIsLeft)
{
    table({.cardsToDeal = 11});
    TableDriver &d = *driver;
    d.clickStock();
    d.clickStock();
    d.clickStock();
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 0);
    EXPECT_EQ(d.waste()->getPlaceholder(0).length(), 24);
    EXPECT_EQ(d.card(d.waste())->pos(), d.card(d.waste(), 0, 22)->pos() + QPointF(15, 0));
}

TEST_F(CardEngineTest, ColumnsStockDealGivesOneCardToEachColumnAndStopsWhenEmpty)
{
    ProbeKlondike *t = table({.stockDeal = QStringLiteral("columns")});
    TableDriver &d = *driver;
    for (int click = 0; click < 3; ++click)
        d.clickStock();
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 3);
    EXPECT_EQ(d.columns()->getPlaceholder(0).length(), 4);
    d.clickStock();
    EXPECT_EQ(d.columns()->getPlaceholder(0).length(), 5);
    EXPECT_EQ(d.columns()->getPlaceholder(2).length(), 7);
    EXPECT_EQ(d.columns()->getPlaceholder(3).length(), 7);
    EXPECT_FALSE(d.card(d.columns(), 2)->showingBack());
    EXPECT_EQ(t->moves, 4);
    t->undo();
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 3);
    EXPECT_TRUE(d.card(d.stock())->showingBack());
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, RedealsAreCountedShownAndUndone)
{
    ProbeKlondike *t = table({.cardsToDeal = 24, .redeals = 2});
    TableDriver &d = *driver;
    TextField *info = d.stock()->placeholdersDisplay.at(0)->infoText();
    EXPECT_EQ(info->text(), QStringLiteral("Redeals: 2"));
    d.clickStock();
    ASSERT_TRUE(d.stock()->getPlaceholder(0).isEmpty());
    const QString wasteOrder = pile(d.waste());
    d.clickStock();
    EXPECT_EQ(t->numberOfRedeals, 1);
    EXPECT_EQ(info->text(), QStringLiteral("Redeals: 1"));
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 24);
    EXPECT_EQ(t->moves, 2);
    d.clickStock();
    EXPECT_EQ(pile(d.waste()), wasteOrder) << "the next pass deals in the order of the last";
    t->undo();
    t->undo();
    EXPECT_EQ(t->numberOfRedeals, 0);
    EXPECT_EQ(info->text(), QStringLiteral("Redeals: 2"));
    t->redo();
    t->redo();
    d.clickStock();
    d.clickStock();
    EXPECT_EQ(info->text(), QString());
    d.clickStock();
    const int moves = t->moves;
    d.clickStock();
    EXPECT_EQ(t->numberOfRedeals, 2);
    EXPECT_EQ(t->moves, moves) << "the third redeal is refused and counts nothing";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, NoRedealsMeansTheEmptyStockNeverGlows)
{
    ProbeKlondike *t = table({.cardsToDeal = 24, .redeals = 0});
    TableDriver &d = *driver;
    d.clickStock();
    const int moves = t->moves;
    d.clickStock();
    EXPECT_FALSE(d.stock()->placeholdersDisplay.at(0)->highlighted);
    EXPECT_EQ(t->moves, moves);
    EXPECT_TRUE(d.stock()->getPlaceholder(0).isEmpty());
}

TEST_F(CardEngineTest, UndoAndRedoRoundTripsAndCountTheirMoves)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    const QString dealtTable = d.piles();
    ASSERT_TRUE(d.drag(d.card(d.columns(), 5), d.foundation(2), 0)) << "the ace of clubs goes up";
    EXPECT_EQ(pile(d.columns(), 5), QStringLiteral("#8S #2S #TC #6C 3C")) << "the card under it turns up";
    ASSERT_EQ(t->undoArray.length(), 1);
    EXPECT_EQ(t->undoArray.at(0).size(), 2u) << "the move and the turn-over";
    const QString afterMove = d.piles();
    EXPECT_EQ(t->moves, 1);

    QList<int> undoNumberAtMovesChanged;
    QStringList columnAtMovesChanged;
    QObject::connect(t, &CardEngine::movesChanged, [&] {
        undoNumberAtMovesChanged << t->undoNumber;
        columnAtMovesChanged << pile(d.columns(), 5);
    });
    t->undo();
    EXPECT_EQ(d.piles(), dealtTable);
    EXPECT_EQ(t->moves, 1) << "undoing the first step counts nothing";
    EXPECT_EQ(t->undoNumber, -1);
    t->redo();
    EXPECT_EQ(d.piles(), afterMove);
    EXPECT_EQ(t->moves, 2);
    EXPECT_EQ(undoNumberAtMovesChanged, QList<int>{0}) << "redo raises undoNumber before it tells";

    d.clickStock();
    undoNumberAtMovesChanged.clear();
    columnAtMovesChanged.clear();
    t->undo();
    EXPECT_EQ(undoNumberAtMovesChanged, QList<int>{1}) << "undo tells before undoNumber goes down";
    EXPECT_EQ(t->undoNumber, 0);
    EXPECT_EQ(d.piles(), afterMove);

    d.clickStock();
    EXPECT_EQ(t->undoArray.length(), 2) << "a new action after an undo drops the redo tail";
    const QString now = d.piles();
    t->redo();
    EXPECT_EQ(d.piles(), now);
    EXPECT_EQ(d.invariantViolations(), QString());
}

// A timed deal writes its step tick by tick: undo and redo wait until it is whole.
TEST_F(CardEngineTest, AnUndoWhileARowIsDealtEndsTheDealFirst)
{
    ProbeKlondike *t = table({.stockDeal = QStringLiteral("columns")});
    TableDriver &d = *driver;
    const QString dealtTable = d.piles();
    t->showAnimations = true;
    d.clickStock();
    d.advance(25);
    ASSERT_GT(d.stock()->getPlaceholder(0).length(), 17) << "the row is still being dealt";
    t->undo();
    EXPECT_EQ(d.piles(), dealtTable) << "the rest of the row is dealt at once, then the whole row undone";
    EXPECT_EQ(t->undoNumber, -1);
    d.settle();
    EXPECT_EQ(d.piles(), dealtTable);
    t->redo();
    EXPECT_EQ(d.stock()->getPlaceholder(0).length(), 17) << "redone whole";
    t->undo();
    d.settle();
    EXPECT_EQ(d.piles(), dealtTable) << "a redo is replayed at once, so an undo may follow it at once";
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, RecordsGoOnlyIntoTheStepBeingMade)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    t->addSpecialUndoCard();
    t->addUndoCardTurnoverPile();
    EXPECT_TRUE(t->undoArray.isEmpty()) << "no step open: nothing is written, nothing fails";

    d.clickStock();
    d.clickStock();
    t->undo();
    const size_t tail = t->undoArray.at(1).size();
    t->addSpecialUndoCard();
    EXPECT_EQ(t->undoArray.at(1).size(), tail) << "nothing lands in the redo tail";
    EXPECT_EQ(t->undoArray.at(0).size(), 2u) << "nor in a step already made";
    t->redo();
    EXPECT_EQ(CardNotation::write(d.card(d.waste())), QStringLiteral("TD"));
}

TEST_F(CardEngineTest, RedoSkipsARecordWithoutARedoSideAndUndoMovesTheRecordedRun)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    t->clearUndoArray();
    Card *queen = d.card(d.columns(), 6);
    d.columns()->removeCardFromCurrentPosition(queen);
    d.columns()->addCard(queen, 0, false, -1, true); // placed as a replay: its redo side stays empty
    ASSERT_FALSE(t->undoArray.at(0).front()->hasRedoSide());
    t->undo();
    EXPECT_EQ(pile(d.columns(), 6), QStringLiteral("#7S #AS #9C #5C #2C #KD QD"));
    t->redo();
    EXPECT_EQ(pile(d.columns(), 6), QStringLiteral("#7S #AS #9C #5C #2C KD QD"))
        << "the move without a redo side is skipped, the turn-over after it replayed";

    // A run of two moves; then the line's rule changes to single cards before the undo.
    t->clearUndoArray();
    Card *king = d.card(d.columns(), 6, 5);
    const ListHead<Card *> run = d.columns()->selectCards(king);
    d.columns()->removeCardFromCurrentPosition(king);
    d.columns()->addCards(run, 0);
    ASSERT_EQ(pile(d.columns(), 0), QStringLiteral("KS KD QD"));
    d.columns()->moveStackOption = Line::CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST;
    t->undo();
    EXPECT_EQ(pile(d.columns(), 0), QStringLiteral("KS")) << "the record takes back the cards it moved";
    EXPECT_EQ(pile(d.columns(), 6), QStringLiteral("#7S #AS #9C #5C #2C KD QD"));
    d.columns()->moveStackOption = Line::ALTERNATING_COLOURS;
    EXPECT_EQ(d.invariantViolations(), QString());
}

TEST_F(CardEngineTest, WinIsAnnouncedOnceAndEndsTheUndoSteps)
{
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        ProbeKlondike *t = table();
        TableDriver &d = *driver;
        t->showAnimations = animate;
        almostWin();
        d.clickStock();
        d.settle();
        QSignalSpy won(t, &CardEngine::gameWon);
        SoundPlayer::instance().clearPlayed();
        ASSERT_TRUE(d.drag(d.card(d.columns(), 0), d.foundation(3), 0));
        d.settle();
        EXPECT_EQ(won.count(), 1);
        EXPECT_FALSE(t->allowInteraction());
        EXPECT_TRUE(t->undoArray.isEmpty());
        EXPECT_EQ(t->undoNumber, -1);
        EXPECT_TRUE(SoundPlayer::instance().played().contains(QStringLiteral("WonGameSound")));
        const int time = t->time;
        d.advance(3000);
        EXPECT_EQ(t->time, time) << "the clock stops";
        t->undo();
        t->redo();
        const int moves = t->moves;
        t->pause();
        t->unpause();
        EXPECT_FALSE(t->allowInteraction()) << "a won table takes no input, also after a pause";
        d.clickStock();
        d.settle();
        EXPECT_EQ(t->moves, moves);
        EXPECT_EQ(won.count(), 1);
        EXPECT_EQ(d.invariantViolations(), QString());
    }
}

TEST_F(CardEngineTest, AMoveThatLandsWhileThePauseMenuShowsIsTestedAtTheUnpause)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    t->showAnimations = true;
    almostWin();
    d.settle();
    QSignalSpy won(t, &CardEngine::gameWon);
    // A two-click move is tested when its card lands.
    d.click(d.card(d.columns(), 0));
    d.click(d.card(d.foundation(3)));
    ASSERT_EQ(d.card(d.foundation(3))->number, 13);
    t->pause(); // the program is left while the king flies home
    d.settle();
    EXPECT_EQ(won.count(), 0) << "a paused table announces nothing";
    t->unpause();
    EXPECT_EQ(won.count(), 1);
    t->pause();
    t->unpause();
    EXPECT_EQ(won.count(), 1);
}

TEST_F(CardEngineTest, AWinFoundInsideTheWinTestIsAnnouncedOnce)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    almostWin();
    // The rules' after-move fill sends the last king home itself; it lands at once.
    t->beforeWinTest = [&] {
        for (int column = 0; column < 7; ++column) {
            if (Card *king = d.card(d.columns(), column)) {
                d.columns()->removeCardFromCurrentPosition(king);
                d.foundation(3)->addCard(king);
            }
        }
    };
    QSignalSpy won(t, &CardEngine::gameWon);
    ASSERT_TRUE(d.drag(d.card(d.columns(), 0), d.columns(), 1));
    d.settle();
    EXPECT_EQ(won.count(), 1);
}

TEST_F(CardEngineTest, AWholeActionIsTestedOnce)
{
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        ProbeKlondike *t = table({.cardsToDeal = 3});
        t->showAnimations = animate;
        t->winTests = 0;
        driver->clickStock();
        driver->settle();
        EXPECT_EQ(t->winTests, 1);
    }
}

TEST_F(CardEngineTest, LossIsRecordedInItsStepAndUndoneWithIt)
{
    ProbeKlondike *t = table({.redeals = 0});
    TableDriver &d = *driver;
    // Every card on the waste but the five of hearts, the stock's last card.
    for (Card *card : d.allCards()) {
        card->placeholders->removeCards({card});
        const bool fiveOfHearts = card->number == 5 && card->suit == Line::HEART;
        if (card->showingBack() != fiveOfHearts)
            card->turnover();
        (fiveOfHearts ? d.stock() : d.waste())->addCard(card, 0, false, -1, true, false);
    }
    QSignalSpy lost(t, &CardEngine::gameLost);
    QSignalSpy undoLost(t, &CardEngine::undoGameLost);
    d.clickStock();
    ASSERT_EQ(lost.count(), 1) << "the stock is spent and the five goes nowhere";
    EXPECT_EQ(t->undoArray.at(t->undoNumber).back()->action, UndoCard::LOST);
    d.clickStock();
    EXPECT_EQ(lost.count(), 1) << "announced once";
    t->undo();
    EXPECT_EQ(undoLost.count(), 1);
    t->redo();
    EXPECT_EQ(lost.count(), 2);
    t->undo();
    d.clickStock();
    EXPECT_EQ(lost.count(), 3) << "the same losing move loses again";
}

TEST_F(CardEngineTest, ScoreAndClock)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    QSignalSpy ticks(t, &CardEngine::timeChanged);
    t->pause();
    t->unpause();
    d.advance(3000);
    EXPECT_EQ(t->time, 0) << "no clock before the first counted move";
    d.drag(d.card(d.columns(), 5), d.foundation(2), 0);
    EXPECT_EQ(t->score, 1);
    d.advance(2000);
    EXPECT_EQ(t->time, 2);
    t->pause();
    d.advance(5000);
    EXPECT_EQ(t->time, 2);
    t->unpause();
    d.advance(1000);
    EXPECT_EQ(t->time, 3);
    EXPECT_EQ(ticks.count(), 3);
    t->undo();
    EXPECT_EQ(t->score, 0) << "recounted after an undo";
    t->pause();
}

TEST_F(CardEngineTest, SetSizeCentresTheLaidOutTable)
{
    ProbeKlondike *t = table();
    TableDriver &d = *driver;
    t->setSize(1200, 800);
    // Stock at 206, its twin ending at 970 - 206: 558 wide, so x = floor(600 - 279) - 206.
    EXPECT_EQ(d.stock()->parentItem()->x(), 115);
    EXPECT_EQ(d.card(d.stock())->parentItem()->x(), 115);
    EXPECT_EQ(d.columns()->placeholdersArea.height(), 680 - 193 - 43);
    t->setSize(400, 800);
    EXPECT_EQ(d.stock()->parentItem()->x(), std::floor(200 - 279.0) - 206) << "a narrow window starts left of its edge";
}

// The free-cell frame: a hidden stock at the left edge, cells, columns and foundations.
class HiddenStockTable : public CardEngine
{
protected:
    void setupSubclass() override
    {
        addTurnoverPile(12, 492, false);
        addTemporarySlots(Line::HORIZONTAL, Line::HORIZONTAL, 0, Line::CANNOT_BUILD_CARDS,
                          Line::CANNOT_MOVE_MORE_THAN_ONE_CARD, 10, 4, Line::FLIP_OVER_NO_CARDS, 151, 73);
        addColumns(0, Line::ALTERNATING_COLOURS, Line::ALTERNATING_COLOURS, 10, 8, Line::FLIP_OVER_ALL_CARDS, 166, 193);
        addFinalSlots(505, 73, 10, Line::HORIZONTAL);
    }
};

TEST_F(CardEngineTest, AHiddenStockAndItsTwinCentreTheWholeLayout)
{
    start<HiddenStockTable>();
    TableDriver &d = *driver;
    engine->setSize(1000, 700);
    // From the hidden stock at 12 to its twin ending at 958: 946 wide, so x = floor(500 - 473) - 12,
    // and the layout's middle, 485, stands in the window's middle.
    EXPECT_EQ(d.columns()->parentItem()->x(), 15);
    EXPECT_EQ(d.stock()->y(), 700 - 10 - 33 - 97) << "the hidden stock sits above the bottom bar";
}

TEST_F(CardEngineTest, ATableSetUpOnALayerNotYetShownMeasuresItsPiles)
{
    // The game screen sets the table up before its layer opens.
    QGraphicsRectItem layer;
    layer.setVisible(false);
    auto *t = new ProbeKlondike();
    t->setParentItem(&layer);
    adopt(t);
    layer.setVisible(true);
    TableDriver &d = *driver;
    EXPECT_EQ(d.columns()->placeholdersArea.width(), 7 * 71 + 6 * 10);
    EXPECT_FALSE(d.card(d.stock(), 0, 0)->isVisible()) << "a covered stock card stays hidden";
    EXPECT_TRUE(d.drag(d.card(d.columns(), 6), d.columns(), 0)) << "the red queen onto the black king";
    t->setParentItem(nullptr); // the fixture owns the table
}

TEST_F(CardEngineTest, PlaceholderNumbersFollowTheSetting)
{
    ProbeKlondike *t = table();
    TextField *count = driver->stock()->placeholdersDisplay.at(0)->numberText();
    EXPECT_EQ(count->text(), QStringLiteral("24"));
    t->setShowPlaceholderNumbers(false);
    EXPECT_FALSE(count->isVisible());
    t->setShowPlaceholderNumbers(true);
    EXPECT_TRUE(count->isVisible());
}

} // namespace
