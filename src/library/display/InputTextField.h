#pragma once

#include "library/display/TextField.h"

class QKeyEvent;

// A text field the player types into. A press gives it the focus; while it
// has the focus a caret shows where typing goes, printable characters go in
// there, Backspace and Delete take one out, and Left, Right, Home and End move
// the caret. Every key pressed in it is reported first, then a change of its
// text by the typing; setText reports no change.
class InputTextField : public TextField
{
    Q_OBJECT

public:
    explicit InputTextField(QGraphicsItem *parent = nullptr);

    int caretIndex() const { return m_caret; }
    void setCaretIndex(int index);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void keyDown(QKeyEvent *event);
    void change();
    void focusIn();
    void focusOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // Applies an editing key; false when the key does not edit.
    bool edit(QKeyEvent *event);

    int m_caret = 0;
};
