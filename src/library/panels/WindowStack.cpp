/*
 * Keeps open panels in a list of weak pointers, so a panel destroyed while listed leaves a null
 * entry that still counts towards length().
 */
#include "library/panels/WindowStack.h"

#include "library/panels/SimplePanel.h"

#include <algorithm>

bool WindowStack::contains(const SimplePanel *window) const
{
    // Without the null test, a null argument would match the entry of a destroyed panel.
    return window && std::any_of(m_windows.cbegin(), m_windows.cend(),
                                 [window](const QPointer<SimplePanel> &open) { return open.data() == window; });
}

SimplePanel *WindowStack::top() const
{
    return m_windows.isEmpty() ? nullptr : m_windows.last().data();
}

void WindowStack::push(SimplePanel *window)
{
    if (!window)
        return;
    // Removing first keeps each panel listed once.
    remove(window);
    m_windows.append(window);
}

SimplePanel *WindowStack::pop()
{
    return m_windows.isEmpty() ? nullptr : m_windows.takeLast().data();
}

bool WindowStack::remove(const SimplePanel *window)
{
    return window && m_windows.removeIf([window](const QPointer<SimplePanel> &open) { return open.data() == window; }) > 0;
}
