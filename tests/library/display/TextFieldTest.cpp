/*
 * Checks that a text field's size, position, line count and picture follow its latest settings,
 * however many changes came before. The anchor tests run a list of steps on a box of known place
 * and width and look at the edge that must not move. The others compare a changed field with a
 * fresh or an untouched one, or with the bounds its scene reports. With auto size the box follows
 * the text; without it, the box keeps the width it was given.
 */
#include "library/display/TextField.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr qreal START_X = 100;
constexpr qreal START_WIDTH = 100;

// The width a box of this text takes when it grows from the left.
qreal widthOf(const QString &text)
{
    // Uses the same font style as the anchor test, since the result is compared with a box
    // measured there.
    TextField field;
    field.setFontStyle(14);
    field.setAutoSize(TextField::AutoSize::Left);
    field.setText(text);
    return field.width();
}

enum class Edge { Left, Centre, Right };

// One run of the anchor test: the steps to take, the edge to look at and where it must be. The
// expected place is a function so that it is worked out while the test runs, as one case measures
// a text field of its own for it.
struct AnchorCase
{
    const char *name;
    // Run on a box of 100 units at x = 100.
    std::function<void(TextField &)> steps;
    Edge edge;
    // Where that edge of the box must stand after the steps.
    std::function<qreal()> expected;
};

class TextFieldAnchorTest : public ::testing::TestWithParam<AnchorCase>
{
};

qreal edgeOf(const TextField &field, Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return field.x();
    case Edge::Centre:
        return field.x() + field.width() / 2;
    case Edge::Right:
        return field.x() + field.width();
    }
    // None of the three edges gets here; it gives the function a result on the path after the
    // switch.
    return 0;
}

// However many changes come before the box is next measured, it ends where
// one change at a time would have put it.
TEST_P(TextFieldAnchorTest, TheBoxKeepsItsEdgeThroughEveryChange)
{
    const AnchorCase &param = GetParam();
    TextField field;
    field.setFontStyle(14);
    // The box covers 100 to 200 before the steps, so its left edge, centre and right edge are at
    // 100, 150 and 200.
    field.setSize(START_WIDTH, 20);
    field.setX(START_X);
    param.steps(field);
    EXPECT_NEAR(edgeOf(field, param.edge), param.expected(), 0.001);
    // The bounds the scene works with have to agree with the field's own width.
    EXPECT_NEAR(field.boundingRect().width(), field.width(), 0.001);
}

