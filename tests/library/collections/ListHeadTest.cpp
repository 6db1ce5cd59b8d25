/*
 * These tests check a doubly linked list that tells its listeners about changes. A table runs each
 * operation on a fresh list of four items and compares the order, the links in both directions and
 * the notices sent. Other tests cover empty lists, absent items, copies, and walks that go on
 * while nodes are being removed. The lists hold pointers to items owned by the fixture, so items
 * are compared by address, and the names only serve to write an order as a short string.
 */
#include "library/collections/ListHead.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Item
{
    std::string name;
};

// Four named items and a list that records every notice it sends.
class ListHeadTest : public ::testing::Test
{
protected:
    // The first four make up the usual list; x is the outsider that gets added, or looked up as an
    // absent item.
    Item a{"a"}, b{"b"}, c{"c"}, d{"d"}, x{"x"};

    // The list is filled before anybody can listen to it, so building it leaves no notices behind.
    ListHead<Item *> make(std::initializer_list<Item *> items)
    {
        ListHead<Item *> list;
        for (Item *item : items)
            list.addTail(item);
        return list;
    }

    // The listener keeps a reference to the list, so the list must stay where it is as long as it
    // can send notices. A notice is stored as its type and the length at that moment:
    // "addedItem:5" shows that the item was already counted when the listener was called.
    void listen(ListHead<Item *> &list)
    {
        list.addListener([this, &list](const ListChangedEvent &event) {
            EXPECT_EQ(event.type, ListChangedEvent::LIST_CHANGED);
            EXPECT_FALSE(event.bubbles);
            notices.push_back(event.listChangedType.toStdString() + ":" + std::to_string(list.length()));
        });
    }

    static std::string names(const ListHead<Item *> &list)
    {
        std::string text;
        for (auto node = list.head(); node; node = node->next())
            text += node->item->name;
        return text;
    }

    // Walks backwards too, so a broken back link shows.
    static std::string namesBackwards(const ListHead<Item *> &list)
    {
        std::string text;
        // Each name is put in front of the text, so the result reads in forward order and can be
        // compared with names() directly.
        for (auto node = list.tail(); node; node = node->previous())
            text = node->item->name + text;
        return text;
    }

    // The same back links, as the pile layouts walk them without taking shares of the nodes.
    static std::string namesBackwardsInList(const ListHead<Item *> &list)
    {
        std::string text;
        for (const auto *node = list.tail().get(); node; node = node->previousInList())
            text = node->item->name + text;
        return text;
    }

    // Shared by every list passed to listen(), so a test clears it before it starts counting anew.
    std::vector<std::string> notices;
};

TEST_F(ListHeadTest, MadeWithOrWithoutAnItem)
{
    ListHead<Item *> one(&a);
    EXPECT_EQ(one.length(), 1);
    // A single node is both ends of the list.
    EXPECT_EQ(one.head(), one.tail());
    EXPECT_EQ(one.headItem(), &a);

    ListHead<Item *> none;
    EXPECT_EQ(none.length(), 0);
    EXPECT_EQ(none.headItem(), nullptr);
    EXPECT_EQ(none.tailItem(), nullptr);
    EXPECT_EQ(none.head(), nullptr);
}

