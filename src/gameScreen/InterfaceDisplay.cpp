/*
 * Builds the game screen's backdrop, two bars, command buttons and counters, and places them again
 * for each size given to layOut. The constructor fixes the left-hand buttons for good, while
 * layOut walks in from the right edge and hides what no longer fits between the two groups. Parts
 * are found by their child names, so a name is the key shared by the constructor, the layout and
 * the look setters. The looks live in m_disabled and m_untruncated, which the hover handlers read
 * when the pointer moves.
 */
#include "gameScreen/InterfaceDisplay.h"

#include "gameScreen/CounterDisplay.h"
#include "gameScreen/TableBackdrop.h"
#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"

namespace {
const QColor BAR(0x1f, 0x2a, 0x33, 235);
// The size the parts are built with, until layOut gives another.
constexpr qreal WIDTH = 970;
constexpr qreal HEIGHT = 600;
} // namespace

InterfaceDisplay::InterfaceDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    using Kind = BarButton::Kind;
    m_background = addNamedChild(QStringLiteral("background"), AdvancedClip::create<TableBackdrop>());
    m_background->setActualSize(WIDTH, HEIGHT);
    m_topBar = addNamedChild(QStringLiteral("topBar"), AdvancedClip::create<FilledBox>(BAR));
    m_topBar->setActualSize(WIDTH, BAR_HEIGHT);
    m_bottomBar = addNamedChild(QStringLiteral("bottomBar"), AdvancedClip::create<FilledBox>(BAR));
    m_bottomBar->setActualSize(WIDTH, BAR_HEIGHT);
    m_bottomBar->setY(HEIGHT - BAR_HEIGHT);

    // x runs along the top bar: each call returns the place for the next button. The first stands
    // at 2, and if it is 60 wide the next starts at 2 + 60 + 2 = 64.
    qreal x = BUTTON_GAP;
    x = addButton(QStringLiteral("menuButton"), Kind::Plain, {}, QStringLiteral("Menu"), x);
    x = addButton(QStringLiteral("pauseButton"), Kind::Plain, QStringLiteral("PauseIcon"), {}, x);
    x = addButton(QStringLiteral("newButton"), Kind::Plain, {}, QStringLiteral("New game"), x);
    x = addButton(QStringLiteral("restartButton"), Kind::Disableable, {}, QStringLiteral("Restart"), x);
    x = addButton(QStringLiteral("helpButton"), Kind::Plain, QStringLiteral("HelpIcon"), {}, x);
    x = addButton(QStringLiteral("statsButton"), Kind::Plain, QStringLiteral("StatsIcon"), {}, x);
    addButton(QStringLiteral("settingsButton"), Kind::Plain, QStringLiteral("SettingsIcon"), {}, x);
    // Placed from the right edge by the screen.
    addButton(QStringLiteral("finishButton"), Kind::Plain, QStringLiteral("FinishIcon"), {}, 0);
    // The 0 given here is only a start value, replaced in layOut.
    addButton(QStringLiteral("undoButton"), Kind::Disableable, QStringLiteral("UndoIcon"), {}, 0);
    addButton(QStringLiteral("redoButton"), Kind::Disableable, QStringLiteral("RedoIcon"), {}, 0);
    addButton(QStringLiteral("truncateButton"), Kind::Toggle, QStringLiteral("TruncateIcon"), {}, 0);

    m_gameNameText = addNamedChild(QStringLiteral("gameNameText"),
                                   new Label(QString(), DialogLook::BODY_SIZE, true, Qt::white));
    m_gameNameText->setX(8);
    for (const char *name : {"movesText", "timeText", "scoreText"}) {
        const QString counterName = QString::fromLatin1(name).chopped(4); // "moves", "time", "score"
        addNamedChild(QString::fromLatin1(name), AdvancedClip::create<CounterDisplay>(counterName));
    }
    // These three share the frames 1 plain, 2 hover and 3 disabled; the truncate button uses its
    // frames differently and gets its own handlers.
    for (const char *name : {"restartButton", "undoButton", "redoButton"})
        hoverWhileEnabled(button(QString::fromLatin1(name)));
    hoverTruncateButton(button(QStringLiteral("truncateButton")));
}

