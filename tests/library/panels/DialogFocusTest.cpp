/*
 * Checks who gets the keyboard when dialogs open and close over a screen with input fields. The
 * fixture stacks a form and a message over the screen inside a real, active window, then sends
 * presses through SceneInput and keys through QTest. Opening a dialog takes the focus from what
 * lies under it, and closing it gives the focus back, in whatever order stacked dialogs close.
 * Fades run on TimerService, so show() and hide() step its time by hand before anything is
 * checked.
 */
#include "accounts/FormDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/InputText.h"
#include "library/display/Stage.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/Panel.h"
#include "library/utils/TimerService.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog with one field that takes the focus when it shows, as the account forms do.
class FieldDialog : public Panel
{
    Q_OBJECT

public:
    FieldDialog()
    {
        auto *look = AdvancedClip::create<FormDisplay>(400, QStringLiteral("FORM"));
        field = look->addFieldRow(QStringLiteral("nameText"), QStringLiteral("NAME"));
        look->addButtonBar({{QStringLiteral("sendButton"), QStringLiteral("SEND")}}, false);
        setPanel(look);
    }
    void setShown(bool shown) override
    {
        // The base goes first because a graphics item that is not yet visible cannot get the
        // keyboard at once.
        Panel::setShown(shown);
        if (shown)
            field->takeFocus();
    }

    InputText *field;
};

// A screen with a field and a button under a form and a message, in an active window, time stepped by hand.
class DialogFocusTest : public ::testing::Test
{
protected:
    // The order of creation is the stacking order: siblings added later lie on top, so the form
    // covers the screen's own controls and the message covers the form. Both are as large as the
    // stage, which leaves no part of the screen beside them.
    DialogFocusTest()
    {
        stage.resize(800, 600);
        screen = AdvancedClip::create<AdvancedClip>();
        stage.scene()->addItem(screen);
        screenField = screen->addNamedChild(QStringLiteral("searchText"), new InputText(300));
        screenField->setPos(20, 280);
        otherField = screen->addNamedChild(QStringLiteral("passwordText"), new InputText(300));
        otherField->setPos(20, 330);
        screenButton = screen->addNamedChild(QStringLiteral("playButton"), AdvancedClip::create<ButtonClip>());
        screenButton->setActualSize(120, 30);
        screenButton->setPos(600, 300);
        form = AdvancedClip::create<FieldDialog>();
        form->setParentItem(screen);
        form->setSize(800, 600);
        // The box does not hide itself on OK, so the handler does it. It reads the member when the
        // button is pressed, long after this assignment is complete.
        message = AdvancedClip::create<OkPopUpPanel>(nullptr, [this] { message->setShown(false); });
        message->setParentItem(screen);
        message->setSize(800, 600);
        message->setText(QStringLiteral("Error"), QStringLiteral("Something went wrong"));
        stage.show();
        stage.activateWindow();
        // Qt gives no item the input focus in a window that is not active, so without this wait
        // the focus checks would fail for the wrong reason.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage));
        screenField->setText(QStringLiteral("ann"));
        screenField->takeFocus();
    }

