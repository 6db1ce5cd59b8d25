/*
 * Checks the dialogs whose box follows its content: scrolling panels, the list built from XML, and
 * the two message boxes. A scrolling panel builds its parts when it is first put in a scene, so
 * those tests add it, set a size and then measure. The message boxes work without a scene and are
 * measured after setText(). Expected places are mostly worked out from the neighbouring parts, so
 * they hold for any font, and TimerService is advanced by hand to end the fades.
 */
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/panels/ScrollablePanelWithList.h"
#include "library/panels/ScrollablePanelWithListDisplay.h"
#include "library/panels/YesNoPopUpPanel.h"
#include "library/utils/FrameClock.h"
#include "library/utils/TimerService.h"
#include "support/ScrollProbe.h"
#include "support/StylesInstalled.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A scrolling dialog whose content is one block of a chosen height.
class BlockPanel : public ScrollablePanel
{
    Q_OBJECT

public:
    explicit BlockPanel(qreal contentHeight) : m_contentHeight(contentHeight) {}

    using ScrollablePanel::bottomBar;
    using ScrollablePanel::panelMiddle;
    using ScrollablePanel::scrollerContent;
    using ScrollablePanel::scrollPane;
    int builds = 0;

protected:
    AdvancedClip *createPanel() override { return AdvancedClip::create<ScrollablePanelWithListDisplay>(); }
    void onAddedToStage() override
    {
        // The base makes the scroller's content, so it must run before that content can be given a
        // size.
        ScrollablePanel::onAddedToStage();
        // Counts runs of this hook. It stays at 1 however often the panel leaves the scene and
        // comes back.
        ++builds;
        scrollerContent()->setActualSize(549, m_contentHeight);
    }

private:
    qreal m_contentHeight;
};

class ScrollablePanelTest : public ::testing::Test
{
protected:
    StylesInstalled styles;
    QGraphicsScene scene;
};

TEST_F(ScrollablePanelTest, BuildsOnceWhenFirstPutOnTheStage)
{
    std::unique_ptr<BlockPanel> panel(AdvancedClip::create<BlockPanel>(300));
    panel->setSize(800, 600);
    // The size set before the build must not be lost or cause a failure: there is no box yet to
    // apply it to.
    EXPECT_EQ(panel->panelMiddle(), nullptr) << "nothing to size before the build";
    scene.addItem(panel.get());
    scene.removeItem(panel.get());
    scene.addItem(panel.get());
    EXPECT_EQ(panel->builds, 1);
    auto *view = panel->panelMiddle()->childAs<ViewRectClip>(QStringLiteral("scrollStage"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->y(), ScrollablePanel::VIEW_TOP);
    // Qt returns child items in stacking order, lowest first, so the index tells which one lies on
    // top.
    const QList<QGraphicsItem *> layers = view->childItems();
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0], panel->scrollPane());
    EXPECT_EQ(layers[1], panel->scrollerContent()) << "the content lies above the pane";

    QSignalSpy closed(panel.get(), &Panel::panelClosed);
    panel->setShown(true);
    emit panel->bottomBar()->childAs<ButtonClip>(QStringLiteral("closeButton"))->clicked();
    EXPECT_EQ(closed.count(), 1);
    // Ends the fade-out that the close button started, so that no timer is left running for a
    // later test.
    TimerService::instance().advance(100);
    scene.removeItem(panel.get());
}