TEST_F(ListHeadTest, OperationsLeaveTheListAndSendTheirNotices)
{
    struct Case
    {
        const char *what;
        std::function<void(ListHead<Item *> &)> operation;
        // The expected order as names, or "?" where it depends on random draws.
        std::string after;
        std::vector<std::string> notices;
    };
    // Positions that are negative, beyond the end or fractional add at the tail. Removing an
    // absent item returns that item and sends nothing. removeAll() sends one notice for the whole
    // list, while splitList() sends one for each item it moves: splitting "abcd" at c gives
    // removedItem:3 and then removedItem:2. Swapping and shuffling keep the length and send none.
    const std::vector<Case> cases = {
        {"addHead", [&](auto &l) { l.addHead(&x); }, "xabcd", {"addedItem:5"}},
        {"addTail", [&](auto &l) { l.addTail(&x); }, "abcdx", {"addedItem:5"}},
        {"addAtPosition 2", [&](auto &l) { l.addAtPosition(&x, 2); }, "abxcd", {"addedItem:5"}},
        {"addAtPosition 0", [&](auto &l) { l.addAtPosition(&x, 0); }, "xabcd", {"addedItem:5"}},
        {"addAtPosition 4", [&](auto &l) { l.addAtPosition(&x, 4); }, "abcdx", {"addedItem:5"}},
        {"addAtPosition 9", [&](auto &l) { l.addAtPosition(&x, 9); }, "abcdx", {"addedItem:5"}},
        {"addAtPosition -1", [&](auto &l) { l.addAtPosition(&x, -1); }, "abcdx", {"addedItem:5"}},
        {"addAtPosition -3", [&](auto &l) { l.addAtPosition(&x, -3); }, "abcdx", {"addedItem:5"}},
        {"addAtPosition 1.5", [&](auto &l) { l.addAtPosition(&x, 1.5); }, "abcdx", {"addedItem:5"}},
        {"addItemBeforeElement head", [&](auto &l) { l.addItemBeforeElement(&x, l.head()); }, "xabcd", {"addedItem:5"}},
        {"addItemAfterElement tail", [&](auto &l) { l.addItemAfterElement(&x, l.tail()); }, "abcdx", {"addedItem:5"}},
        {"addItemAfterElement head", [&](auto &l) { l.addItemAfterElement(&x, l.head()); }, "axbcd", {"addedItem:5"}},
        {"removeHead", [&](auto &l) { EXPECT_EQ(l.removeHead(), &a); }, "bcd", {"removedItem:3"}},
        {"removeTail", [&](auto &l) { EXPECT_EQ(l.removeTail(), &d); }, "abc", {"removedItem:3"}},
        {"removeItem middle", [&](auto &l) { EXPECT_EQ(l.removeItem(&c), &c); }, "abd", {"removedItem:3"}},
        {"removeItem absent", [&](auto &l) { EXPECT_EQ(l.removeItem(&x), &x); }, "abcd", {}},
        {"removeListItem", [&](auto &l) { EXPECT_EQ(l.removeListItem(l.head()->next()), &b); }, "acd", {"removedItem:3"}},
        {"removeAll", [&](auto &l) { l.removeAll(); }, "", {"removedAllItems:0"}},
        {"swapElements", [&](auto &l) { l.swapElements(l.head(), l.tail()); }, "dbca", {}},
        {"splitList c", [&](auto &l) { EXPECT_EQ(names(l.splitList(&c)), "cd"); }, "ab", {"removedItem:3", "removedItem:2"}},
        {"splitList a", [&](auto &l) { EXPECT_EQ(names(l.splitList(&a)), "abcd"); }, "",
         {"removedItem:3", "removedItem:2", "removedItem:1", "removedItem:0"}},
        {"splitList absent", [&](auto &l) { EXPECT_EQ(l.splitList(&x).length(), 0); }, "abcd", {}},
        {"randomizeOrder", [&](auto &l) { l.randomizeOrder(); }, "?", {}},
        {"appendItems", [&](auto &l) { l.appendItems(make({&x, &a})); }, "abcdxa", {"addedItem:5", "addedItem:6"}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.what);
        notices.clear();
        auto list = make({&a, &b, &c, &d});
        // Listening starts after the list is filled, so only the operation's own notices are
        // compared.
        listen(list);
        testCase.operation(list);
        if (testCase.after != "?") {
            EXPECT_EQ(names(list), testCase.after);
            EXPECT_EQ(namesBackwards(list), testCase.after);
            EXPECT_EQ(list.length(), static_cast<int>(testCase.after.size()));
        }
        // Also runs for the shuffled list: its order is not known, but walking it backwards must
        // still give the same items as walking forwards.
        EXPECT_EQ(namesBackwardsInList(list), names(list));
        EXPECT_EQ(notices, testCase.notices);
    }
}

TEST_F(ListHeadTest, EmptyAndSingleItemEnds)
{
    ListHead<Item *> empty;
    listen(empty);
    EXPECT_EQ(empty.removeHead(), nullptr);
    EXPECT_EQ(empty.removeTail(), nullptr);
    // Taking from an empty list changes nothing and so sends nothing, whereas removeAll() below
    // sends its notice even then.
    EXPECT_TRUE(notices.empty());
    empty.removeAll();
    EXPECT_EQ(notices, std::vector<std::string>{"removedAllItems:0"});

    // In an empty list each of these positions leads to the same single-item list.
    for (int position : {-1, 0, 3, -7}) {
        ListHead<Item *> list;
        list.addAtPosition(&x, position);
        EXPECT_EQ(names(list), "x") << position;
    }

    notices.clear();
    ListHead<Item *> one(&a);
    listen(one);
    EXPECT_EQ(one.removeTail(), &a);
    EXPECT_EQ(one.length(), 0);
    // Taking the last item has to reset both ends. If one still pointed to the removed node, a
    // walk from that end would find it.
    EXPECT_EQ(one.head(), nullptr);
    EXPECT_EQ(one.tail(), nullptr);
    EXPECT_EQ(notices, std::vector<std::string>{"removedItem:0"});
}