    // A fade takes five ticks of 10 ms, so 100 ms brings any running one to its end.
    static void settle() { TimerService::instance().advance(100); }
    void show(Panel *dialog)
    {
        dialog->setShown(true);
        settle();
    }
    void hide(Panel *dialog)
    {
        dialog->setShown(false);
        settle();
    }
    static QPointF middleOf(const QGraphicsItem *item) { return item->mapToScene(item->boundingRect().center()); }
    AdvancedClip *messageBox() const { return message->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    // Tab comes first because it could move the focus to a field under the dialog, where the
    // letters would then show up in the text.
    void typeOnStage(const QString &keys)
    {
        QTest::keyClick(&stage, Qt::Key_Tab);
        QTest::keyClicks(&stage, keys);
    }

    // The order of these three matters: the input holds on to the scene of the stage, so the stage
    // has to be built before it and destroyed after it.
    StylesInstalled styles;
    Stage stage;
    SceneInput input{*stage.scene()};
    // The scene owns the screen from addItem() on, and the items below it go with their parent, so
    // the fixture deletes none of them.
    AdvancedClip *screen;
    InputText *screenField;
    InputText *otherField;
    ButtonClip *screenButton;
    FieldDialog *form;
    OkPopUpPanel *message;
};

TEST_F(DialogFocusTest, AMessageTakesThePressesAndTheKeysAndGivesTheFocusBack)
{
    QSignalSpy clicks(screenButton, &ButtonClip::clicked);
    show(message);
    EXPECT_FALSE(screenField->hasInputFocus());
    const QPointF inTheBox = messageBox()->mapToScene(QPointF(30, 60));
    // One place inside the box and three on controls covered by the message. Typing follows each
    // press, so a field that quietly took the focus would give itself away.
    for (const QPointF &at : {inTheBox, middleOf(screenButton), middleOf(screenField), middleOf(otherField)}) {
        input.tap(at);
        typeOnStage(QStringLiteral("xyz"));
    }
    EXPECT_EQ(screenField->text(), QStringLiteral("ann")) << "no key reached a field under the message";
    EXPECT_EQ(otherField->text(), QString());
    EXPECT_FALSE(screenField->hasInputFocus());
    EXPECT_FALSE(otherField->hasInputFocus());
    EXPECT_EQ(clicks.count(), 0);

    hide(message);
    EXPECT_TRUE(screenField->hasInputFocus()) << "the field the message interrupted, not the one pressed under it";
    QTest::keyClicks(&stage, QStringLiteral("e"));
    EXPECT_EQ(screenField->text(), QStringLiteral("anne"));
}

TEST_F(DialogFocusTest, AFocusGivenUnderAnOpenMessageWaitsTillItCloses)
{
    // With no field focused beforehand, there is nothing for the message to give back. The focus
    // seen at the end can come only from the takeFocus() made while it was open.
    screenField->clearFocus();
    show(message);
    screenField->takeFocus();
    EXPECT_FALSE(screenField->hasInputFocus());
    typeOnStage(QStringLiteral("xyz"));
    EXPECT_EQ(screenField->text(), QStringLiteral("ann"));
    hide(message);
    EXPECT_TRUE(screenField->hasInputFocus());
}

TEST_F(DialogFocusTest, DialogsOverDialogsGiveTheFocusBackInTurn)
{
    const struct
    {
        const char *name;
        bool formClosesFirst;
    } cases[] = {
        {"the message closes, then the form", false},
        {"the form closes under its message, then the message", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        screenField->takeFocus();
        show(form);
        ASSERT_TRUE(form->field->hasInputFocus());
        QTest::keyClicks(&stage, QStringLiteral("bo"));
        show(message);
        input.tap(middleOf(form->field));
        typeOnStage(QStringLiteral("xyz"));
        EXPECT_EQ(form->field->text(), QStringLiteral("bo"));
        if (c.formClosesFirst) {
            // The form's field was the one the message interrupted, but it is gone now. The focus
            // has to pass on to the field the form itself had interrupted, and not before the
            // message closes too.
            hide(form);
            EXPECT_FALSE(screenField->hasInputFocus()) << "not while the message is up";
        } else {
            hide(message);
            EXPECT_TRUE(form->field->hasInputFocus());
        }
        hide(c.formClosesFirst ? static_cast<Panel *>(message) : form);
        EXPECT_TRUE(screenField->hasInputFocus()) << "back where the form came from";
        // The next case uses the same form and expects to read just "bo" again.
        form->field->clear();
    }
}

TEST_F(DialogFocusTest, APressOnADialogKeepsTheFocusWithinIt)
{
    show(form);
    const AdvancedClip *box = form->childAs<AdvancedClip>(QStringLiteral("panel.panel"));
    // A bare spot of the box, the backdrop over a screen field, and the backdrop near the corner
    // of the window.
    for (const QPointF &at : {box->mapToScene(QPointF(10, 10)), middleOf(screenField), QPointF(5, 5)}) {
        input.tap(at);
        EXPECT_TRUE(form->field->hasInputFocus());
    }
    hide(form);
}

} // namespace

#include "DialogFocusTest.moc"
