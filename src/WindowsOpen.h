#pragma once

#include <QList>

class SimplePanel;

// The window stack: the open dialogs in the order they were opened, the last
// on top. One list, made by the main menu and shared by reference with the
// game screen, its pause menu and the account panels.
using WindowsOpen = QList<SimplePanel *>;
