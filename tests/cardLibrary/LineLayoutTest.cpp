/*
 * Checks where a line puts its cards and what it writes down about moving them. Tests build a line
 * through the fixture, deal cards written as text, then read positions, slot marks or the records
 * of the open undo step. Layout cases follow the distance between fanned cards, the diagonal shift
 * of a thick stack, and the aim of a card still in flight. Record cases open a step before the
 * call under test, because the records are read from that open step. Expected coordinates are the
 * line's origin plus a shift, so moving a test line means changing its numbers too.
 */
#include "support/CardLibraryFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"
#include "library/utils/TimerService.h"

namespace {

using Line = LineOfCardPlaceholders;

class LineLayoutTest : public CardLibraryFixture
{
protected:
    // Walks the pile's linked list from its head, so index 0 is the bottom card. It reads the
    // current item position, which for a card still in flight is not its destination.
    std::vector<QPointF> positions(Line *target, int pileIndex)
    {
        std::vector<QPointF> result;
        for (auto node = target->getPlaceholder(pileIndex).head(); node; node = node->next())
            result.push_back(node->item->pos());
        return result;
    }
    QString repeated(const QString &card, int count) { return QStringList(count, card).join(QLatin1Char(' ')); }
    // A stack with its origin at (100, 40). Expected points in the tests are this origin plus one
    // unit right and down per backing layer, plus 15 to the right per fanned step. With
    // overlapCount 0 no card is fanned.
    Line *stack(int overlapCount = 0)
    {
        return line(
            [&](Line &made) {
                made.stackDirection = Line::STACK;
                made.cardOverlapAmount = 15;
                made.numberOfCardsToOverlapOnStack = overlapCount;
            },
            100, 40);
    }
};

struct SqueezeCase
{
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char *name;
    const char *stackDirection;
    qreal gap;
    qreal overlap;
    qreal areaHeight;
    int cards;
    // Distance between the two lowest cards, along x for a fan to the right and along y otherwise.
    // Rows need at least two cards for it to exist.
    qreal expectedStep;
};

class SqueezeTest : public LineLayoutTest, public ::testing::WithParamInterface<SqueezeCase>
{
};

TEST_P(SqueezeTest, LongFansAreSqueezedNeverWidened)
{
    const SqueezeCase &row = GetParam();
    Line *target = line([&](Line &made) {
        made.stackDirection = QString::fromLatin1(row.stackDirection);
        made.gapBetweenPlaceholders = row.gap;
        made.cardOverlapAmount = row.overlap;
    });
    // The height is set before the deal, so the cards are laid out against the limit under test.
    target->updateHeight(row.areaHeight);
    deal(target, 0, repeated(QStringLiteral("5H"), row.cards));
    const auto placed = positions(target, 0);
    const bool sideways = QLatin1String(row.stackDirection) == QLatin1String("right");
    EXPECT_EQ(sideways ? placed[1].x() - placed[0].x() : placed[1].y() - placed[0].y(), row.expectedStep);

    // Turning truncation off lays the same pile out again, so even the rows that were squeezed
    // must now show the full overlap.
    target->toggleTruncation();
    const auto loose = positions(target, 0);
    EXPECT_EQ(sideways ? loose[1].x() - loose[0].x() : loose[1].y() - loose[0].y(), row.overlap)
        << "without squeezing every fan uses the overlap";
}

// With cards 97 high, twelve cards at step 20 need 11 * 20 + 97 = 317 and do not fit in 300. Step
// 19 still needs 306, while 18 needs 295, so 18 is the largest whole step that fits. Five cards
// need 177 and keep 20. Sideways the gap is the limit: one step of 15 fits in 30, but three would
// take 45, and at step 6 they take 18.
INSTANTIATE_TEST_SUITE_P(Squeezes, SqueezeTest,
                         ::testing::Values(SqueezeCase{"ThreeCardsKeepTheirStep", "down", 0, 20, 300, 3, 20},
                                           SqueezeCase{"FiveCardsKeepTheirStep", "down", 0, 20, 300, 5, 20},
                                           SqueezeCase{"TwelveCardsSqueezed", "down", 0, 20, 300, 12, 18},
                                           SqueezeCase{"TwoSidewaysKeep", "right", 30, 15, 97, 2, 15},
                                           SqueezeCase{"FourSidewaysSqueezed", "right", 30, 15, 97, 4, 6}),
                         [](const auto &info) { return std::string(info.param.name); });

// Depth grows in jumps, not per card. The rows sit on both sides of three thresholds: 4 and 5
// cards, 14 and 15, 44 and 45.
TEST_F(LineLayoutTest, StackDepthGrowsWithItsRestingCards)
{
    struct Row
    {
        int cards;
        int layers;
    };
    for (const Row row : {Row{2, 1}, Row{4, 1}, Row{5, 2}, Row{14, 2}, Row{15, 3}, Row{44, 5}, Row{45, 6}, Row{60, 6}}) {
        SCOPED_TRACE(row.cards);
        // A new stack per row keeps the count independent of the rows before it.
        Line *target = stack();
        deal(target, 0, repeated(QStringLiteral("#5H"), row.cards));
        EXPECT_EQ(target->numberOfBackingLayers(0), row.layers);
    }
    Line *target = stack();
    deal(target, 0, repeated(QStringLiteral("#5H"), 24));
    EXPECT_EQ(target->getPlaceholder(0).tailItem()->pos(), QPointF(103, 43)) << "three layers: resting at (3, 3)";
    // Taking the card at index 1 takes the cards above it as well and leaves one card. The layer
    // count falls from 3 to 0, yet that card must not jump back to the origin at (100, 40).
    target->removeCardFromCurrentPosition(target->getPlaceholder(0).getItemAt(1), true, false);
    EXPECT_EQ(target->numberOfBackingLayers(0), 0);
    EXPECT_EQ(target->getPlaceholder(0).tailItem()->pos(), QPointF(103, 43)) << "hidden layers keep the resting point";
}

TEST_F(LineLayoutTest, FannedTopOfAStackAndCoveredCards)
{
    Line *target = stack(2);
    deal(target, 0, "5H 6H 7H 8H 9H");
    const auto placed = positions(target, 0);
    const QPointF rest(102, 42); // two layers
    // The two fanned cards are the topmost ones: index 4 is two steps of 15 from the resting
    // point, index 3 one step, and index 2 is the top of the resting part.
    EXPECT_EQ(placed[4], rest + QPointF(30, 0));
    EXPECT_EQ(placed[3], rest + QPointF(15, 0));
    EXPECT_EQ(placed[2], rest);
    const auto &cards = target->getPlaceholder(0);
    // The top resting card and the one below it stay visible, and what lies deeper is hidden. With
    // five cards and two fanned these are indexes 2 and 1, so only index 0 is hidden. With six
    // cards the border moves up by one and index 1 is hidden too.
    EXPECT_FALSE(cards.getItemAt(0)->isVisible()) << "only the bottom card lies exactly under another";
    EXPECT_TRUE(cards.getItemAt(1)->isVisible());
    deal(target, 0, "TH");
    // Set again so that the layout below fans two cards whatever the deal left in this field.
    target->numberOfCardsToOverlapOnStack = 2;
    target->truncatePlaceholder(0);
    target->makeCardsInvisible(0);
    EXPECT_FALSE(cards.getItemAt(0)->isVisible());
    EXPECT_FALSE(cards.getItemAt(1)->isVisible());
    EXPECT_TRUE(cards.getItemAt(2)->isVisible());

    Line *single = stack();
    deal(single, 0, "5C");
    Card *only = single->getPlaceholder(0).tailItem();
    // A position the layout would not choose, so any placement by the next call would show.
    only->setPos(500, 500);
    single->truncatePlaceholder(0, true);
    EXPECT_EQ(only->pos(), QPointF(500, 500)) << "without its top a one-card stack places nothing";
}

TEST_F(LineLayoutTest, StackAimsAtItsOriginWhileTheTopStillMoves)
{
    Line *target = stack(1);
    deal(target, 0, "5H");
    // Switched on after the deal, so the first card is already at rest and only the cards added
    // below travel.
    owner.showAnimations = true;
    Card *mover = card("6H");
    mover->setPos(600, 600);
    target->addCard(mover);
    // The rest of the test depends on the mover still being under way when the next card is added.
    ASSERT_TRUE(mover->moving());
    Card *next = card("7H");
    next->setPos(600, 600);
    target->addCard(next, 0, false, -1, false, false);
    EXPECT_EQ(QPointF(next->finalX, next->finalY), QPointF(100 + 15, 40)) << "the origin plus the fan, not the mover";
    // Lets both moves finish. The three cards then have one backing layer, so the resting point is
    // (101, 41) and the top card ends one step of 15 to its right, at (116, 41), instead of the
    // (115, 40) it first aimed at.
    TimerService::instance().advance(1000);
    EXPECT_EQ(Card::NUMBER_OF_CARDS_MOVING(), 0);
    EXPECT_EQ(next->pos(), QPointF(101 + 15, 41)) << "laid out again on arrival: top fanned by one";
}

TEST_F(LineLayoutTest, PeekOpensASqueezedFanAtTheCard)
{
    Line *target = line([](Line &made) { made.cardOverlapAmount = 20; });
    // Eight cards at step 20 need 7 * 20 + 97 = 237, more than 200, so the fan has to be squeezed.
    // Without that the peek would have nothing to open.
    target->updateHeight(200);
    deal(target, 0, "9S 8H 7C 6D 5S 4H 3C 2D");
    const auto squeezed = positions(target, 0);
    const qreal step = squeezed[1].y() - squeezed[0].y();
    ASSERT_LT(step, 20);
    target->showCardInTruncatedPlaceholder(target->getPlaceholder(0).getItemAt(1));
    const auto opened = positions(target, 0);
    // The peeked card stays where it was. Only the distance to the card right above it widens to
    // the full overlap; the next pair keeps the squeezed step, so the upper cards shift as a
    // block.
    EXPECT_EQ(opened[1], squeezed[1]);
    EXPECT_EQ(opened[2].y() - opened[1].y(), 20);
    EXPECT_EQ(opened[3].y() - opened[2].y(), step);
}

TEST_F(LineLayoutTest, SlotMarksAndTexts)
{
    Line *foundation = line([](Line &made) {
        made.stackDirection = Line::STACK;
        made.backgroundDisplayClass = QStringLiteral("CardPlaceholderAnyCardDisplay");
        made.setCardInSpace(1);
        // Two cards fill the pile, so the second deal below reaches the state in which the info
        // text is cleared.
        made.maxNumberOfCards = 2;
        made.showInfo = true;
        made.infoTextFunction = [](Line *, int) { return QStringLiteral("Info"); };
    });
    Placeholder *slot = foundation->placeholdersDisplay.at(0);
    EXPECT_TRUE(slot->numbers()->isVisible());
    EXPECT_EQ(slot->numbers()->currentFrame(), 1);
    EXPECT_EQ(slot->numberText()->text(), QString());
    deal(foundation, 0, "AH");
    EXPECT_EQ(slot->numberText()->text(), QStringLiteral("1"));
    EXPECT_EQ(slot->infoText()->text(), QStringLiteral("Info"));
    deal(foundation, 0, "2H");
    EXPECT_EQ(slot->infoText()->text(), QString()) << "a full pile shows no info";

    // With the second argument true only the shown frame changes and the rule for empty piles
    // stays at 1. The call without it also stores the value, and -1 hides the mark.
    foundation->updatePlaceholderCardNumbers(13, true);
    EXPECT_EQ(slot->numbers()->currentFrame(), 13);
    EXPECT_EQ(foundation->cardInSpace(), 1);
    foundation->updatePlaceholderCardNumbers(-1);
    EXPECT_EQ(foundation->cardInSpace(), -1);
    EXPECT_FALSE(slot->numbers()->isVisible());

    // A mark's x depends on which other suits are listed: heart and club both sit at 28, while
    // heart and diamond stand side by side at 17.8 and 38.25. The list also becomes the rule for
    // accepted suits, so club is refused after the second call.
    foundation->updatePlaceholderSuits({Line::HEART, Line::CLUB});
    EXPECT_EQ(slot->suitMark(Line::HEART)->x(), 28);
    EXPECT_EQ(slot->suitMark(Line::CLUB)->x(), 28);
    EXPECT_FALSE(slot->suitMark(Line::SPADE)->isVisible());
    foundation->updatePlaceholderSuits({Line::HEART, Line::DIAMOND});
    EXPECT_EQ(slot->suitMark(Line::HEART)->x(), 17.8);
    EXPECT_EQ(slot->suitMark(Line::DIAMOND)->x(), 38.25);
    EXPECT_FALSE(foundation->checkIfSuitIsAllowed(Line::CLUB));

    foundation->showHidePlaceholderNumbers(false);
    EXPECT_FALSE(slot->numberText()->isVisible());
    foundation->showHidePlaceholderNumbers(true);
    EXPECT_TRUE(slot->infoText()->isVisible());
}

class LineRecordsTest : public LineLayoutTest
{
protected:
    // Action names in the order they were recorded, or an empty list when no step is open.
    QStringList actions()
    {
        QStringList result;
        if (UndoStep *step = undo->openedStep()) {
            for (const auto &record : *step)
                result << record->action;
        }
        return result;
    }
};

TEST_F(LineRecordsTest, RemovalWritesTheMoveThenTheTurnOver)
{
    Line *target = line([](Line &made) {
        made.turnCardsOverUnderneath = true;
        made.cardOverlapAmount = 20;
    });
    deal(target, 0, "#5C 9S 8H 7C");
    Card *nine = target->getPlaceholder(0).getItemAt(1);
    target->removeCardFromCurrentPosition(nine);
    // No step is open here, and the removal must still turn the card over without opening one
    // itself.
    EXPECT_EQ(pile(target, 0), QStringLiteral("5C")) << "the uncovered card turns up";
    EXPECT_FALSE(undo->hasOpenStep());

    // Puts the pile back to a face-down 5C under a run, so the same removal can be repeated with a
    // step open.
    target->turnoverCard(target->getPlaceholder(0).tailItem(), false);
    deal(target, 0, "9S 8H");
    undo->openStep(0);
    target->removeCardFromCurrentPosition(target->getPlaceholder(0).getItemAt(1));
    EXPECT_EQ(pile(target, 0), QStringLiteral("5C"));
    EXPECT_EQ(actions(), (QStringList{"move", "turnover"}));
    const UndoCard &move = *undo->openedStep()->front();
    EXPECT_EQ(move.undoPlaceholders, target);
    // A run taken off the end of the pile is stored with -1 instead of an index. A card taken from
    // the middle stores its real index.
    EXPECT_EQ(move.undoPositionInList, -1);
    EXPECT_EQ(move.movedCards.size(), 2u);
}

TEST_F(LineRecordsTest, AnywhereInListTakesOneCardAndRecordsItsPlace)
{
    // Under this option the removal takes the one card and leaves those above it in place, so undo
    // needs the index to put it back between its neighbours.
    Line *target = line([](Line &made) { made.moveStackOption = Line::CAN_MOVE_ONE_CARD_ANYWHERE_IN_LIST; });
    deal(target, 0, "AS 2S 3S 4S");
    undo->openStep(0);
    target->removeCardFromCurrentPosition(target->getPlaceholder(0).getItemAt(1));
    EXPECT_EQ(pile(target, 0), QStringLiteral("AS 3S 4S"));
    EXPECT_EQ(undo->openedStep()->front()->undoPositionInList, 1);
}

TEST_F(LineRecordsTest, AddingFillsTheRedoSideOfItsOwnCardsRecordOnly)
{
    Line *from = line([](Line &made) { made.turnCardsOverUnderneath = true; });
    Line *to = line([](Line &made) { made.numberOfPlaceholders = 3; }, 200, 0);
    deal(from, 0, "#2D 5H");
    undo->openStep(0);
    Card *five = from->getPlaceholder(0).tailItem();
    from->removeCardFromCurrentPosition(five);
    // The third argument asks for the added card to be turned over. The removal has already
    // written the move and the turn-over of the uncovered 2D, so this one becomes the third
    // record.
    to->addCard(five, 2, true);
    EXPECT_EQ(actions(), (QStringList{"move", "turnover", "turnover"})) << "the added card's turn-over comes last";
    const UndoCard &move = *undo->openedStep()->front();
    EXPECT_EQ(move.redoPlaceholders, to);
    EXPECT_EQ(move.redoPlaceholderNumber, 2);

    // A new step, so that front() is the record of the removal below and not the one completed
    // above.
    undo->openStep(1);
    Card *stranger = card("KC");
    from->removeCardFromCurrentPosition(from->getPlaceholder(0).tailItem());
    to->addCard(stranger, 1);
    EXPECT_FALSE(undo->openedStep()->front()->hasRedoSide()) << "another card's place is not this record's redo";
}

TEST_F(LineRecordsTest, RealignRecordsEachTopCardOnlyWhenFanned)
{
    Line *waste = line(
        [](Line &made) {
            made.stackDirection = Line::STACK;
            made.cardOverlapAmount = 15;
            made.numberOfPlaceholders = 2;
        },
        0, 0);
    deal(waste, 0, "5H 6H 7H");
    undo->openStep(0);
    // With no card fanned there is nothing to realign, so no record may be written.
    waste->realignAllCardsOnStack();
    EXPECT_TRUE(actions().isEmpty());
    waste->numberOfCardsToOverlapOnStack = 2;
    waste->realignAllCardsOnStack();
    // Pile 1 is empty and adds no record. The old fan count of 2 is kept in the record because the
    // call resets the line's own count to 0.
    EXPECT_EQ(actions(), QStringList{"realignCardsOnStack"}) << "one record per pile with cards";
    EXPECT_EQ(undo->openedStep()->front()->undoNumberOfCardsOverlappingOnStack, 2);
    EXPECT_EQ(waste->numberOfCardsToOverlapOnStack, 0);
}

} // namespace
