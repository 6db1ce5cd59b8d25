/*
 * Builds the game screen's fixed furniture at a size of 970 by 600: backdrop, two bars, command
 * buttons, game name and counters. The constructor creates everything as named children, with
 * addButton() passing the running x from one left-hand button to the next. Those names are also
 * the keys by which button() and counter() find a child later, so renaming one here breaks its
 * callers. The other parts are kept in members and reached through plain getters.
 */
#include "panels/InterfaceDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"
#include "panels/CounterDisplay.h"
#include "panels/TableBackdrop.h"

namespace {
// The alpha of 235 out of 255 lets a little of the backdrop show through the bars.
const QColor BAR(0x1f, 0x2a, 0x33, 235);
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
    // With a height of 600 and a bar of 33 the bottom bar starts at 567.
    m_bottomBar->setY(HEIGHT - BAR_HEIGHT);

    // Each call returns the place of the next button, so the order of these calls is the order on
    // the bar. A button 60 wide at x 2 sends the next one to 2 + 60 + 2 = 64.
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
    // The 0 is a placeholder x and the returned value is dropped, so these buttons overlap until
    // they are placed.
    addButton(QStringLiteral("undoButton"), Kind::Disableable, QStringLiteral("UndoIcon"), {}, 0);
    addButton(QStringLiteral("redoButton"), Kind::Disableable, QStringLiteral("RedoIcon"), {}, 0);
    addButton(QStringLiteral("truncateButton"), Kind::Toggle, QStringLiteral("TruncateIcon"), {}, 0);

    m_gameNameText = addNamedChild(QStringLiteral("gameNameText"),
                                   new Label(QString(), DialogLook::BODY_SIZE, true, Qt::white));
    m_gameNameText->setX(8);
    for (const char *name : {"movesText", "timeText", "scoreText"}) {
        // The child keeps the full name, so counter() is asked for "movesText", while the display
        // itself is given "moves".
        const QString counterName = QString::fromLatin1(name).chopped(4); // "moves", "time", "score"
        addNamedChild(QString::fromLatin1(name), AdvancedClip::create<CounterDisplay>(counterName));
    }
}

// An empty icon or label means that the button has none. The width is read after both are set, so
// that any change they make to it counts in the returned x.
qreal InterfaceDisplay::addButton(const QString &name, BarButton::Kind kind, const QString &icon, const QString &label,
                                  qreal x)
{
    BarButton *button = addNamedChild(name, AdvancedClip::create<BarButton>(kind));
    if (!icon.isEmpty())
        button->setIcon(icon);
    if (!label.isEmpty())
        button->setLabel(label);
    button->setX(x);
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
