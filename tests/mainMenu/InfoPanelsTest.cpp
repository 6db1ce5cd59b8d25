/*
 * Checks the main menu's information dialogs: what they say, whether they fit a 600 by 400 window,
 * and what their buttons do. The text rules are tested through static calls without any scene,
 * while the dialogs themselves are built, put into a graphics scene and pressed at scene
 * coordinates. Time moves only when a test advances TimerService, and the sounds played are read
 * back from SoundPlayer. Both are shared instances, as is GlobalVars::VERSION, so the tests clear
 * the sounds before a press they judge and put the edition back after changing it.
 */
#include "accounts/LinkTextDisplay.h"
#include "library/core/GlobalVars.h"
#include "library/core/OutsideLinks.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"
#include "library/utils/TimerService.h"
#include "mainMenu/CreditsPanel.h"
#include "mainMenu/HotkeysPanel.h"
#include "mainMenu/SystemRequirementsPanel.h"
#include "mainMenu/TerminologyPanel.h"
#include "mainMenu/VersionHistoryPanel.h"
#include "support/LinkCatcher.h"
#include "support/SceneInput.h"
#include "support/StylesInstalled.h"

#include <QGraphicsScene>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Entry = SystemRequirementsPanel::Entry;

// Keeps what stands before the first ": " on each line, so "RAM: 4 GB." gives "RAM". A line
// without that separator comes back whole, and an empty text gives one empty label, so a malformed
// text fails the comparison instead of being skipped.
QStringList labelsOf(const QString &requirements)
{
    QStringList labels;
    for (const QString &line : requirements.split(QLatin1Char('\n')))
        labels << line.section(QStringLiteral(": "), 0, 0);
    return labels;
}

// Runs each pair of product type and edition through entryFor and then requirements, so a row
// checks both the choice of entry and the set of lines that the entry leads to.
TEST(SystemRequirementsTest, TheEntryFollowsTheOperatingSystemAndTheEdition)
{
    const QStringList desktopLines{"Processor", "OS", "RAM", "Graphics"};
    // The web edition has the desktop lines and two more; the phone list below drops Graphics.
    const QStringList webLines{"Processor", "OS", "RAM", "Graphics", "Browser", "WebAssembly"};
    const QStringList phoneLines{"Processor", "OS", "RAM"};
    const struct
    {
        const char *productType;
        // A reference member, so the string it is bound to has to live as long as the table.
        const QString &edition;
        // The expected entry uses names of its own: "macos" and "osx" both become "mac", the
        // mobile edition counts as "desktop", and a product type that is not known falls to
        // "linux" when the edition is web.
        Entry entry;
        QStringList lines;
    } cases[] = {
        {"windows", GlobalVars::DESKTOP_VERSION, {"windows", "desktop"}, desktopLines},
        {"windows", GlobalVars::WEB_VERSION, {"windows", "web"}, webLines},
        {"windows", GlobalVars::MOBILE_VERSION, {"windows", "desktop"}, desktopLines},
        {"macos", GlobalVars::DESKTOP_VERSION, {"mac", "desktop"}, desktopLines},
        {"osx", GlobalVars::WEB_VERSION, {"mac", "web"}, webLines},
        {"android", GlobalVars::MOBILE_VERSION, {"android", "desktop"}, phoneLines},
        {"debian", GlobalVars::DESKTOP_VERSION, {"android", "desktop"}, phoneLines},
        {"ubuntu", GlobalVars::WEB_VERSION, {"linux", "web"}, webLines},
        {"ios", GlobalVars::MOBILE_VERSION, {"android", "desktop"}, phoneLines},
        {"unknown", GlobalVars::WEB_VERSION, {"linux", "web"}, webLines},
    };
    for (const auto &c : cases) {
        // Names the row in a failure message, as the checks below are the same for each row.
        SCOPED_TRACE(std::string(c.productType) + " " + c.edition.toStdString());
        const Entry entry = SystemRequirementsPanel::entryFor(QString::fromLatin1(c.productType), c.edition);
        EXPECT_EQ(entry.operatingSystem, c.entry.operatingSystem);
        EXPECT_EQ(entry.edition, c.entry.edition);
        const QString text = SystemRequirementsPanel::requirements(entry);
        EXPECT_EQ(labelsOf(text), c.lines);
        // Looks for a backslash followed by the letter n, which would show on screen as two
        // characters where a line break was meant.
        EXPECT_FALSE(text.contains(QStringLiteral("\\n")));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            EXPECT_TRUE(line.endsWith(QLatin1Char('.'))) << line.toStdString();
            // Takes all that follows the first separator, the full stop included: "4 GB." has 5
            // characters and passes, while a bare "No." has 3 and fails.
            EXPECT_GT(line.section(QStringLiteral(": "), 1).size(), 3) << line.toStdString();
        }
    }
}