const QString SHORT = QStringLiteral("ABC");
const QString LONG = QStringLiteral("A MUCH LONGER LABEL THAN THE BOX");

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextFieldAnchorTest,
    ::testing::Values(
        AnchorCase{"GrowsFromTheLeft",
                   [](TextField &field) {
                       field.setAutoSize(TextField::AutoSize::Left);
                       field.setText(SHORT);
                       field.setText(LONG);
                   },
                   Edge::Left, [] { return START_X; }},
        AnchorCase{"GrowsFromTheCentre",
                   [](TextField &field) {
                       // Grows to the long text and shrinks to the short one; the centre has to be
                       // at 150 after both.
                       field.setAutoSize(TextField::AutoSize::Center);
                       field.setText(LONG);
                       field.setText(SHORT);
                   },
                   Edge::Centre, [] { return START_X + START_WIDTH / 2; }},
        AnchorCase{"GrowsFromTheRight",
                   [](TextField &field) {
                       // The text is set while the box is still fixed, and the font changes once
                       // it follows its text, so the right edge at 200 has to hold through a
                       // change of font as well.
                       field.setText(LONG);
                       field.setAutoSize(TextField::AutoSize::Right);
                       field.setFontStyle(20, true);
                   },
                   Edge::Right, [] { return START_X + START_WIDTH; }},
        // The text changed while the box grew from the left and was never measured;
        // from the centre it grows from the middle of the box it had.
        AnchorCase{"TurnsFromTheLeftToTheCentre",
                   [](TextField &field) {
                       // Only the left edge holds at first, so the box runs from 100 to 100 plus
                       // the short text's width. The middle of that box, not the 150 of the
                       // starting one, is what the centre then keeps.
                       field.setAutoSize(TextField::AutoSize::Left);
                       field.setText(SHORT);
                       field.setAutoSize(TextField::AutoSize::Center);
                       field.setText(LONG);
                   },
                   Edge::Centre, [] { return START_X + widthOf(SHORT) / 2; }},
        AnchorCase{"UnwrapsIntoTheCentre",
                   [](TextField &field) {
                       // While the text wraps, the box keeps its width of 100 even with auto size
                       // on. Its centre is therefore still 150 when the wrap is taken away and the
                       // box grows to one line.
                       field.setWordWrap(true);
                       field.setAutoSize(TextField::AutoSize::Center);
                       field.setText(LONG);
                       field.setWordWrap(false);
                   },
                   Edge::Centre, [] { return START_X + START_WIDTH / 2; }},
        AnchorCase{"KeepsItsWidthWithoutAutoSize",
                   [](TextField &field) {
                       // Without auto size the long text changes nothing, and setting the width
                       // moves only the right edge: 100 + 60 = 160.
                       field.setText(LONG);
                       field.setWidth(60);
                   },
                   Edge::Right, [] { return START_X + 60; }}),
    [](const ::testing::TestParamInfo<AnchorCase> &info) { return std::string(info.param.name); });

