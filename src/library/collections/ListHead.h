/*
 * Keeps items in a chain of shared nodes and reports changes to registered callbacks. The public
 * adding and removing methods go through linkBefore and unlink, which alone keep the links, both
 * ends and the length in step, and then call notify. Methods that return a new list build it with
 * linkBefore directly, as nobody can be listening to it yet. Lookups walk from the head and stop
 * at the first equal item, so they take longer as the list grows.
 */
#pragma once

#include "library/collections/ArrayCollection.h"
#include "library/collections/DoubleLinkedList.h"
#include "library/collections/IList.h"
#include "library/collections/ListChangedEvent.h"
#include "library/utils/RandomSource.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A doubly linked list that tells its listeners of every change. Every pile of
// the card table is one (head = bottom card, tail = top card), and so is every
// set of cards being moved. Items are references; the list never owns them.
template<typename T>
class ListHead final : public IList<T>
{
public:
    using Node = DoubleLinkedList<T>;
    using NodePtr = typename Node::Ptr;
    using Listener = std::function<void(const ListChangedEvent &)>;

    ListHead() = default;
    explicit ListHead(T item) { addTail(item); }

    // Lists are handed around by value (a moved set of cards, a split pile);
    // a copy shares the items, gets fresh nodes and no listeners.
    ListHead(const ListHead &other) { appendSilently(other); }
    // The target keeps its own listeners, but they get no notice of the new contents.
    ListHead &operator=(const ListHead &other)
    {
        if (this != &other) {
            clearSilently();
            appendSilently(other);
        }
        return *this;
    }
    ListHead(ListHead &&other) noexcept { takeNodes(other); }
    // Takes over the nodes themselves, so node pointers held from the source now belong to this
    // list. Listeners stay with the list they were added to, and neither side is notified.
    ListHead &operator=(ListHead &&other) noexcept
    {
        if (this != &other) {
            clearSilently();
            takeNodes(other);
        }
        return *this;
    }
    ~ListHead() override { clearSilently(); }

    // Listeners are called synchronously, in registration order, after each change.
    int addListener(Listener listener)
    {
        // Ids count up from 1 and are not reused, so an old id cannot remove a later listener.
        m_listeners.push_back({++m_lastListenerId, std::move(listener)});
        return m_lastListenerId;
    }
    void removeListener(int id)
    {
        // An unknown id removes nothing. A listener removed while a notice is going out still gets
        // that notice, because notify walks a copy.
        std::erase_if(m_listeners, [id](const auto &entry) { return entry.first == id; });
    }

    // Empties the argument, and with it any array shared with it. Taking from the back and adding
    // at the head keeps the order: 1, 2, 3 goes in as 3, 2, 1 and reads 1, 2, 3 again.
    static ListHead convertArray(ArrayCollection<T> &array)
    {
        ListHead list;
        auto items = array.array();
        while (!items->empty()) {
            T item = items->back();
            items->pop_back();
            list.addHead(item);
        }
        return list;
    }

    // The reference follows the list: after a change it may name another node. Copy the pointer to
    // hold on to one node.
    const NodePtr &head() const { return m_head; }
    const NodePtr &tail() const { return m_tail; }
    T headItem() const override { return m_head ? m_head->item : T{}; }
    T tailItem() const override { return m_tail ? m_tail->item : T{}; }
    int length() const override { return m_length; }
    bool isEmpty() const { return m_length == 0; }

    T addHead(T item) override
    {
        auto node = std::make_shared<Node>(item);
        // On an empty list m_head is none, which linkBefore takes as "append", giving the same
        // result.
        linkBefore(node, m_head);
        notify(ListChangedEvent::ADDED_ITEM);
        return item;
    }

    T addTail(T item) override
    {
        auto node = std::make_shared<Node>(item);
        linkBefore(node, nullptr);
        notify(ListChangedEvent::ADDED_ITEM);
        return item;
    }

    // -1, a position past the end, another negative or a fractional position all append.
    T addAtPosition(T item, double position)
    {
        // Stays none unless the walk reaches the position, and none means append. In [a, b],
        // position 1 inserts between them, while 2 runs off the end and appends.
        NodePtr before;
        if (position >= 0 && std::floor(position) == position) {
            long count = static_cast<long>(position);
            for (NodePtr node = m_head; node; node = node->m_next) {
                if (count-- == 0) {
                    before = node;
                    break;
                }
            }
        }
        linkBefore(std::make_shared<Node>(item), before);
        notify(ListChangedEvent::ADDED_ITEM);
        return item;
    }