void InterfaceDisplay::layOut(qreal width, qreal height, qreal stageWidth)
{
    m_background->setActualSize(width, height);
    m_topBar->setWidth(width);

    // Goes from the right edge inwards, so the list runs from the rightmost button to the
    // leftmost. At width 970 and with buttons 30 wide, truncate lands at 938 and redo at 906.
    qreal x = width;
    for (const char *name : {"truncateButton", "redoButton", "undoButton", "finishButton"}) {
        BarButton *clip = button(QString::fromLatin1(name));
        x -= BUTTON_GAP + clip->width();
        clip->setX(x);
    }
    const BarButton *finish = button(QStringLiteral("finishButton"));
    // isVisibleTo(this) asks for the button's own state within this display, so the answer holds
    // even while the whole display is hidden. Without the finish button the limit moves right, to
    // the undo button.
    const qreal limit = (finish->isVisibleTo(this) ? finish->x() : button(QStringLiteral("undoButton"))->x()) - BUTTON_GAP;
    for (const char *name : {"settingsButton", "statsButton", "helpButton"}) {
        BarButton *clip = button(QString::fromLatin1(name));
        // Set both ways, so a button comes back when the width grows again. With a limit of 300, a
        // button at 280 that is 30 wide ends at 310 and is hidden.
        clip->setVisible(clip->x() + clip->width() <= limit);
    }

    m_bottomBar->setWidth(width);
    // Only the width of the bar changed, so its own height still gives the top edge: 600 - 33 =
    // 567 for a height of 600.
    m_bottomBar->setY(height - m_bottomBar->height());
    m_gameNameText->setY(m_bottomBar->y() + 6);
    for (const char *name : {"movesText", "timeText", "scoreText"})
        counter(QString::fromLatin1(name))->setY(m_bottomBar->y() + 6);
    alignCounters(stageWidth);
}

void InterfaceDisplay::alignCounters(qreal stageWidth)
{
    CounterDisplay *moves = counter(QStringLiteral("movesText"));
    CounterDisplay *time = counter(QStringLiteral("timeText"));
    CounterDisplay *score = counter(QStringLiteral("scoreText"));
    // Placed from right to left, since each x builds on the one before. For a stage width of 970
    // and boxes 100 wide, score stands at 866, time at 762 and moves at 658. A box that changes
    // its width shifts the others, so this has to run again then.
    score->setX(stageWidth - 4 - score->width());
    time->setX(score->x() - 4 - time->width());
    moves->setX(time->x() - 4 - moves->width());
}

void InterfaceDisplay::setEnabledLook(const QString &name, bool enabled)
{
    // Removing first keeps a name in the list at most once, however often it is disabled.
    m_disabled.removeAll(name);
    if (!enabled)
        m_disabled << name;
    // Enabling goes to the plain frame even under the pointer; the hover look returns with the
    // next mouseOver.
    button(name)->gotoAndStop(enabled ? 1 : 3);
}

bool InterfaceDisplay::hasEnabledLook(const QString &name) const
{
    // A name that was never set counts as enabled.
    return !m_disabled.contains(name);
}

void InterfaceDisplay::setUntruncatedLook(bool untruncated)
{
    m_untruncated = untruncated;
    BarButton *clip = button(QStringLiteral("truncateButton"));
    // Frames 1 and 2 are the plain and hover looks while truncated, 3 and 4 the same while
    // untruncated. Switching on from frame 2 gives 3 + 1 = 4, so the hover look survives the
    // change.
    const bool hover = clip->currentFrame() == 2 || clip->currentFrame() == 4;
    clip->gotoAndStop((untruncated ? 3 : 1) + (hover ? 1 : 0));
}

void InterfaceDisplay::hoverWhileEnabled(BarButton *clip)
{
    connect(clip, &ButtonClip::mouseOver, this, [this, clip] {
        // Tested at each event and not when connecting, so a later setEnabledLook takes effect.
        // The object name must be the name given to setEnabledLook.
        if (hasEnabledLook(clip->objectName()))
            clip->gotoAndStop(2);
    });
    connect(clip, &ButtonClip::mouseOut, this, [this, clip] {
        if (hasEnabledLook(clip->objectName()))
            clip->gotoAndStop(1);
    });
}

void InterfaceDisplay::hoverTruncateButton(BarButton *clip)
{
    connect(clip, &ButtonClip::mouseOver, this, [this, clip] { clip->gotoAndStop(m_untruncated ? 4 : 2); });
    connect(clip, &ButtonClip::mouseOut, this, [this, clip] { clip->gotoAndStop(m_untruncated ? 3 : 1); });
}

qreal InterfaceDisplay::addButton(const QString &name, BarButton::Kind kind, const QString &icon, const QString &label,
                                  qreal x)
{
    BarButton *button = addNamedChild(name, AdvancedClip::create<BarButton>(kind));
    if (!icon.isEmpty())
        button->setIcon(icon);
    if (!label.isEmpty())
        button->setLabel(label);
    button->setX(x);
    // The width is read after the icon and label are set.
    return x + button->width() + BUTTON_GAP;
}

BarButton *InterfaceDisplay::button(const QString &name) const
{
    return childAs<BarButton>(name);
}

CounterDisplay *InterfaceDisplay::counter(const QString &name) const
{
    return childAs<CounterDisplay>(name);
}
