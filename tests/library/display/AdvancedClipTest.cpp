/*
 * Checks the base clip's drawing, sizing, frames, named children and skins, and then the text
 * field's measuring. AdvancedClip::create() constructs a clip and draws it once; after that a
 * changed size or style name draws it again. Skins build on this, being made from a style value
 * during drawing and then taking over the frames. The counts in these tests therefore include the
 * draw made by create().
 */
#include "library/display/AdvancedClip.h"
#include "library/display/SkinnableAdvancedClip.h"
#include "library/display/TextField.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its draws and reports a fixed 40 by 25 content, so measured sizes do not depend on fonts
// or pictures.
class CountingClip : public AdvancedClip
{
    Q_OBJECT

public:
    int draws = 0;

protected:
    void draw() override { ++draws; }
    QRectF contentRect() const override { return QRectF(0, 0, 40, 25); }
};

// A base constructor cannot reach a subclass's override of a virtual method, so the first draw has
// to come after construction. polish() on a clip already drawn must not draw it again.
TEST(AdvancedClipTest, CreateReachesTheSubclassDrawOnce)
{
    std::unique_ptr<CountingClip> clip(AdvancedClip::create<CountingClip>());
    EXPECT_EQ(clip->draws, 1);
    clip->polish();
    EXPECT_EQ(clip->draws, 1);
}

TEST(AdvancedClipTest, ExplicitSizeIsRememberedAndRedrawsOnlyOnChange)
{
    std::unique_ptr<CountingClip> clip(AdvancedClip::create<CountingClip>());
    EXPECT_EQ(clip->width(), 40) << "measured before a size is set";
    clip->setWidth(300);
    EXPECT_EQ(clip->draws, 2);
    EXPECT_EQ(clip->width(), 300);
    EXPECT_EQ(clip->scale(), 1) << "a size is never a scale";
    clip->setWidth(300);
    EXPECT_EQ(clip->draws, 2);
    // Width and height go in together and cost one redraw, although only the height changes.
    clip->setActualSize(300, 80);
    EXPECT_EQ(clip->draws, 3);
    EXPECT_EQ(clip->height(), 80);
    // NaN clears the set height, so the clip goes back to its measured 25. The second call redraws
    // too, which takes the count from 3 to 5.
    clip->setHeight(std::nan(""));
    clip->setHeight(std::nan(""));
    EXPECT_EQ(clip->draws, 5) << "NaN never equals the stored size";
    EXPECT_EQ(clip->height(), 25);
    clip->setStyleName(QStringLiteral("a"));
    clip->setStyleName(QStringLiteral("a"));
    EXPECT_EQ(clip->draws, 6);
}

TEST(AdvancedClipTest, FramesByNumberAndLabel)
{
    std::unique_ptr<AdvancedClip> clip(AdvancedClip::create<AdvancedClip>());
    // Frames count from 1, so the third label belongs to frame 3. A frame may go without a label.
    clip->setFrames(3, {QStringLiteral("felt"), QString(), QStringLiteral("slate")});
    int changes = 0;
    QObject::connect(clip.get(), &AdvancedClip::frameChanged, [&changes](int) { ++changes; });
    clip->gotoAndStop(QStringLiteral("slate"));
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->currentLabel(), QStringLiteral("slate"));
    clip->gotoAndStop(QStringLiteral("unknown"));
    EXPECT_EQ(clip->currentFrame(), 3);
    // A number past the last frame is ignored, not clamped, and emits nothing. Only the moves to 3
    // and back to 1 make up the two changes.
    clip->gotoAndStop(9);
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(1);
    EXPECT_EQ(changes, 2);
}

TEST(AdvancedClipTest, NamedChildrenByPath)
{
    std::unique_ptr<AdvancedClip> root(AdvancedClip::create<AdvancedClip>());
    AdvancedClip *bar = root->addNamedChild(QStringLiteral("bottomBar"), AdvancedClip::create<AdvancedClip>());
    TextField *label = bar->addNamedChild(QStringLiteral("okButton"), new TextField);
    EXPECT_EQ(root->child(QStringLiteral("bottomBar")), bar);
    EXPECT_EQ(root->childAs<TextField>(QStringLiteral("bottomBar.okButton")), label);
    EXPECT_EQ(root->child(QStringLiteral("bottomBar.missing")), nullptr);
    // The child exists but is a TextField, so the typed lookup gives null. A null from childAs()
    // can mean a missing child or one of another type.
    EXPECT_EQ(root->childAs<AdvancedClip>(QStringLiteral("bottomBar.okButton")), nullptr);
}

TEST(AdvancedClipTest, ASkinComesFromTheSkinStyleAndTakesTheFrames)
{
    std::unique_ptr<SkinnableAdvancedClip> plain(AdvancedClip::create<SkinnableAdvancedClip>());
    EXPECT_EQ(plain->skin(), nullptr);

    // Built with new and not with create(), so that the skin style is set before polish() draws.
    std::unique_ptr<SkinnableAdvancedClip> skinned(new SkinnableAdvancedClip);
    int made = 0;
    skinned->setStyle(QStringLiteral("skin"), QVariant::fromValue(ClipFactory([&made] {
                          ++made;
                          auto *skin = AdvancedClip::create<AdvancedClip>();
                          skin->setFrames(2);
                          return skin;
                      })));
    skinned->polish();
    ASSERT_NE(skinned->skin(), nullptr);
    // The new width redraws the clip, which must not run the factory a second time.
    skinned->setWidth(10);
    EXPECT_EQ(made, 1) << "a skin, once made, stays";
    skinned->gotoAndStop(2);
    EXPECT_EQ(skinned->skin()->currentFrame(), 2);
    // The frame change goes to the skin only; the clip's own frame number stays at 1, so code that
    // wants the shown frame has to ask the skin.
    EXPECT_EQ(skinned->currentFrame(), 1);
}

TEST(TextFieldTest, AutoSizeFollowsTheText)
{
    TextField field;
    field.setFontStyle(14, true);
    field.setAutoSize(TextField::AutoSize::Left);
    field.setText(QStringLiteral("SHORT"));
    qreal shortWidth = field.width();
    field.setText(QStringLiteral("A MUCH LONGER LABEL"));
    EXPECT_GT(field.width(), shortWidth);
    // The text width is rounded up before a gutter is added on both sides.
    EXPECT_NEAR(field.width(), std::ceil(field.textWidth()) + 2 * TextField::GUTTER, 0.001);

    TextField wrapped;
    wrapped.setWordWrap(true);
    wrapped.setAutoSize(TextField::AutoSize::Left);
    wrapped.setWidth(80);
    wrapped.setText(QStringLiteral("one two three four five six seven eight nine ten"));
    // With word wrap on, auto-size leaves the width at the 80 that was set and grows the height
    // with the lines.
    EXPECT_EQ(wrapped.width(), 80);
    EXPECT_GT(wrapped.numLines(), 2);
    EXPECT_GT(wrapped.height(), 2 * QFontMetricsF(wrapped.font()).height());
}

TEST(TextFieldTest, MarkupIsShownAsTyped)
{
    TextField field;
    field.setAutoSize(TextField::AutoSize::Left);
    field.setText(QStringLiteral("<b>x</b>"));
    TextField plain;
    plain.setAutoSize(TextField::AutoSize::Left);
    plain.setText(QStringLiteral("x"));
    // If the tags were taken as markup, both fields would show a single x and their widths would
    // be close. Shown as typed, the first holds eight characters.
    EXPECT_GT(field.textWidth(), 3 * plain.textWidth());
}

} // namespace

#include "AdvancedClipTest.moc"
