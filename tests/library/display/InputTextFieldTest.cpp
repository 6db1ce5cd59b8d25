/*
 * Checks typing into a text field by sending key events straight to it, without needing focus or a
 * window. A key press is first reported through keyDown, then edits at the caret, and change
 * follows only if the text changed.
 */
#include "library/display/InputTextField.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class InputTextFieldTest : public ::testing::Test
{
protected:
    // The scene takes ownership of the field and deletes it, so the fixture does not.
    InputTextFieldTest() { scene.addItem(field); }

    void press(int key, const QString &text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        scene.sendEvent(field, &event);
    }

    QGraphicsScene scene;
    InputTextField *field = new InputTextField;
};

TEST_F(InputTextFieldTest, TypingEditsAtTheCaret)
{
    QSignalSpy changes(field, &InputTextField::change);
    // The key code is 0, so the typed character can come only from the event's text.
    press(0, QStringLiteral("a"));
    press(0, QStringLiteral("c"));
    press(Qt::Key_Left);
    press(0, QStringLiteral("b"));
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    EXPECT_EQ(field->caretIndex(), 2);
    // Home and Delete turn "abc" into "bc", End and Backspace leave "b". With the three letters
    // typed, that makes five changes.
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QStringLiteral("b"));
    EXPECT_EQ(changes.count(), 5) << "each change of the text, not the caret's moves";

    press(Qt::Key_Home);
    press(Qt::Key_Backspace);
    // Return and Escape do carry text, but it is a control character and must not be inserted.
    press(Qt::Key_Return, QStringLiteral("\r"));
    press(Qt::Key_Up);
    press(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(field->text(), QStringLiteral("b"));
    EXPECT_EQ(changes.count(), 5) << "keys that write no character change nothing";

    field->setText(QStringLiteral("set"));
    EXPECT_EQ(changes.count(), 5) << "only typing reports a change";
}

TEST_F(InputTextFieldTest, EveryKeyIsReportedBeforeItsEdit)
{
    QStringList seen;
    QObject::connect(field, &InputTextField::keyDown, [&](QKeyEvent *event) {
        seen << QStringLiteral("key %1 on '%2'").arg(event->text(), field->text());
    });
    QObject::connect(field, &InputTextField::change, [&] { seen << QStringLiteral("changed to '%1'").arg(field->text()); });
    press(0, QStringLiteral("k"));
    press(Qt::Key_Down);
    // The first entry still sees the empty text, so keyDown comes before the edit. The Down key is
    // reported too, with no text and no change after it.
    EXPECT_EQ(seen, QStringList({"key k on ''", "changed to 'k'", "key  on 'k'"}));
}

} // namespace
