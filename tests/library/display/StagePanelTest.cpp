/*
 * Checks the order of a panel's opening and closing events, and its visibility at each of them,
 * with effects, without them and when one interrupts another. The fixture writes each signal into
 * one list of names, and the tests advance the timer service by hand to stand before, within or
 * after an effect of 500 ms. The last tests run the zoom transition directly and through an
 * effect, to check its values on the way.
 */
#include "library/display/StagePanel.h"
#include "library/effects/Effect.h"
#include "library/effects/FadeZoomFromPoint.h"
#include "library/utils/TimerService.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Owns the layer and its effects. The layer is declared first and so destroyed last, which means
// the effects go while it is still there.
class StagePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layer.reset(AdvancedClip::create<StagePanel>());
        // One loop connects all six signals, which share a signature, so that the list shows their
        // order across opening and closing.
        for (auto [signal, name] : std::initializer_list<std::pair<void (StagePanel::*)(), const char *>>{
                 {&StagePanel::panelOpenedStart, "panelOpenedStart"},
                 {&StagePanel::panelOpened, "panelOpened"},
                 {&StagePanel::panelOpenedEnd, "panelOpenedEnd"},
                 {&StagePanel::panelClosedStart, "panelClosedStart"},
                 {&StagePanel::panelClosed, "panelClosed"},
                 {&StagePanel::panelClosedEnd, "panelClosedEnd"}}) {
            // The name is copied into the lambda, but the visibility is read when the signal
            // comes. An entry marked hidden therefore means the layer was already invisible at
            // that moment.
            QObject::connect(layer.get(), signal, [this, name = QString::fromLatin1(name)] {
                events << name + (layer->isVisible() ? "" : " (hidden)");
            });
        }
    }

    // The main menu's layer effects: 0.5 s from (500, 400) to (0, 0), in and out.
    void giveEffects()
    {
        QVariantMap points{{QStringLiteral("startPoint"), QPointF(500, 400)},
                           {QStringLiteral("endPoint"), QPointF(0, 0)}};
        openEffect = std::make_unique<Effect>(Transition::kind<FadeZoomFromPoint>(), 0.5, Transition::IN,
                                              std::nullopt, points);
        closeEffect = std::make_unique<Effect>(Transition::kind<FadeZoomFromPoint>(), 0.5, Transition::OUT,
                                               std::nullopt, points);
        // The layer gets plain pointers; the fixture keeps the effects alive.
        layer->setOpenEffect(openEffect.get());
        layer->setCloseEffect(closeEffect.get());
    }

    std::unique_ptr<StagePanel> layer;
    std::unique_ptr<Effect> openEffect, closeEffect;
    QStringList events;
};

TEST_F(StagePanelTest, WithoutEffectsEveryEventComesWithinTheCall)
{
    // Starts hidden, so the unmarked entries show that the layer is visible from the first opening
    // event on. In closing, only the last event finds it hidden.
    layer->setVisible(false);
    layer->openPanel();
    EXPECT_EQ(events, (QStringList{"panelOpenedStart", "panelOpened", "panelOpenedEnd"}));
    events.clear();
    layer->closePanel();
    EXPECT_EQ(events, (QStringList{"panelClosedStart", "panelClosed", "panelClosedEnd (hidden)"}));
}

TEST_F(StagePanelTest, ShowEffectsOffSkipsTheEffects)
{
    // Both effects are set, yet the whole sequence has to come without any advance of the timers.
    giveEffects();
    layer->showEffects = false;
    layer->closePanel();
    EXPECT_EQ(events, (QStringList{"panelClosedStart", "panelClosed", "panelClosedEnd (hidden)"}));
}

TEST_F(StagePanelTest, WithEffectsTheEndComesWhenTheEffectEnds)
{
    giveEffects();
    layer->setVisible(false);
    layer->openPanel();
    EXPECT_EQ(events, (QStringList{"panelOpenedStart", "panelOpened"}));
    // Half of the 500 ms, so the layer is still growing; the next 300 go to 550, past the end.
    TimerService::instance().advance(250);
    EXPECT_LT(layer->scale(), 1);
    TimerService::instance().advance(300);
    EXPECT_EQ(events.last(), QStringLiteral("panelOpenedEnd"));

    events.clear();
    layer->closePanel();
    // At 200 of 500 ms the close is under way and its last event must be missing; 400 more carry
    // it past the end.
    TimerService::instance().advance(200);
    EXPECT_TRUE(layer->isVisible()) << "visible until the close effect ends";
    EXPECT_EQ(events, (QStringList{"panelClosedStart", "panelClosed"}));
    TimerService::instance().advance(400);
    EXPECT_EQ(events.last(), QStringLiteral("panelClosedEnd (hidden)"));
    // Back at its home appearance, so showing it by visibility alone looks right.
    EXPECT_EQ(layer->pos(), QPointF(0, 0));
    EXPECT_EQ(layer->scale(), 1);
    EXPECT_EQ(layer->opacity(), 1);
}