TEST_F(ScrollablePanelTest, TheBoxGrowsWithItsContentUntilTheWindowIsTooLow)
{
    const qreal windowHeight = 500;
    // The height left for content once the frame's parts and margins are taken off. Content of
    // exactly this height still fits, and one unit more makes it scroll.
    const qreal room = windowHeight - ScrollablePanel::FRAME_HEIGHT;
    const struct
    {
        const char *name;
        qreal contentHeight, barY, viewHeight;
        bool scrolls;
    } cases[] = {
        {"short content: the bar right under it", 200, 233, 200, false},
        {"exactly the room: still no scrolling", room, 33 + room, room, false},
        {"one unit more: scrolls in a view of the room", room + 1, windowHeight - 33 - 20, room, true},
        {"long content", 2000, windowHeight - 33 - 20, room, true},
    };
    // The view starts at 33, so content of 200 puts the bar at 233. When it scrolls, the bar stays
    // at 500 - 33 - 20 = 447 and the box ends at 480, which leaves 10 above and 10 below in the
    // window of 500.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto *panel = AdvancedClip::create<BlockPanel>(c.contentHeight);
        scene.addItem(panel);
        panel->setSize(800, windowHeight);
        FrameClock::instance().stepFrame();

        AdvancedClip *bar = panel->bottomBar();
        EXPECT_EQ(bar->y(), c.barY);
        auto *box = panel->panelMiddle();
        const qreal boxHeight = box->childAs<AdvancedClip>(QStringLiteral("background"))->height();
        EXPECT_EQ(boxHeight, bar->y() + bar->height()) << "the box ends with its bar";
        EXPECT_EQ(box->childAs<ViewRectClip>(QStringLiteral("scrollStage"))->viewRect(),
                  QRectF(0, 0, ScrollablePanel::VIEW_WIDTH, c.viewHeight));
        EXPECT_EQ(box->y(), std::floor(windowHeight / 2 - boxHeight / 2));
        if (c.scrolls) {
            EXPECT_EQ(box->y(), 10) << "10 free above and below";
        }
        // Asked relative to the pane, because the panel itself was never shown and a plain
        // isVisible() would be false in every case.
        EXPECT_EQ(panel->scrollPane()->scrollBar()->isVisibleTo(panel->scrollPane()), c.scrolls);
        // Deleting the panel also takes it out of the scene, so the next case starts with an empty
        // one.
        delete panel;
    }
}

class ListPanelTest : public ScrollablePanelTest
{
protected:
    // The children of the list's content sorted by kind, each kind in the order in which the list
    // lays them out.
    struct Layout
    {
        TextField *title = nullptr;
        QList<TextField *> texts;
        QList<QGraphicsItem *> bullets;
        AdvancedClip *content = nullptr;
    };

    Layout build(const QString &xml)
    {
        EXPECT_TRUE(document.setContent(xml));
        panel.reset(AdvancedClip::create<ScrollablePanelWithList>(nullptr, document.documentElement()));
        scene.addItem(panel.get());
        panel->setSize(800, 600);
        Layout layout;
        auto *view = panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.scrollStage"));
        // The view holds the pane first and the content above it, so the content is child 1.
        layout.content = qobject_cast<AdvancedClip *>(view->childItems().value(1)->toGraphicsObject());
        for (QGraphicsItem *item : layout.content->childItems()) {
            // A bullet is whatever is not a text field. The cast gives null for it, also when the
            // item is no QObject at all. The first text field found is the paragraph, so the
            // paragraph has to be created before the items.
            auto *text = qobject_cast<TextField *>(item->toGraphicsObject());
            if (!text)
                layout.bullets << item;
            else if (!layout.title)
                layout.title = text;
            else
                layout.texts << text;
        }
        return layout;
    }

    QString header() const
    {
        return panel->childAs<TextField>(QStringLiteral("panel.panel.headerText"))->text();
    }

    QDomDocument document;
    // Members of this class are destroyed before those of the base, so the panel leaves the scene
    // while the scene still exists. The other way round, both would delete it.
    std::unique_ptr<ScrollablePanelWithList> panel;
};

TEST_F(ListPanelTest, AListWithoutItemsIsTheHeaderAndTheParagraph)
{
    Layout list = build(QStringLiteral("<items><header>TERMS AND CONDITIONS</header>"
                                       "<title>Please read these terms.</title></items>"));
    EXPECT_EQ(header(), QStringLiteral("TERMS AND CONDITIONS"));
    ASSERT_NE(list.title, nullptr);
    EXPECT_EQ(list.title->pos(), QPointF(7, 6));
    EXPECT_TRUE(list.texts.isEmpty());
    EXPECT_TRUE(list.bullets.isEmpty());
    // 6 above the paragraph, a gap of 4 under it, then 5 + 1, the same 6 that a list with items
    // keeps below its last one.
    EXPECT_EQ(list.content->height(), 6 + list.title->height() + 4 + 5 + 1);
    EXPECT_EQ(list.content->y(), 0);
}

