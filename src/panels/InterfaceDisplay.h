#pragma once

#include "library/display/BarButton.h"

class CounterDisplay;
class FilledBox;
class TableBackdrop;
class TextField;

// The game screen's look: the backdrop `background`, the `topBar` with its
// command buttons, and the `bottomBar` with the game's name and the moves,
// time and score counters. The buttons on the right and the counters are
// placed by the screen for its width; the others stand where they are made.
class InterfaceDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal BAR_HEIGHT = 33;
    static constexpr qreal BUTTON_GAP = 2;

    explicit InterfaceDisplay(QGraphicsItem *parent = nullptr);

    TableBackdrop *background() const { return m_background; }
    FilledBox *topBar() const { return m_topBar; }
    FilledBox *bottomBar() const { return m_bottomBar; }
    BarButton *button(const QString &name) const;
    TextField *gameNameText() const { return m_gameNameText; }
    CounterDisplay *counter(const QString &name) const;

private:
    // Adds a button at x on the top bar and returns the x where the next one goes.
    qreal addButton(const QString &name, BarButton::Kind kind, const QString &icon, const QString &label, qreal x);

    TableBackdrop *m_background;
    FilledBox *m_topBar;
    FilledBox *m_bottomBar;
    TextField *m_gameNameText;
};
