/*
 * These tests pin down how an array collection shares, changes and copies its underlying vector.
 * The collection works on a shared vector, so a change made on either side is seen on the other
 * until removeAll() parts them. Absent indexes and items are answered with a default value or the
 * given item instead of an error. Shuffling is checked with scripted random draws, which make its
 * result predictable.
 */
#include "library/collections/ArrayCollection.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

using Numbers = ArrayCollection<int>;

// Gives the collection a fresh vector of its own, so nothing outside shares it.
Numbers make(std::vector<int> values)
{
    return Numbers(std::make_shared<std::vector<int>>(std::move(values)));
}

TEST(ArrayCollectionTest, SharesTheCallersArrayBothWays)
{
    auto array = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    Numbers numbers(array);
    numbers.addTail(3);
    EXPECT_EQ(*array, (std::vector<int>{1, 2, 3}));
    array->push_back(4);
    EXPECT_EQ(numbers.length(), 4);
    EXPECT_EQ(numbers.array(), array);

    // The collection goes on with another array instead of clearing the shared one, which is why
    // the caller still has its four items.
    numbers.removeAll();
    EXPECT_EQ(numbers.length(), 0);
    EXPECT_EQ(array->size(), 4u) << "an array obtained before removeAll keeps its items";
}

TEST(ArrayCollectionTest, AbsentIndexesAndItemsAnswerNone)
{
    Numbers empty;
    // For ints the answer for "none" is 0, which looks the same as a stored 0.
    EXPECT_EQ(empty.getItemAt(0), 0);
    EXPECT_EQ(empty.headItem(), 0);
    EXPECT_EQ(empty.removeHead(), 0);
    EXPECT_EQ(empty.getRandomItem(), 0);

    Numbers numbers = make({4, 5, 6});
    EXPECT_EQ(numbers.removeItemAt(-1), 0);
    EXPECT_EQ(numbers.removeItemAt(numbers.length()), 0);
    EXPECT_EQ(numbers.getItemIndex(9), -1);
    EXPECT_FALSE(numbers.contains(9));
    // removeItem() hands back its argument even when nothing was removed, so the result does not
    // tell whether the item was there.
    EXPECT_EQ(numbers.removeItem(9), 9);
    EXPECT_EQ(numbers.length(), 3);
    EXPECT_EQ(numbers.removeItemAt(1), 5);
    // The list is 4, 6 here. An index beyond the end adds at the tail, giving 4, 6, 7, and index 0
    // then puts the 1 in front.
    numbers.addItemAt(7, 99);
    numbers.addItemAt(1, 0);
    EXPECT_EQ(*numbers.array(), (std::vector<int>{1, 4, 6, 7}));
    EXPECT_EQ(numbers.toString(), QStringLiteral("1, 4, 6, 7"));
}

TEST(ArrayCollectionTest, ReverseIsInPlaceAndReturnsTheSameCollection)
{
    Numbers numbers = make({1, 2, 3});
    EXPECT_EQ(&numbers.reverse(), &numbers);
    EXPECT_EQ(*numbers.array(), (std::vector<int>{3, 2, 1}));
}

TEST(ArrayCollectionTest, CombineAndCopyMakeNewArrays)
{
    Numbers a = make({1}), b = make({2, 3});
    Numbers both = Numbers::combine(a, b);
    EXPECT_EQ(*both.array(), (std::vector<int>{1, 2, 3}));
    Numbers copy = both.copy();
    copy.addTail(4);
    EXPECT_EQ(both.length(), 3);
    // Appending a collection to itself doubles it from 3 to 6, so items added on the way must not
    // be appended again.
    both.appendItems(both);
    EXPECT_EQ(both.length(), 6);
}

TEST(ArrayCollectionTest, ShuffleTakesOneDrawPerItemAndEmptiesTheArgument)
{
    struct Case
    {
        std::vector<int> items;
        std::vector<double> draws;
        std::vector<int> expected;
    };
    // Each draw picks the index floor(draw * items left), and that item moves to the result. For 1
    // to 5: 0.5 * 5 picks index 2 (3), 0.25 * 4 index 1 (2), 0.0 index 0 (1), 0.7 * 2 index 1 (5),
    // and the last draw takes 4.
    const std::vector<Case> cases = {
        {{}, {0.5}, {}},
        {{7}, {0.99}, {7}},
        {{1, 2, 3, 4}, {0.0, 0.0, 0.0, 0.0}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, {0.99, 0.99, 0.99, 0.99}, {4, 3, 2, 1}},
        {{1, 2, 3, 4, 5}, {0.5, 0.25, 0.0, 0.7, 0.1}, {3, 2, 1, 5, 4}},
    };
    for (const Case &testCase : cases) {
        ScriptedRandom random(testCase.draws);
        auto source = std::make_shared<std::vector<int>>(testCase.items);
        Numbers deck(source);
        Numbers shuffled = Numbers::randomizeArray(deck);
        EXPECT_EQ(*shuffled.array(), testCase.expected);
        // The last remaining item takes a draw too, while an empty array takes none.
        EXPECT_EQ(random.draws(), static_cast<int>(testCase.items.size()));
        EXPECT_TRUE(source->empty());
        EXPECT_EQ(deck.length(), 0);
    }
}

} // namespace
