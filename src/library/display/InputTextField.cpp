/*
 * Turns key presses into edits of the text and moves of a caret. keyPressEvent reports the key,
 * lets edit apply it, then compares the text before and after to decide whether to send change.
 * The caret is an index from 0 to the text's length, and paint finds its place by measuring the
 * text to its left.
 */
#include "library/display/InputTextField.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

InputTextField::InputTextField(QGraphicsItem *parent) : TextField(parent)
{
    setFlag(ItemIsFocusable);
}

void InputTextField::setCaretIndex(int index)
{
    m_caret = std::clamp(index, 0, int(text().size()));
    update();
}

void InputTextField::keyPressEvent(QKeyEvent *event)
{
    emit keyDown(event);
    // A keyDown slot or an earlier setText may have shortened the text, so the caret is pulled
    // back before it is used.
    m_caret = std::min(m_caret, int(text().size()));
    const QString before = text();
    if (!edit(event)) {
        event->ignore();
        return;
    }
    event->accept();
    update();
    if (text() != before)
        emit change();
}

bool InputTextField::edit(QKeyEvent *event)
{
    QString typed = text();
    switch (event->key()) {
    case Qt::Key_Backspace:
        // With "abc" and the caret at 2, the caret drops to 1 and b goes, leaving "ac".
        if (m_caret > 0)
            typed.remove(--m_caret, 1);
        break;
    case Qt::Key_Delete:
        typed.remove(m_caret, 1);
        break;
    case Qt::Key_Left:
        m_caret = std::max(m_caret - 1, 0);
        break;
    case Qt::Key_Right:
        m_caret = std::min(m_caret + 1, int(typed.size()));
        break;
    case Qt::Key_Home:
        m_caret = 0;
        break;
    case Qt::Key_End:
        m_caret = int(typed.size());
        break;
    default: {
        const QString characters = event->text();
        // Enter and Escape carry control characters and a modifier alone carries no text; they are
        // refused here, and keyPressEvent then ignores the event.
        if (characters.isEmpty() || std::any_of(characters.begin(), characters.end(), [](QChar c) { return !c.isPrint(); }))
            return false;
        typed.insert(m_caret, characters);
        m_caret += int(characters.size());
    }
    }
    setText(typed);
    return true;
}

void InputTextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    TextField::paint(painter, option, widget);
    if (!hasFocus())
        return;
    const qreal x = GUTTER + QFontMetricsF(font()).horizontalAdvance(text().left(m_caret));
    painter->setPen(QPen(color(), 1));
    painter->drawLine(QPointF(x, GUTTER), QPointF(x, GUTTER + QFontMetricsF(font()).height()));
}

void InputTextField::focusInEvent(QFocusEvent *event)
{
    TextField::focusInEvent(event);
    update();
    emit focusIn();
}

void InputTextField::focusOutEvent(QFocusEvent *event)
{
    TextField::focusOutEvent(event);
    update();
    emit focusOut();
}

void InputTextField::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // The caret goes to the end wherever in the text the press lands.
    setCaretIndex(int(text().size()));
    event->accept();
}