class InfoPanelsTest : public ::testing::Test
{
protected:
    // A fixed scene rectangle keeps the scene from growing with its items, so coordinates stay
    // those of a 600 by 400 window.
    InfoPanelsTest() { scene.setSceneRect(0, 0, 600, 400); }

    // Adding the panel hands its ownership to the scene, so a test that does not delete it may
    // leave it there. The size is set before showing, and the 100 on the timer clock lets work
    // scheduled by the showing run before anything is measured or pressed.
    void open(Panel *panel)
    {
        scene.addItem(panel);
        panel->setSize(600, 400);
        panel->setShown(true);
        TimerService::instance().advance(100);
    }

    static AdvancedClip *boxOf(Panel *panel) { return panel->childAs<AdvancedClip>(QStringLiteral("panel.panel")); }
    // Joins the box's origin in scene coordinates to the size of its background. A child that
    // sticks out of the background therefore does not enlarge the rectangle, and the fit checks
    // can catch it.
    static QRectF boxRect(Panel *panel)
    {
        AdvancedClip *box = boxOf(panel);
        auto *background = box->childAs<AdvancedClip>(QStringLiteral("background"));
        return QRectF(box->mapToScene(QPointF(0, 0)), QSizeF(background->width(), background->height()));
    }

    // Members are destroyed in reverse order, so the scene and the panels it still owns go while
    // the styles are in place. Keep the styles first and the scene before the input that refers to
    // it.
    StylesInstalled styles;
    QGraphicsScene scene;
    SceneInput input{scene};
};

// Follows the layout downwards, each item placed from the one above. With a description at 40 that
// is 60 high, the note belongs at 110; if the note is 30 high, the bar belongs at 154 and the
// close button at 156.
TEST_F(InfoPanelsTest, TheSystemRequirementsAreLaidOutUnderTheirText)
{
    auto *panel = AdvancedClip::create<SystemRequirementsPanel>();
    open(panel);
    AdvancedClip *box = boxOf(panel);
    auto *description = box->childAs<TextField>(QStringLiteral("descriptionText"));
    auto *note = box->childAs<TextField>(QStringLiteral("noteText"));
    auto *bar = box->childAs<AdvancedClip>(QStringLiteral("bottomBar"));
    // The expected text is worked out for the machine that runs the test, so it differs between
    // systems and holds on each.
    EXPECT_EQ(description->text(),
              SystemRequirementsPanel::requirements(
                  SystemRequirementsPanel::entryFor(QSysInfo::productType(), GlobalVars::VERSION)));
    EXPECT_FALSE(note->text().isEmpty());
    EXPECT_EQ(note->y(), description->y() + description->height() + 10);
    EXPECT_EQ(bar->y(), note->y() + note->height() + 14);
    EXPECT_EQ(box->child(QStringLiteral("closeButton"))->y(), bar->y() + 2);
    // The background has to end exactly where the bar ends, leaving neither a gap nor an overhang.
    EXPECT_EQ(box->childAs<AdvancedClip>(QStringLiteral("background"))->height(), bar->y() + bar->height());
}

// Each of these dialogs is one box, with no scrolling: it must fit the
// smallest window the program is laid out for, with every line whole.
TEST_F(InfoPanelsTest, EachBoxFitsTheSmallestWindowAndClosesWithItsButton)
{
    const struct
    {
        const char *name;
        // A factory and not a finished panel, so each dialog is built only when its turn comes.
        // The common return type lets the different panel classes share one table.
        std::function<Panel *()> make;
    } panels[] = {
        {"credits", [] { return AdvancedClip::create<CreditsPanel>(); }},
        {"terminology", [] { return AdvancedClip::create<TerminologyPanel>(); }},
        {"hotkeys", [] { return AdvancedClip::create<HotkeysPanel>(); }},
        {"system requirements", [] { return AdvancedClip::create<SystemRequirementsPanel>(); }},
    };
    for (const auto &c : panels) {
        SCOPED_TRACE(c.name);
        Panel *panel = c.make();
        open(panel);
        const QRectF box = boxRect(panel);
        EXPECT_GE(box.top(), 0);
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.bottom(), 400);
        EXPECT_LE(box.right(), 600);
        // Looks at the box's direct children only. Their positions are in the box's own
        // coordinates, so they are compared with its width and height and not with its scene
        // edges. Items that are not text fields give a null cast and are passed over.
        for (QGraphicsItem *item : boxOf(panel)->childItems()) {
            if (auto *text = qobject_cast<TextField *>(item->toGraphicsObject())) {
                EXPECT_LE(text->y() + text->height(), box.height()) << text->text().toStdString();
                EXPECT_LE(text->x() + text->textWidth(), box.width()) << text->text().toStdString();
            }
        }

        QSignalSpy closed(panel, &Panel::panelClosed);
        // Forgets earlier sounds, so the list checked after the tap holds just what closing the
        // dialog played.
        SoundPlayer::instance().clearPlayed();
        auto *close = boxOf(panel)->childAs<ButtonClip>(QStringLiteral("closeButton"));
        // Stops the test here, because the next line uses the pointer.
        ASSERT_NE(close, nullptr);
        input.tap(close->mapToScene(close->boundingRect().center()));
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(panel->isShowing());
        EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));
        // Lets work scheduled by the closing run while the panel still exists. Deleting it then
        // takes it out of the scene, so the next dialog does not open over it.
        TimerService::instance().advance(100);
        delete panel;
    }
}