// Paints the field straight into an image, without a scene, so that two fields can be compared
// pixel by pixel.
QImage painted(TextField &field)
{
    QImage image(160, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    field.paint(&painter, nullptr, nullptr);
    return image;
}

TEST(TextFieldLayoutTest, APaintAfterAChangeShowsTheNewTextAsAFreshBoxWould)
{
    TextField changed;
    changed.setSize(160, 30);
    changed.setText(QStringLiteral("WWWWWWWW"));
    // Painting here makes the field lay out its first text, so a layout kept from before the
    // changes would show in the next picture.
    const QImage before = painted(changed);
    changed.setAlignment(Qt::AlignRight);
    changed.setText(QStringLiteral("Il"));

    TextField fresh;
    fresh.setSize(160, 30);
    fresh.setAlignment(Qt::AlignRight);
    fresh.setText(QStringLiteral("Il"));
    EXPECT_EQ(painted(changed), painted(fresh));
    // Guards the comparison above: if nothing were drawn at all, the changed and the fresh picture
    // would be equal too.
    EXPECT_NE(painted(changed), before);
}

TEST(TextFieldLayoutTest, TheSceneSeesTheNewSizeOfAChangedText)
{
    QGraphicsScene scene;
    auto *field = new TextField;
    // The scene owns the field from here on, so it is not deleted by hand.
    scene.addItem(field);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(SHORT);
    // Asking the scene for its bounds now gives it the short text's size, so the next question
    // shows whether the field announced its change.
    const qreal shortWidth = scene.itemsBoundingRect().width();
    field->setText(LONG);
    EXPECT_GT(scene.itemsBoundingRect().width(), shortWidth);
    EXPECT_NEAR(scene.itemsBoundingRect().width(), field->width(), 0.001);

    // With wrapping on, the width is the caller's again and the height is what follows the text.
    field->setWordWrap(true);
    field->setWidth(60);
    EXPECT_GT(field->numLines(), 1) << "measured again for the narrower box";
    EXPECT_NEAR(scene.itemsBoundingRect().height(), field->height(), 0.001);
}

// A field of its own size lays its text out when asked, however many changes
// came before: every measure follows the last change.
TEST(TextFieldTest, MeasuresFollowEveryChange)
{
    // A change and the check that goes with it. The check also gets an untouched field with the
    // same first text, so it can ask for more or less without knowing any font's measures.
    struct Case
    {
        const char *what;
        std::function<void(TextField &)> change;
        std::function<void(const TextField &changed, const TextField &before)> check;
        qreal width; // the box keeps the size it was given
    };
    const Case cases[] = {
        {"longer text", [](TextField &f) { f.setText(QStringLiteral("MOVES AND TIME")); },
         [](const TextField &f, const TextField &before) { EXPECT_GT(f.textWidth(), before.textWidth()); }, 100},
        {"empty text keeps a line's height", [](TextField &f) { f.setText(QString()); },
         [](const TextField &f, const TextField &) {
             // An empty text has no width but must still report the height of a line, or a field
             // that is cleared would collapse.
             EXPECT_EQ(f.textWidth(), 0);
             EXPECT_GT(f.textHeight(), 0);
         },
         100},
        {"larger font", [](TextField &f) { f.setFontStyle(30, true); },
         [](const TextField &f, const TextField &before) {
             EXPECT_GT(f.textWidth(), before.textWidth());
             EXPECT_GT(f.textHeight(), before.textHeight());
         },
         100},
        {"word wrap in a narrow box",
         [](TextField &f) {
             // The text is set before wrapping and width, so the line count has to come from the
             // last of the three changes, not from the first layout.
             f.setText(QStringLiteral("CLICK HERE AND THEN MOVE ANY CARD"));
             f.setWordWrap(true);
             f.setWidth(40);
         },
         [](const TextField &f, const TextField &) { EXPECT_GT(f.numLines(), 2); }, 40},
        {"a line break", [](TextField &f) { f.setText(QStringLiteral("ONE\nTWO")); },
         [](const TextField &f, const TextField &before) {
             EXPECT_EQ(f.numLines(), 2);
             EXPECT_GT(f.textHeight(), before.textHeight());
         },
         100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TextField before;
        before.setText(QStringLiteral("SCORE"));
        TextField field;
        field.setText(QStringLiteral("SCORE"));
        c.change(field);
        c.check(field, before);
        // Auto size is off here: larger text, more lines or a larger font must not alter the box.
        // A field that is never given a width has 100.
        EXPECT_EQ(field.width(), c.width);
    }
}

// A field that follows its text takes the text's width at once, growing from
// its left edge, its centre or its right edge.
TEST(TextFieldTest, AFieldThatFollowsItsTextResizesAndMovesAtOnce)
{
    // The anchor is a share of the width, so x + anchor × width is the fixed point for all three
    // modes.
    struct Case
    {
        TextField::AutoSize autoSize;
        qreal anchor; // 0 left edge, 0.5 centre, 1 right edge: the point that stays
    };
    for (const Case c : {Case{TextField::AutoSize::Left, 0}, Case{TextField::AutoSize::Center, 0.5},
                         Case{TextField::AutoSize::Right, 1}}) {
        SCOPED_TRACE(c.anchor);
        TextField field;
        field.setPos(200, 0);
        field.setAutoSize(c.autoSize);
        field.setText(QStringLiteral("12"));
        const qreal narrow = field.width();
        // Taken after the first text, not from the 200 set above, because turning on auto size and
        // setting the text may already have moved the left edge.
        const qreal anchored = field.x() + c.anchor * field.width();
        field.setText(QStringLiteral("1234567890"));
        // The text's width is rounded up to a whole unit and a gutter added on each side: a text
        // 33.4 wide takes 34 plus two gutters.
        EXPECT_EQ(field.width(), std::ceil(field.textWidth()) + 2 * TextField::GUTTER);
        EXPECT_GT(field.width(), narrow);
        // For example, a centred box 20 wide at 200 has its middle at 210; grown to 60 it must
        // stand at 180, since 180 + 30 is 210 again.
        EXPECT_DOUBLE_EQ(field.x() + c.anchor * field.width(), anchored);
    }
}

} // namespace
