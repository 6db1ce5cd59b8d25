#pragma once

#include <QtGlobal>

#include <functional>
#include <utility>

// A part that is made the first time it is used, by the maker it was given,
// and kept from then on: a screen the player has not opened yet costs the
// start-up nothing. It reads like a pointer to the part; ifMade() looks
// without making.
template<typename T>
class OnFirstUse
{
public:
    OnFirstUse() = default;

    OnFirstUse(const OnFirstUse &) = delete;
    OnFirstUse &operator=(const OnFirstUse &) = delete;

    void setMaker(std::function<T *()> make) { m_make = std::move(make); }

    T *get() const
    {
        if (!m_made) {
            Q_ASSERT_X(!m_making, "OnFirstUse", "a part used while it is being made");
            m_making = true;
            m_made = m_make();
            m_making = false;
        }
        return m_made;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

    T *ifMade() const { return m_made; }
    bool isMade() const { return m_made != nullptr; }

private:
    std::function<T *()> m_make;
    mutable T *m_made = nullptr;
    mutable bool m_making = false;
};
