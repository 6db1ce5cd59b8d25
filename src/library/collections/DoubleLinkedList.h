#pragma once

#include <memory>

template<typename T>
class ListHead;

// A node of a ListHead. Nodes are shared so that a node unlinked during a walk
// stays alive and keeps its links for the walker that stands on it.
template<typename T>
class DoubleLinkedList
{
public:
    using Ptr = std::shared_ptr<DoubleLinkedList<T>>;

    explicit DoubleLinkedList(T item, const Ptr &previous = nullptr, const Ptr &next = nullptr)
        : item(item), m_previous(previous), m_next(next)
    {
    }

    T item;

    Ptr previous() const { return m_previous.lock(); }
    const Ptr &next() const { return m_next; }
    // For a walk over a list that it leaves unchanged: the previous node without
    // taking a share in it (the pile layouts walk every card after each move).
    // Only valid while the node is in its list.
    const DoubleLinkedList *previousInList() const { return m_previousInList; }

private:
    friend class ListHead<T>;

    // The backward link is weak so that a chain of nodes never keeps itself alive.
    std::weak_ptr<DoubleLinkedList<T>> m_previous;
    DoubleLinkedList *m_previousInList = nullptr; // the same link, while the node is in a list
    Ptr m_next;
};
