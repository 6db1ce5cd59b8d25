#pragma once

#include "library/display/BarButton.h"

class CounterDisplay;
class FilledBox;
class TableBackdrop;
class TextField;

// The game screen's look: the backdrop `background`, the `topBar` with its
// command buttons, and the `bottomBar` with the game's name and the moves,
// time and score counters. layOut places the right-hand buttons and the
// counters for a width and hides the help, statistics and settings buttons
// that would run into them; the others stand where they are made.
//
// The undo, redo and restart buttons show whether they have something to do,
// and the truncate button whether the table is shown untruncated; the screen
// sets those states and hears the clicks, and the buttons keep their hover
// looks themselves.
class InterfaceDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal BAR_HEIGHT = 33;
    static constexpr qreal BUTTON_GAP = 2;

    explicit InterfaceDisplay(QGraphicsItem *parent = nullptr);

    void layOut(qreal width, qreal height, qreal stageWidth);
    // The counters from the stage's right edge, each box fitted to its value.
    void alignCounters(qreal stageWidth);

    // Undo, redo and restart: frame 3 while disabled, no hover then.
    void setEnabledLook(const QString &button, bool enabled);
    bool hasEnabledLook(const QString &button) const;
    // The truncate button's on state, keeping its hover look.
    void setUntruncatedLook(bool untruncated);

    TableBackdrop *background() const { return m_background; }
    FilledBox *topBar() const { return m_topBar; }
    FilledBox *bottomBar() const { return m_bottomBar; }
    BarButton *button(const QString &name) const;
    TextField *gameNameText() const { return m_gameNameText; }
    CounterDisplay *counter(const QString &name) const;

private:
    // Adds a button at x on the top bar and returns the x where the next one goes.
    qreal addButton(const QString &name, BarButton::Kind kind, const QString &icon, const QString &label, qreal x);
    void hoverWhileEnabled(BarButton *button);
    void hoverTruncateButton(BarButton *button);

    TableBackdrop *m_background;
    FilledBox *m_topBar;
    FilledBox *m_bottomBar;
    TextField *m_gameNameText;
    QStringList m_disabled;
    bool m_untruncated = false;
};