TEST_F(InfoPanelsTest, TheSystemRequirementsOfEveryEntryFitTheBox)
{
    auto *panel = AdvancedClip::create<SystemRequirementsPanel>();
    open(panel);
    auto *description = boxOf(panel)->childAs<TextField>(QStringLiteral("descriptionText"));
    // The box grows with the text chosen at start-up; the rest of it stays as it is.
    const qreal rest = boxRect(panel).height() - description->height();
    for (const char *os : {"windows", "macos", "ubuntu", "android"}) {
        for (const QString &edition : {GlobalVars::WEB_VERSION, GlobalVars::DESKTOP_VERSION}) {
            SCOPED_TRACE(std::string(os) + " " + edition.toStdString());
            const QString text =
                SystemRequirementsPanel::requirements(SystemRequirementsPanel::entryFor(QString::fromLatin1(os), edition));
            description->setText(text);
            // A text with 5 line breaks must take 6 lines; a higher count means that a line was
            // too wide and wrapped.
            EXPECT_EQ(description->numLines(), text.count(QLatin1Char('\n')) + 1) << "one line each";
            // Adds the new text height to the fixed rest, so the check does not rely on the box
            // being laid out again after setText.
            EXPECT_LE(rest + description->height(), 400 - 2 * 10) << "fits with 10 free above and below";
        }
    }
}

TEST(VersionHistoryTest, EightReleasesOldestFirstEachSayingWhatChanged)
{
    const QDomElement list = VersionHistoryPanel::versionHistory();
    EXPECT_EQ(list.firstChildElement(QStringLiteral("header")).text(), QStringLiteral("VERSION HISTORY"));
    const QString title = list.firstChildElement(QStringLiteral("title")).text();
    EXPECT_TRUE(title.contains(QStringLiteral("updates will follow")));
    QStringList versions;
    // One digit, a point, two digits, a colon and a space, then a capital letter and a closing
    // full stop. "2.10: Adds hints." matches and captures "2.10". The dot does not match a line
    // break, so the note must stay on one line.
    static const QRegularExpression form(QStringLiteral("^(\\d\\.\\d\\d): [A-Z].*\\.$"));
    for (QDomElement item = list.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const QRegularExpressionMatch match = form.match(item.text());
        EXPECT_TRUE(match.hasMatch()) << item.text().toStdString();
        // A failed match captures an empty string, which also spoils the comparison of the whole
        // list below.
        versions << match.captured(1);
    }
    EXPECT_EQ(versions, QStringList({"1.20", "1.21", "1.22", "1.23", "1.24", "2.00", "2.10", "2.20"}));
}