    // The node must belong to this list, otherwise this list's ends and length would no longer
    // match its chain. A null node appends.
    T addItemBeforeElement(T item, const NodePtr &node)
    {
        linkBefore(std::make_shared<Node>(item), node);
        notify(ListChangedEvent::ADDED_ITEM);
        return item;
    }

    T addItemAfterElement(T item, const NodePtr &node)
    {
        // Here the node must not be null. After the tail, m_next is none, so the item is appended.
        linkBefore(std::make_shared<Node>(item), node->m_next);
        notify(ListChangedEvent::ADDED_ITEM);
        return item;
    }

    T removeHead() override
    {
        if (!m_head)
            return T{};
        return removeListItem(m_head);
    }

    T removeTail() override
    {
        if (!m_tail)
            return T{};
        return removeListItem(m_tail);
    }

    // Removes the first equal item. When there is none, no notice goes out and the argument is
    // still returned.
    T removeItem(T item) override
    {
        if (NodePtr node = findNode(item))
            removeListItem(node);
        return item;
    }

    // The unlinked node keeps its own links, so a walk standing on it can go on.
    T removeListItem(const NodePtr &node)
    {
        // The argument may be m_head or m_tail itself, which unlink reassigns. This copy keeps the
        // node alive and the right one in hand until its item is returned.
        NodePtr keep = node;
        unlink(keep);
        notify(ListChangedEvent::REMOVED_ITEM);
        return keep->item;
    }

    void removeAll() override
    {
        clearSilently();
        // Sent even if the list was already empty.
        notify(ListChangedEvent::REMOVED_ALL_ITEMS);
    }

    // Only the items trade places, so a held node now carries the other item. No notice is sent.
    void swapElements(const NodePtr &a, const NodePtr &b) { std::swap(a->item, b->item); }

    // Moves the item and what follows it into a new list: [a, b, c, d] split at b leaves [a] and
    // returns [b, c, d]. An absent item leaves this list alone and returns an empty one.
    ListHead splitList(T item)
    {
        ListHead result;
        NodePtr node = findNode(item);
        while (node) {
            NodePtr next = node->m_next;
            unlink(node);
            // One notice per item, sent while the split is still under way: in that example
            // listeners see lengths 3, 2 and 1.
            notify(ListChangedEvent::REMOVED_ITEM);
            result.linkBefore(std::make_shared<Node>(node->item), nullptr);
            node = next;
        }
        return result;
    }

    // No list at all (an empty optional) when the item is absent.
    std::optional<ListHead> getElementsBeforePosition(T item, bool inclusive = true) const
    {
        // Keeps "absent" apart from "nothing before it", which is an empty list when the item is
        // the head and inclusive is false. For b in [a, b, c] the result is [a, b], or [a] when
        // not inclusive.
        if (!findNode(item))
            return std::nullopt;
        ListHead result;
        for (NodePtr node = m_head; node; node = node->m_next) {
            bool found = node->item == item;
            if (found && !inclusive)
                break;
            result.linkBefore(std::make_shared<Node>(node->item), nullptr);
            if (found)
                break;
        }
        return result;
    }

    // For b in [a, b, c] gives [b, c], or [c] when not inclusive. Unlike its counterpart, it
    // returns an empty list for an absent item too.
    ListHead getElementsAfterPosition(T item, bool inclusive = true) const
    {
        ListHead result;
        NodePtr node = findNode(item);
        if (node && !inclusive)
            node = node->m_next;
        for (; node; node = node->m_next)
            result.linkBefore(std::make_shared<Node>(node->item), nullptr);
        return result;
    }

    void appendItems(const ListHead &other)
    {
        // Copy first: appending a list to itself must not walk forever.
        std::vector<T> items = other.toVector();
        // Goes through addTail, so listeners get a notice for each item.
        for (const T &item : items)
            addTail(item);
    }

    ListHead reverseList() const
    {
        ListHead result;
        for (NodePtr node = m_tail; node; node = node->previous())
            result.linkBefore(std::make_shared<Node>(node->item), nullptr);
        return result;
    }

    // One draw from the random source per item; sends no notice.
    void randomizeOrder()
    {
        ArrayCollection<T> pool;
        for (NodePtr node = m_head; node; node = node->m_next)
            pool.addTail(node->item);
        // The shuffled list is built from new nodes, so node pointers taken before no longer
        // belong to it.
        clearSilently();
        while (pool.length() > 0) {
            // Needs draws below 1: with four items left, 0.6 gives index 2, while 1 would give 4,
            // past the end.
            int index = static_cast<int>(std::floor(RandomSource::next() * pool.length()));
            T item = pool.getItemAt(index);
            pool.removeItemAt(index);
            linkBefore(std::make_shared<Node>(item), nullptr);
        }
    }