TEST_F(StagePanelTest, ReopeningDuringTheCloseGoesOnFromWhereItStands)
{
    giveEffects();
    layer->openPanel();
    // Lets the opening finish, so the close starts from the full size.
    TimerService::instance().advance(600);
    layer->closePanel();
    TimerService::instance().advance(100);
    qreal standing = layer->scale();
    // The layer has to be clearly between its two ends, or going on from here could not be told
    // from a jump to either of them.
    ASSERT_GT(standing, 0.05);
    ASSERT_LT(standing, 0.95);
    events.clear();
    layer->openPanel();
    EXPECT_NEAR(layer->scale(), standing, 0.02) << "no jump back to the point";
    // Longer than either effect: had the abandoned close gone on, its closing event would be in
    // the list by now.
    TimerService::instance().advance(600);
    EXPECT_EQ(events, (QStringList{"panelOpenedStart", "panelOpened", "panelOpenedEnd"}));
    EXPECT_TRUE(layer->isVisible()) << "the abandoned close must not hide the layer";
    EXPECT_EQ(layer->scale(), 1);
}

TEST_F(StagePanelTest, SettingTheSameEffectBindsItOnceAndAReplacedOneIsUnbound)
{
    giveEffects();
    // The same effect was already set by giveEffects. A second connection would report the end of
    // the opening twice.
    layer->setOpenEffect(openEffect.get());
    layer->openPanel();
    TimerService::instance().advance(600);
    EXPECT_EQ(events.count(QStringLiteral("panelOpenedEnd")), 1);

    Effect replacement(Transition::kind<FadeZoomFromPoint>(), 0.5);
    layer->setOpenEffect(&replacement);
    EXPECT_EQ(openEffect->target(), nullptr);
    EXPECT_EQ(replacement.target(), layer.get());
    events.clear();
    // Sent by hand, since the old effect no longer runs: a connection left over would put an event
    // into the list.
    emit openEffect->effectFinished();
    EXPECT_TRUE(events.isEmpty());
}

// Counts the calls while the clip enters one scene, leaves it and enters another; only the first
// entry may count. The second scene owns the clip at the end and deletes it.
TEST_F(StagePanelTest, OnAddedToStageRunsOnceOnTheFirstScene)
{
    class CountingLayer : public StagePanel
    {
    public:
        int added = 0;

    protected:
        void onAddedToStage() override { ++added; }
    };
    auto *counting = AdvancedClip::create<CountingLayer>();
    QGraphicsScene scene, other;
    scene.addItem(counting);
    scene.removeItem(counting);
    other.addItem(counting);
    EXPECT_EQ(counting->added, 1);
}

TEST(FadeZoomFromPointTest, HalfWayStandsHalfWay)
{
    std::unique_ptr<AdvancedClip> content(AdvancedClip::create<AdvancedClip>());
    FadeZoomFromPoint zoom(content.get(),
                           {{QStringLiteral("startPoint"), QPointF(500, 400)},
                            {QStringLiteral("endPoint"), QPointF(0, 0)}},
                           nullptr);
    // Sets the progress directly, with no easing between: half of the way from (500, 400) to (0,
    // 0) is (250, 200), and scale and opacity are both 0.5.
    zoom.setProgress(0.5);
    EXPECT_EQ(content->pos(), QPointF(250, 200));
    EXPECT_DOUBLE_EQ(content->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(content->scale(), 0.5);
}

TEST(FadeZoomFromPointTest, TheOpenRunsOnAStrongEaseOut)
{
    std::unique_ptr<StagePanel> layer(AdvancedClip::create<StagePanel>());
    Effect effect(Transition::kind<FadeZoomFromPoint>(), 0.5, Transition::IN, std::nullopt,
                  {{QStringLiteral("startPoint"), QPointF(500, 400)}, {QStringLiteral("endPoint"), QPointF(0, 0)}});
    layer->setOpenEffect(&effect);
    layer->openPanel();
    TimerService::instance().advance(250);
    // After 250 of 500 ms the curve gives 1 - 0.5^5 = 0.96875, where an even pace would give 0.5.
    // The tolerance allows for a tick that does not fall exactly on the half.
    double expected = QEasingCurve(QEasingCurve::OutQuint).valueForProgress(0.5);
    EXPECT_NEAR(layer->scale(), expected, 0.05);
    EXPECT_GT(layer->scale(), 0.9) << "fast at first, slow at the end";
    // Goes on to 550 ms, so the effect has ended before it and the layer are destroyed.
    TimerService::instance().advance(300);
}

} // namespace
