/*
 * Checks the look of a card slot with no cards involved: which child clips come with a slot kind,
 * how its highlight is attached and faded, and where its texts stand. Slots are created from a
 * symbol name and parented to the fixture's table. The highlight tests drive time by hand through
 * the shared TimerService, so the order of show, hide and advance calls decides what is seen.
 */
#include "support/CardLibraryFixture.h"

#include "cardLibrary/HighlightGlow.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"
#include "library/utils/TimerService.h"

namespace {

using PlaceholderTest = CardLibraryFixture;

TEST_F(PlaceholderTest, EverySlotKindHasItsNamedChildren)
{
    struct Row
    {
        const char *kind;
        bool hasNumbers;
        const char *shownSuit;
    };
    const Row rows[] = {
        {"CardPlaceholderDisplay", true, ""},
        {"CardPlaceholderTurnoverPileDisplay", false, ""},
        {"CardPlaceholderDiscardPileDisplay", false, ""},
        {"CardPlaceholderAnyCardDisplay", true, ""},
        {"CardPlaceholderHeartDisplay", true, "Heart"},
        {"CardPlaceholderDiamondDisplay", true, "Diamond"},
        {"CardPlaceholderClubDisplay", true, "Club"},
        {"CardPlaceholderSpadeDisplay", true, "Spade"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        auto *slot = AdvancedClip::create<Placeholder>(QString::fromLatin1(row.kind));
        slot->setParentItem(table);
        EXPECT_NE(slot->border(), nullptr);
        EXPECT_NE(slot->numberText(), nullptr);
        EXPECT_NE(slot->infoText(), nullptr);
        EXPECT_NE(slot->largeInfoText(), nullptr);
        EXPECT_EQ(slot->numbers() != nullptr, row.hasNumbers);
        // The check above records a mismatch without stopping the test, so this guard keeps a slot
        // without the clip from being dereferenced.
        if (slot->numbers()) {
            EXPECT_EQ(slot->numbers()->totalFrames(), 13);
        }
        for (const QString &suit : LineOfCardPlaceholders::ANY_SUIT) {
            ASSERT_NE(slot->suitMark(suit), nullptr);
            EXPECT_EQ(slot->suitMark(suit)->isVisible(), suit == QLatin1String(row.shownSuit));
        }
        EXPECT_EQ(slot->width(), 71);
    }
}

TEST_F(PlaceholderTest, GlowSitsOnTheBorderOneAtATime)
{
    auto *slot = AdvancedClip::create<Placeholder>(QStringLiteral("CardPlaceholderDisplay"));
    slot->setParentItem(table);
    slot->hideHighlight();
    EXPECT_EQ(slot->border()->graphicsEffect(), nullptr);
    slot->showHighlight();
    ASSERT_NE(slot->border()->graphicsEffect(), nullptr);
    EXPECT_EQ(slot->glow()->shownColour(), QColor(0x00, 0xCC, 0xFF));
    slot->showSelectedHighlight();
    EXPECT_EQ(slot->glow()->shownColour(), QColor(0xFF, 0x66, 0x00));
    slot->hideHighlight();
    // Stops the clock partway through the fade, so showing again has to cancel it and restore full
    // opacity at once.
    TimerService::instance().advance(40);
    slot->showHighlight();
    EXPECT_FALSE(slot->glow()->fading());
    EXPECT_EQ(slot->glow()->shownColour().alphaF(), 1);
    slot->hideHighlight();
    // Left alone for 200, the fade runs out, and the effect is taken off the border instead of
    // staying there invisible.
    TimerService::instance().advance(200);
    EXPECT_EQ(slot->border()->graphicsEffect(), nullptr);
}

// A slot that shows no count keeps its info text close under it, where the
// count would stand, clear of the piles laid out below.
TEST_F(PlaceholderTest, WithoutItsCountTheInfoTextTakesTheCountsPlace)
{
    auto *slot = AdvancedClip::create<Placeholder>(QStringLiteral("CardPlaceholderDisplay"));
    slot->setParentItem(table);
    // Read before hiding, and checked to lie above the info text; if both started at the same
    // height, the later equality would prove nothing.
    const qreal countY = slot->numberText()->y();
    ASSERT_GT(slot->infoText()->y(), countY);
    slot->hideNumberText();
    EXPECT_FALSE(slot->numberText()->isVisible());
    EXPECT_EQ(slot->infoText()->y(), countY);
    EXPECT_LE(slot->largeInfoText()->y() + slot->largeInfoText()->height(), slot->height())
        << "the large text stays on the slot";
}

} // namespace
