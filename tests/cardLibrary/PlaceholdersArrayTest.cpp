/*
 * Checks how a group of card lines picks the line that will take a card, both when searching for a
 * home and when a card is dropped at a position. The fixture builds three lines of four piles
 * whose empty piles accept a single card, so filling or emptying piles fully controls which
 * answers are possible. The tests open chosen piles, then compare the returned line with the
 * expected one.
 */
#include "support/CardLibraryFixture.h"
#include "support/CardNotation.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/PlaceholdersArray.h"

namespace {

using Line = LineOfCardPlaceholders;

class PlaceholdersArrayTest : public CardLibraryFixture
{
protected:
    // Three lines of four piles; an empty pile takes any single card, a pile with cards takes none.
    void SetUp() override
    {
        CardLibraryFixture::SetUp();
        group = new PlaceholdersArray(table);
        for (int i = 0; i < 3; ++i) {
            Line *made = line(
                [&](Line &fields) {
                    fields.numberOfPlaceholders = 4;
                    fields.setCardInSpace(0);
                    fields.buildStackOption = Line::CANNOT_BUILD_CARDS;
                    fields.groupOfPlaceholders = group;
                    fields.currentGroupPlaceholderNumber = i;
                },
                0, i * 120);
            group->push(made);
        }
    }
    // Leaves only the listed piles (line, pile) empty, the card H in line 1 pile 2.
    LineOfCardPlaceholders *searchWithOpen(std::initializer_list<std::pair<int, int>> open)
    {
        for (int l = 0; l < 3; ++l) {
            for (int p = 0; p < 4; ++p) {
                Line *target = group->getLine(l);
                // Empties the pile from its tail before dealing, so one test can call this
                // repeatedly without cards left from the previous layout.
                while (!target->getPlaceholder(p).isEmpty())
                    target->removeCardFromCurrentPosition(target->getPlaceholder(p).tailItem(), true, false);
                const bool isOpen = std::find(open.begin(), open.end(), std::make_pair(l, p)) != open.end();
                // This pile gets its card even if the caller lists it as open, since the search
                // needs a card with a place inside the group.
                if (l == 1 && p == 2)
                    deal(target, p, "5H");
                else if (!isOpen)
                    deal(target, p, "KC");
            }
        }
        return group->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(group->getLine(1)->getPlaceholder(2).tailItem()));
    }
    PlaceholdersArray *group = nullptr;
};

TEST_F(PlaceholdersArrayTest, SearchOrderFromTheCardsOwnPlace)
{
    EXPECT_EQ(searchWithOpen({{1, 3}, {2, 0}}), group->getLine(1)) << "the piles after the card's own come first";
    EXPECT_EQ(searchWithOpen({{2, 3}, {0, 0}}), group->getLine(2)) << "then the lines after its own";
    EXPECT_EQ(searchWithOpen({{0, 3}, {1, 0}}), group->getLine(0)) << "then, wrapping, the lines before";
    EXPECT_EQ(searchWithOpen({{1, 1}}), group->getLine(1)) << "last the piles before the card's own";
    EXPECT_EQ(searchWithOpen({}), nullptr);
}

TEST_F(PlaceholdersArrayTest, CardFromOutsideStartsAtLineZeroAndTheFirstAreaDecidesADrop)
{
    Line *outside = line([](Line &) {}, 900, 900);
    deal(outside, 0, "5S");
    Card *stranger = outside->getPlaceholder(0).tailItem();
    searchWithOpen({{2, 1}, {0, 2}});
    EXPECT_EQ(group->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(stranger)), group->getLine(0));

    // Line 0's area is made to cover line 2 as well: line 0 alone decides.
    group->getLine(0)->placeholdersArea = QRectF(0, 0, 400, 400);
    stranger->setPos(group->getLine(2)->pileOrigin(1));
    EXPECT_TRUE(group->isCardInPlaceholderArea(stranger));
    EXPECT_EQ(group->canCardsBeAdded(ListHead<Card *>(stranger)), nullptr);
    stranger->setPos(group->getLine(0)->pileOrigin(2));
    EXPECT_EQ(group->canCardsBeAdded(ListHead<Card *>(stranger)), group->getLine(0));
}

TEST_F(PlaceholdersArrayTest, EmptyGroupFindsNothing)
{
    auto *empty = new PlaceholdersArray(table);
    Card *lone = card("5H");
    EXPECT_EQ(empty->canCardBeAddedToAnyPlaceholder(ListHead<Card *>(lone)), nullptr);
    EXPECT_EQ(empty->canCardsBeAdded(ListHead<Card *>(lone)), nullptr);
    EXPECT_FALSE(empty->isCardInPlaceholderArea(lone));
}

} // namespace
