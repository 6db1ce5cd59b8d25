#pragma once

#include "library/display/AdvancedClip.h"

class FilledBox;
class TextField;

// A counter of moves, time or score: its name, the value in `textField`, and
// the box `background` behind both, whose width the owner fits to the value.
class CounterDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 21;

    explicit CounterDisplay(const QString &name, QGraphicsItem *parent = nullptr);

    // Shows the value and fits the box behind it to its end.
    void setValue(const QString &value);

    TextField *textField() const { return m_textField; }
    FilledBox *background() const { return m_background; }

private:
    FilledBox *m_background;
    TextField *m_textField;
};