TEST_F(ListPanelTest, ItemsFollowTheParagraphEachWithItsBullet)
{
    // Repeated three times so that it needs more than one line and is taller than its neighbours.
    QString longItem = QStringLiteral("A long item that wraps over more than one line of the dialog, ").repeated(3);
    Layout list = build(QStringLiteral("<items><header>VERSION HISTORY</header><title>Changes.</title>"
                                       "<item>First &lt;b&gt;bold&lt;/b&gt;</item><item>%1</item><item>Last</item>"
                                       "</items>")
                            .arg(longItem));
    ASSERT_EQ(list.texts.size(), 3);
    ASSERT_EQ(list.bullets.size(), 3);
    EXPECT_EQ(list.texts[0]->text(), QStringLiteral("First <b>bold</b>")) << "shown as written, never as markup";
    EXPECT_GT(list.texts[1]->height(), list.texts[0]->height()) << "the long item wraps";

    // The running top of the next item: it starts 4 below the paragraph and grows by the real
    // height of each text, so a wrapped item pushes down all that follow.
    qreal expectedY = list.title->y() + list.title->height() + 4;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TextField *text = list.texts[i];
        EXPECT_EQ(text->pos(), QPointF(12, expectedY)) << "each item starts where the previous one ends";
        // Text at 12 less 5 puts the bullet at 7, in line with the left edge of the paragraph.
        EXPECT_EQ(list.bullets[i]->pos(), text->pos() + QPointF(-5, 8));
        EXPECT_EQ(text->width(), ScrollablePanelWithList::TEXT_WIDTH);
        EXPECT_EQ(text->opacity(), 0.5);
        EXPECT_EQ(text->font().bold(), true);
        expectedY += text->height();
    }
    EXPECT_EQ(list.content->height(), expectedY + 6);
}

TEST_F(ListPanelTest, ADragFromAnyPartOfTheListScrollsItAndANotchMovesItAlikeAtEverySize)
{
    QString items;
    // 80 items make the list taller than the largest window below, so it scrolls at every size
    // tried.
    for (int i = 1; i <= 80; ++i)
        items += QStringLiteral("<item>Change %1.</item>").arg(i);
    Layout list = build(QStringLiteral("<items><header>VERSION HISTORY</header><title>Changes.</title>%1</items>").arg(items));
    panel->setShown(true);
    TimerService::instance().advance(100);
    SceneInput input(scene);
    // Places are kept in the content's own coordinates. They stay right when the list scrolls and
    // when the window changes, so they are worked out just once.
    const auto centre = [&list](const QGraphicsItem *item) {
        return list.content->mapFromItem(item, item->boundingRect().center());
    };
    // These include spots with no item under the pointer, such as 2 into the gap of 4 below the
    // paragraph, and x = 2, left of the bullets at 7. A drag has to start there too.
    const struct
    {
        const char *name;
        QPointF place;
    } places[] = {
        {"the paragraph", centre(list.title)},
        {"between the paragraph and the first item", {100, list.title->y() + list.title->height() + 2}},
        {"an item", centre(list.texts[40])},
        {"a bullet", centre(list.bullets[40])},
        {"the margin beside a bullet", {2, centre(list.bullets[40]).y()}},
    };
    for (const QSize size : {QSize(600, 400), QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        panel->setSize(size.width(), size.height());
        ScrollProbe probe(input, list.content);
        // bottomY() is the content's place when scrolled to the end, a negative number. If the
        // list could move by less than one notch, the step measured below would be cut short by
        // the end.
        ASSERT_LT(probe.bottomY(), -ScrollableClip::PAGE_WHEEL_STEP) << "the list scrolls at this size";
        for (const auto &p : places) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(probe.dragFrom(p.place, 40), 40);
        }
        EXPECT_EQ(probe.notch(), ScrollableClip::PAGE_WHEEL_STEP);
    }
}

