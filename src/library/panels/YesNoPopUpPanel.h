#pragma once

#include "library/panels/Panel.h"

#include <functional>

// The question box with a yes and a no button. Both handlers are the
// caller's: each plays the click sound and hides the box itself.
class YesNoPopUpPanel : public Panel
{
    Q_OBJECT

public:
    YesNoPopUpPanel(std::shared_ptr<SharedObject> sharedObject, std::function<void()> yesHandler,
                    std::function<void()> noHandler, QGraphicsItem *parent = nullptr);

    // Which question is open; the caller sets and reads it, the box never does.
    QString action;
    // The caller paused the game to ask, so its no handler resumes it.
    bool menuPausedGame = false;

    // Title and question as plain text; the box keeps its size.
    void setText(const QString &title, const QString &text);
};
