/*
 * Implements the list interface over a shared vector, with bounds checks in place of exceptions:
 * reading or removing where nothing lies gives T{}. Copying an ArrayCollection copies only the
 * pointer, so both objects then work on one array; copy() and combine() make separate ones. For
 * number lists T{} is 0 and cannot be told from a stored 0, so check length() first where that
 * matters.
 */
#pragma once

#include "library/collections/IList.h"
#include "library/utils/Random.h"
#include "library/utils/RandomSource.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace arraycollection_detail {
// Picks the text form at compile time. Smart pointers are not pointers to is_pointer_v, so they
// fall to the last branch, which needs a type that converts to QString. This matters only for
// lists whose toString() is called.
template<typename T>
QString itemText(const T &item)
{
    if constexpr (std::is_arithmetic_v<T>)
        return QString::number(item);
    else if constexpr (std::is_pointer_v<T>)
        return item ? QStringLiteral("[object]") : QStringLiteral("null");
    else
        return QString(item);
}
} // namespace arraycollection_detail

// An array-backed list that sends no notices. It wraps the very array it is
// given, so changes through the collection show in the caller's array and
// the other way round.
template<typename T>
class ArrayCollection final : public IList<T>
{
public:
    using Array = std::shared_ptr<std::vector<T>>;

    // A null array is replaced by a new empty one, so the methods can use m_array without a null
    // check.
    explicit ArrayCollection(Array array = nullptr)
        : m_array(array ? std::move(array) : std::make_shared<std::vector<T>>())
    {
    }

    static ArrayCollection combine(const ArrayCollection &a, const ArrayCollection &b)
    {
        // Starts from a copy of the first array, so neither argument changes.
        auto array = std::make_shared<std::vector<T>>(*a.m_array);
        array->insert(array->end(), b.m_array->begin(), b.m_array->end());
        return ArrayCollection(array);
    }

    // The deck shuffle: exactly one draw per item; the argument ends empty.
    static ArrayCollection randomizeArray(ArrayCollection &collection)
    {
        ArrayCollection result;
        result.m_array->reserve(collection.length());
        while (collection.length() > 0) {
            // Needs draws from 0 up to but not including 1: with four items left, 0.6 gives
            // floor(2.4) = 2.
            int index = static_cast<int>(std::floor(RandomSource::next() * collection.length()));
            T item = collection.getItemAt(index);
            result.addTail(item);
            // Removes the first equal item, which may sit at another index than the one drawn.
            // Among equal items the outcome is the same, and the count still drops by one.
            collection.removeItem(item);
        }
        return result;
    }

    const Array &array() const { return m_array; }
    int length() const override { return static_cast<int>(m_array->size()); }

    T addHead(T item) override
    {
        m_array->insert(m_array->begin(), item);
        return item;
    }
    T addTail(T item) override
    {
        m_array->push_back(item);
        return item;
    }
    void addItemAt(T item, int index)
    {
        // Out-of-range positions are pulled to the nearest end: in a list of three, 9 becomes 3
        // and appends, and -2 becomes 0.
        index = std::clamp(index, 0, length());
        m_array->insert(m_array->begin() + index, item);
    }

    T removeHead() override
    {
        if (m_array->empty())
            return T{};
        T item = m_array->front();
        m_array->erase(m_array->begin());
        return item;
    }
    T removeTail() override
    {
        if (m_array->empty())
            return T{};
        T item = m_array->back();
        m_array->pop_back();
        return item;
    }
    // Takes out only the first equal item, and returns the argument whether or not it was found.
    T removeItem(T item) override
    {
        auto found = std::find(m_array->begin(), m_array->end(), item);
        if (found != m_array->end())
            m_array->erase(found);
        return item;
    }
    T removeItemAt(int index)
    {
        if (index < 0 || index >= length())
            return T{};
        T item = (*m_array)[index];
        m_array->erase(m_array->begin() + index);
        return item;
    }
    // Switches to a new array instead of emptying the old one. Whoever else holds the old array
    // keeps its items, and later changes are no longer shared.
    void removeAll() override { m_array = std::make_shared<std::vector<T>>(); }

    T headItem() const override { return m_array->empty() ? T{} : m_array->front(); }
    T tailItem() const override { return m_array->empty() ? T{} : m_array->back(); }
    T getItemAt(int index) const override
    {
        if (index < 0 || index >= length())
            return T{};
        return (*m_array)[index];
    }
    T getRandomItem() const
    {
        if (m_array->empty())
            return T{};
        // This indexing is unchecked, so it relies on randomInt leaving out its upper bound.
        return (*m_array)[Random::randomInt(0, length())];
    }
    // The first index that compares equal, or -1.
    int getItemIndex(const T &item) const
    {
        auto found = std::find(m_array->begin(), m_array->end(), item);
        return found == m_array->end() ? -1 : static_cast<int>(found - m_array->begin());
    }
    bool contains(const T &item) const { return getItemIndex(item) != -1; }

    // Duplicates the array but not what its items point to.
    ArrayCollection copy() const { return ArrayCollection(std::make_shared<std::vector<T>>(*m_array)); }
    void appendItems(const ArrayCollection &other)
    {
        std::vector<T> items = *other.m_array; // appending to itself must not grow while copying
        m_array->insert(m_array->end(), items.begin(), items.end());
    }
    QString toString() const
    {
        QStringList texts;
        for (const T &item : *m_array)
            texts << arraycollection_detail::itemText(item);
        return texts.join(QStringLiteral(", "));
    }
    // Reverses in place, so holders of the shared array see it too; returns itself for chaining.
    ArrayCollection &reverse()
    {
        std::reverse(m_array->begin(), m_array->end());
        return *this;
    }

private:
    Array m_array;
};
