#pragma once

#include <QList>
#include <QPointer>

class SimplePanel;

// The dialogs open over the screens, the last opened on top: the one list
// that the main menu, the game screen, its pause menu and the login screens
// share (each holds the same object). Opening a dialog pushes it; closing it
// takes that very entry out, wherever it stands, so a dialog closed from
// below another never takes the other's entry with it.
class WindowStack
{
public:
    int length() const { return static_cast<int>(m_windows.size()); }
    bool isEmpty() const { return m_windows.isEmpty(); }
    bool contains(const SimplePanel *window) const;
    // The top window, or none.
    SimplePanel *top() const;

    // Pushing a window that is already open moves it to the top.
    void push(SimplePanel *window);
    // Takes the top window off and returns it; none when the stack is empty.
    SimplePanel *pop();
    // Takes this window off wherever it stands; false when it was not open.
    bool remove(const SimplePanel *window);

private:
    QList<QPointer<SimplePanel>> m_windows;
};
