#pragma once

#include "library/panels/Panel.h"

#include <functional>

// The message box with one OK button; its box grows to fit the message. The
// OK handler is the caller's: it plays the click sound and hides the box.
class OkPopUpPanel : public Panel
{
    Q_OBJECT

public:
    OkPopUpPanel(std::shared_ptr<SharedObject> sharedObject, std::function<void()> okHandler,
                 QGraphicsItem *parent = nullptr);

    // Title and message, both shown as plain text; the box is refitted and centred again vertically.
    void setText(const QString &title, const QString &text);
    // The message, and the pop-up shown.
    void showMessage(const QString &title, const QString &text);
};