TEST_F(ListHeadTest, QueriesAnswerAbsentItemsAsDocumented)
{
    auto list = make({&a, &b, &c});
    // The given item is part of the result unless the second argument is false.
    EXPECT_EQ(names(list.getElementsAfterPosition(&b)), "bc");
    EXPECT_EQ(names(list.getElementsAfterPosition(&b, false)), "c");
    EXPECT_EQ(list.getElementsAfterPosition(&x).length(), 0);
    // Returns an optional, so an absent item gives no value at all. getElementsAfterPosition()
    // answers the same question with an empty list.
    ASSERT_TRUE(list.getElementsBeforePosition(&b).has_value());
    EXPECT_EQ(names(*list.getElementsBeforePosition(&b)), "ab");
    EXPECT_EQ(names(*list.getElementsBeforePosition(&b, false)), "a");
    EXPECT_FALSE(list.getElementsBeforePosition(&x).has_value());
    EXPECT_EQ(list.getPosition(&c), 2);
    EXPECT_EQ(list.getPosition(&x), -1);
    EXPECT_EQ(list.getItemAt(1), &b);
    EXPECT_EQ(list.getItemAt(-1), nullptr);
    // The length is one past the last index, so it counts as absent.
    EXPECT_EQ(list.getItemAt(list.length()), nullptr);
    EXPECT_EQ(names(list.reverseList()), "cba");
    EXPECT_EQ(names(list.copy()), "abc");
    // The list still reads "abc", which shows that reverseList() and the queries before it work on
    // lists of their own.
    EXPECT_EQ(names(list), "abc");
}

TEST_F(ListHeadTest, ConvertArrayEmptiesTheArrayAndKeepsItsOrder)
{
    ArrayCollection<Item *> array;
    for (Item *item : {&a, &b, &c})
        array.addTail(item);
    auto list = ListHead<Item *>::convertArray(array);
    EXPECT_EQ(names(list), "abc");
    EXPECT_EQ(array.length(), 0);
}

// Rules code removes cards from a pile while it walks the pile.
TEST_F(ListHeadTest, AWalkGoesOnFromANodeRemovedUnderIt)
{
    auto list = make({&a, &b, &c, &d});
    std::string visited;
    // The loop variable holds a share of the node, so the node outlives its removal. It also keeps
    // its link to the next node, and without that link the walk would end after "a".
    for (auto node = list.head(); node; node = node->next()) {
        visited += node->item->name;
        list.removeItem(node->item);
    }
    EXPECT_EQ(visited, "abcd");
    EXPECT_EQ(list.length(), 0);

    list = make({&a, &b, &c, &d});
    visited.clear();
    for (auto node = list.head(); node; node = node->next()) {
        visited += node->item->name;
        // At b, first the node and then the whole list go away, yet c and d are still visited
        // through the links the removed nodes keep. Code that clears these links on removal would
        // cut such walks short.
        if (node->item == &b) {
            list.removeListItem(node);
            list.removeAll(); // even the rest of the list going away leaves the walk standing
        }
    }
    EXPECT_EQ(visited, "abcd");
}

TEST_F(ListHeadTest, RandomizeOrderDrawsOncePerItemAndSendsNothing)
{
    auto list = make({&a, &b, &c, &d});
    listen(list);
    // 0.5 of 4 → c; 0 of [a b d] → a; 0.99 of [b d] → d; then b.
    ScriptedRandom random({0.5, 0.0, 0.99, 0.3});
    list.randomizeOrder();
    EXPECT_EQ(names(list), "cadb");
    // The last item takes a draw as well, though with one item left any draw picks it.
    EXPECT_EQ(random.draws(), 4);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(namesBackwards(list), "cadb");
}

TEST_F(ListHeadTest, CopiesShareItemsButNotListeners)
{
    auto list = make({&a, &b});
    listen(list);
    // The copy gets nodes of its own that point to the same items. Adding c to it therefore leaves
    // the first list at "ab", and the listener registered there hears nothing.
    ListHead<Item *> copy = list;
    copy.addTail(&c);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(names(list), "ab");
    EXPECT_EQ(copy.tailItem(), &c);
    EXPECT_EQ(copy.headItem(), &a);
}

TEST_F(ListHeadTest, PlainValuesCompareByValue)
{
    ListHead<int> numbers;
    for (int n : {5, 7, 5})
        numbers.addTail(n);
    EXPECT_EQ(numbers.getPosition(5), 0);
    // Removes only the first match: 5, 7, 5 becomes 7, 5, so the head is now 7 and two items are
    // left.
    numbers.removeItem(5);
    EXPECT_EQ(numbers.headItem(), 7);
    EXPECT_EQ(numbers.length(), 2);
}

} // namespace