    int getPosition(T item) const
    {
        int position = 0;
        for (NodePtr node = m_head; node; node = node->m_next, ++position) {
            if (node->item == item)
                return position;
        }
        return -1;
    }

    // Walks from the head on each call, so step through nodes instead of counting indexes over a
    // long list.
    T getItemAt(int index) const override
    {
        if (index < 0 || index >= m_length)
            return T{};
        NodePtr node = m_head;
        while (index-- > 0)
            node = node->m_next;
        return node->item;
    }

    bool contains(T item) const { return findNode(item) != nullptr; }

    ListHead copy() const { return ListHead(*this); }

    std::vector<T> toVector() const
    {
        std::vector<T> items;
        items.reserve(m_length);
        for (NodePtr node = m_head; node; node = node->m_next)
            items.push_back(node->item);
        return items;
    }

private:
    // Compares with ==, so for pointer items it looks for the same object, not an equal one.
    NodePtr findNode(const T &item) const
    {
        for (NodePtr node = m_head; node; node = node->m_next) {
            if (node->item == item)
                return node;
        }
        return nullptr;
    }

    // Links a fresh node before `before`, or at the tail when `before` is none.
    void linkBefore(const NodePtr &node, const NodePtr &before)
    {
        if (!before) {
            node->m_previous = m_tail;
            node->m_previousInList = m_tail.get();
            node->m_next = nullptr;
            if (m_tail)
                m_tail->m_next = node;
            else
                m_head = node;
            m_tail = node;
        } else {
            // `before` may be a reference to m_head or to the previous node's m_next, the very
            // pointers overwritten at the end of this branch. Its last use must therefore come
            // before them.
            NodePtr previous = before->previous();
            node->m_previous = previous;
            node->m_previousInList = previous.get();
            node->m_next = before;
            before->m_previous = node;
            before->m_previousInList = node.get();
            if (previous)
                previous->m_next = node;
            else
                m_head = node;
        }
        ++m_length;
    }

    // The node must be in this list: unlinking it twice would relink its old neighbours and count
    // the length down again. The caller must pass a pointer of its own, not m_head or m_tail,
    // since those change here.
    void unlink(const NodePtr &node)
    {
        NodePtr previous = node->previous();
        const NodePtr &next = node->m_next;
        if (previous)
            previous->m_next = next;
        else
            m_head = next;
        // The neighbour's two backward links must change together, as walks may use either one.
        if (next) {
            next->m_previous = previous;
            next->m_previousInList = previous.get();
        } else {
            m_tail = previous;
        }
        --m_length;
    }

    // `other` must not be this list, or the walk would chase its own new nodes forever. Assignment
    // rules that out beforehand.
    void appendSilently(const ListHead &other)
    {
        for (NodePtr node = other.m_head; node; node = node->m_next)
            linkBefore(std::make_shared<Node>(node->item), nullptr);
    }

    // Expects this list to be empty already; move assignment clears it first.
    void takeNodes(ListHead &other)
    {
        m_head = std::move(other.m_head);
        m_tail = std::move(other.m_tail);
        m_length = std::exchange(other.m_length, 0);
        other.m_head = nullptr;
        other.m_tail = nullptr;
    }

    // Breaks the forward chain node by node so that a long list is not freed recursively.
    void clearSilently()
    {
        NodePtr node = std::move(m_head);
        // Stops at a node somebody else still holds, leaving its forward links whole for that
        // holder.
        while (node && node.use_count() == 1)
            node = std::move(node->m_next);
        m_head = nullptr;
        m_tail = nullptr;
        m_length = 0;
    }

    // Called once links and length are settled, so a listener may read or even change the list.
    // Such a change sends its own notice before this one has reached the remaining listeners.
    void notify(const QString &kind)
    {
        if (m_listeners.empty())
            return;
        ListChangedEvent event(ListChangedEvent::LIST_CHANGED, kind);
        // A listener may add or remove listeners; walk a snapshot.
        auto listeners = m_listeners;
        for (const auto &entry : listeners)
            entry.second(event);
    }

    // Head and tail are both null exactly when m_length is 0.
    NodePtr m_head;
    NodePtr m_tail;
    int m_length = 0;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_lastListenerId = 0;
};