// Presses each link in each edition with a new panel per edition, comparing the opened link with
// OutsideLinks::url.
TEST_F(InfoPanelsTest, EveryLinkOfTheCreditsOpensItsSetting)
{
    const struct
    {
        const char *child;
        OutsideLinks::Link link;
    } cases[] = {
        {"QuorbelLogo", OutsideLinks::MakersSite},        {"facebookLogo", OutsideLinks::FacebookPage},
        {"twitterLogo", OutsideLinks::TwitterProfile},    {"googlePlusLogo", OutsideLinks::GooglePlusSearch},
        {"webLogo", OutsideLinks::WebEdition},            {"windowsLogo", OutsideLinks::DesktopInstaller},
        {"appleLogo", OutsideLinks::DesktopInstaller},    {"androidLogo", OutsideLinks::AndroidInstaller},
        {"enquiriesText", OutsideLinks::EnquiriesMail},
    };
    for (const QString &edition : {GlobalVars::MOBILE_VERSION, GlobalVars::DESKTOP_VERSION, GlobalVars::WEB_VERSION}) {
        const QString previous = GlobalVars::VERSION;
        // Set before the panel is made, so the same edition holds while it is built and while its
        // links are pressed.
        GlobalVars::VERSION = edition;
        auto *credits = AdvancedClip::create<CreditsPanel>();
        open(credits);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.child) + " in " + edition.toStdString());
            // A new catcher for each link, so the count below starts from nothing and 1 means this
            // press alone.
            LinkCatcher catcher;
            SoundPlayer::instance().clearPlayed();
            auto *button = boxOf(credits)->childAs<ButtonClip>(QString::fromLatin1(c.child));
            ASSERT_NE(button, nullptr);
            input.tap(button->mapToScene(button->boundingRect().center()));
            // Must stop on failure, because first() below needs a list that is not empty.
            ASSERT_EQ(catcher.opened.size(), 1) << "every link works in every edition";
            EXPECT_EQ(catcher.opened.first(), OutsideLinks::url(c.link));
            EXPECT_EQ(SoundPlayer::instance().played(), QStringList({SimplePanel::BUTTON_CLICK_SOUND}));
        }
        // The same child was fetched above as a ButtonClip, so its class has to stay one for the
        // press to work; here it is fetched by its own type to reach its text.
        auto *enquiries = boxOf(credits)->childAs<LinkTextDisplay>(QStringLiteral("enquiriesText"));
        EXPECT_TRUE(enquiries->textField()->text().endsWith(QStringLiteral(" enquiries@example.com")))
            << "the address of the setting, without its scheme";
        // Removing the panel takes its ownership back from the scene, after which it is deleted
        // here and the next edition starts with an empty scene.
        scene.removeItem(credits);
        delete credits;
        GlobalVars::VERSION = previous;
    }
}

TEST_F(InfoPanelsTest, TheCreditsOpenTheRequirementsAndTheHistoryAndStayOpen)
{
    auto *credits = AdvancedClip::create<CreditsPanel>();
    open(credits);
    QStringList events;
    // Records the sounds already played at the moment of the signal. This proves the order: had
    // the signal come before the click, the entry would end in an empty string.
    QObject::connect(credits, &CreditsPanel::showSystemRequirements, credits, [&events] {
        events << QStringLiteral("requirements ") + SoundPlayer::instance().played().join(QLatin1Char(','));
    });
    QObject::connect(credits, &CreditsPanel::showVersionHistory, credits, [&events] {
        events << QStringLiteral("history ") + SoundPlayer::instance().played().join(QLatin1Char(','));
    });
    for (const char *name : {"systemRequirementsButton", "versionHistoryButton"}) {
        // Without this the second entry would list two clicks.
        SoundPlayer::instance().clearPlayed();
        auto *button = boxOf(credits)->childAs<ButtonClip>(QString::fromLatin1(name));
        input.tap(button->mapToScene(button->boundingRect().center()));
    }
    const QString click = SimplePanel::BUTTON_CLICK_SOUND;
    EXPECT_EQ(events, QStringList({"requirements " + click, "history " + click})) << "each after the click sound";
    EXPECT_TRUE(credits->isShowing());
}

TEST(VersionHistoryPanelTest, ShowsTheHistoryAsItsList)
{
    // Declared before the scene, so the styles outlive the panel that the scene deletes.
    StylesInstalled styles;
    QGraphicsScene scene;
    auto *panel = AdvancedClip::create<VersionHistoryPanel>();
    scene.addItem(panel);
    EXPECT_EQ(panel->childAs<TextField>(QStringLiteral("panel.panel.headerText"))->text(),
              QStringLiteral("VERSION HISTORY"));
    QStringList shown;
    // Qt returns child items in stacking order, so the last one is the topmost item on the scroll
    // stage; the history's texts are its children.
    for (QGraphicsItem *item : panel->childAs<AdvancedClip>(QStringLiteral("panel.panel.scrollStage"))
                                   ->childItems()
                                   .constLast()
                                   ->childItems()) {
        if (auto *text = qobject_cast<TextField *>(item->toGraphicsObject()))
            shown << text->text().section(QLatin1Char(':'), 0, 0);
    }
    // The first text is not a release, so the comparison starts at the second one.
    EXPECT_EQ(shown.mid(1), QStringList({"1.20", "1.21", "1.22", "1.23", "1.24", "2.00", "2.10", "2.20"}));
}

} // namespace
