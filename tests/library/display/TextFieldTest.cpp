#include "library/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A field of its own size lays its text out when asked, however many changes
// came before: every measure follows the last change.
TEST(TextFieldTest, MeasuresFollowEveryChange)
{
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
        EXPECT_EQ(field.width(), c.width);
    }
}

// A field that follows its text takes the text's width at once, growing from
// its left edge, its centre or its right edge.
TEST(TextFieldTest, AFieldThatFollowsItsTextResizesAndMovesAtOnce)
{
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
        const qreal anchored = field.x() + c.anchor * field.width();
        field.setText(QStringLiteral("1234567890"));
        EXPECT_EQ(field.width(), std::ceil(field.textWidth()) + 2 * TextField::GUTTER);
        EXPECT_GT(field.width(), narrow);
        EXPECT_DOUBLE_EQ(field.x() + c.anchor * field.width(), anchored);
    }
}

} // namespace