class PopUpTest : public ScrollablePanelTest
{
protected:
    // The box alone, without the backdrop that fills the window behind it.
    static AdvancedClip *box(Panel *panel) { return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
};

TEST_F(PopUpTest, TheMessageBoxGrowsToItsTextAndStaysCentred)
{
    int oks = 0;
    OkPopUpPanel popUp(nullptr, [&oks] { ++oks; });
    popUp.setSize(800, 600);
    const qreal x = box(&popUp)->x();

    popUp.setText(QStringLiteral("Error"), QStringLiteral("Short."));
    // These parts are looked up once and used again after the second text: setText() moves and
    // refills them, it does not make new ones.
    auto *bar = box(&popUp)->childAs<AdvancedClip>(QStringLiteral("bottomBar"));
    auto *description = box(&popUp)->childAs<TextField>(QStringLiteral("descriptionText"));
    const qreal shortHeight = box(&popUp)->childAs<AdvancedClip>(QStringLiteral("background"))->height();
    EXPECT_EQ(bar->y(), description->y() + description->height() + 4);
    EXPECT_EQ(shortHeight, bar->y() + bar->height());

    popUp.setText(QStringLiteral("Success"), QStringLiteral("A much longer message that takes several lines. ").repeated(5));
    // The new height moves the box up by half of the growth, rounded down to a whole position.
    const qreal longHeight = box(&popUp)->childAs<AdvancedClip>(QStringLiteral("background"))->height();
    EXPECT_GT(longHeight, shortHeight);
    EXPECT_EQ(bar->y(), description->y() + description->height() + 4);
    EXPECT_EQ(box(&popUp)->y(), std::floor(300 - longHeight / 2)) << "centred again vertically";
    EXPECT_EQ(box(&popUp)->x(), x) << "its horizontal place unchanged";
    EXPECT_EQ(box(&popUp)->childAs<TextField>(QStringLiteral("headerText"))->text(), QStringLiteral("Success"));

    auto *ok = bar->childAs<ButtonClip>(QStringLiteral("okButton"));
    emit ok->clicked();
    // The handler is tied to the state of the box, not just to the button: the same click counts
    // once the box is showing.
    EXPECT_EQ(oks, 0) << "a hidden box takes no clicks";
    popUp.setShown(true);
    emit ok->clicked();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(popUp.isShowing()) << "the caller hides it";
    TimerService::instance().advance(100);
}

TEST_F(PopUpTest, TheQuestionRunsTheCallersHandlersAndDropsClicksWhileFadingOut)
{
    QStringList answers;
    YesNoPopUpPanel question(nullptr, [&] { answers << "yes"; }, [&] { answers << "no"; });
    // Notes for the caller. The clicks and the hide leave both as they were, so they can still be
    // read once the question is answered.
    question.action = QStringLiteral("quitToMainMenu");
    question.menuPausedGame = true;
    question.setText(QStringLiteral("QUIT GAME"), QStringLiteral("Are you sure? This game will count as a loss."));
    EXPECT_EQ(box(&question)->childAs<TextField>(QStringLiteral("titleText"))->text(), QStringLiteral("QUIT GAME"));
    question.setShown(true);
    // Neither answer hides the box, so both clicks count as long as it is showing. From
    // setShown(false) on clicks are dropped, although the box remains visible until the fade ends.
    emit box(&question)->childAs<ButtonClip>(QStringLiteral("noButton"))->clicked();
    emit box(&question)->childAs<ButtonClip>(QStringLiteral("yesButton"))->clicked();
    question.setShown(false);
    emit box(&question)->childAs<ButtonClip>(QStringLiteral("yesButton"))->clicked();
    EXPECT_EQ(answers, (QStringList{"no", "yes"})) << "a second yes while it fades out would quit twice";
    EXPECT_EQ(question.action, QStringLiteral("quitToMainMenu"));
    EXPECT_TRUE(question.menuPausedGame);
    // Lets the fade-out finish while the question still exists.
    TimerService::instance().advance(100);
}

} // namespace

#include "ScrollablePanelTest.moc"
