/*
 * Builds the help page's scrolling content as a set of named, mostly empty children. The
 * constructor fixes only what stays put: the decks, the layout caption, the x positions and the
 * stats block's inside. The other captions and the paragraphs start at y 0, since their places
 * depend on the length of the text above them. The page then looks the children up by name, fills
 * them and moves them down.
 */
#include "mainMenu/StartPanelScrollableArea.h"

#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"
#include "library/display/TextField.h"
#include "library/panels/PanelText.h"
#include "library/panels/SimplePanel.h"
#include "mainMenu/DecksDisplay.h"

namespace {
// The last number is the opacity out of 255: about 10% for a bar's track, 18% for the dividing
// line and 65% for the stats' labels.
const QColor TRACK(255, 255, 255, 26);
const QColor RULE(255, 255, 255, 46);
const QColor LABEL(255, 255, 255, 166);
// Height of one stats line; the three lines start at 0, 24 and 48.
constexpr qreal ROW = 24;
} // namespace

StartPanelScrollableArea::StartPanelScrollableArea(QGraphicsItem *parent) : AdvancedClip(parent)
{
    addNamedChild(QStringLiteral("decks"), AdvancedClip::create<DecksDisplay>())->setPos(4, 4);
    // The layout bullets start at y 72, under this caption.
    addCaption(QStringLiteral("layoutHeader"), QStringLiteral("LAYOUT"), 7, 44);
    addCaption(QStringLiteral("goalHeader"), QStringLiteral("GOAL"), 7, 0);
    addCaption(QStringLiteral("rulesHeader"), QStringLiteral("RULES"), 7, 0);
    addCaption(QStringLiteral("scoringHeader"), QStringLiteral("SCORING"), 7, 0);
    addCaption(QStringLiteral("controlsHeader"), QStringLiteral("CONTROLS"), 7, 0);
    addCaption(QStringLiteral("similarGamesHeader"), QStringLiteral("SIMILAR GAMES"), 7, 0);
    for (const QString &name : {QStringLiteral("goalText"), QStringLiteral("controlsText")}) {
        // The goal shares its row with the stats, so it stops at 5 + 344 = 349, short of the
        // dividing line at 360. The controls have the row to themselves and get 573 - 19 = 554.
        const qreal width = name == QStringLiteral("goalText") ? GOAL_WIDTH : WIDTH - 19;
        TextField *text = addNamedChild(name, PanelText::paragraph(nullptr, QString(), 5, 0, width));
        text->setOpacity(TEXT_ALPHA);
    }
    addStats();
    auto *line = addNamedChild(QStringLiteral("dividingLine"), AdvancedClip::create<FilledBox>(RULE));
    line->setActualSize(1, 3 * ROW - 14);
    line->setX(STATS_X - 14);
}

void StartPanelScrollableArea::addCaption(const QString &name, const QString &text, qreal x, qreal y)
{
    auto *caption = addNamedChild(name, new Label(text, DialogLook::BODY_SIZE, true, Qt::white));
    // A text field draws its text a gutter's width inside its own edge, so the field moves left by
    // that much and the letters themselves start at x.
    caption->setPos(x - TextField::GUTTER, y);
}

void StartPanelScrollableArea::addStats()
{
    auto *stats = addNamedChild(QStringLiteral("stats"), AdvancedClip::create<AdvancedClip>());
    stats->setX(STATS_X);
    auto addLabel = [stats](const QString &text, qreal y) {
        // The child's name comes from the caption, so "ODDS" is found as "oddsLabel"; changing a
        // caption changes the name too.
        auto *label = stats->addNamedChild(text.toLower() + QStringLiteral("Label"), new Label(text, DialogLook::BODY_SIZE, true, LABEL));
        label->setPos(-TextField::GUTTER, y);
        return label;
    };
    auto addValue = [stats](const QString &name, qreal y) {
        auto *value = stats->addNamedChild(name, new Label(QString(), DialogLook::BODY_SIZE, true, Qt::white));
        value->setPos(BAR_X, y);
        return value;
    };
    // Track and bar share one place, the bar on top. The bar starts with no width, and its share
    // of FULL_BAR shows the percentage.
    auto addBar = [stats](const QString &name, qreal y) {
        const qreal barY = y + 4;
        auto *track = stats->addNamedChild(name + QStringLiteral("Track"), AdvancedClip::create<FilledBox>(TRACK));
        track->setActualSize(SimplePanel::FULL_BAR, BAR_HEIGHT);
        track->setPos(BAR_X, barY);
        auto *bar = stats->addNamedChild(name, AdvancedClip::create<FilledBox>(DialogLook::BUTTON_HOVER));
        bar->setActualSize(0, BAR_HEIGHT);
        bar->setPos(BAR_X, barY);
    };

    addLabel(QStringLiteral("ODDS"), 0);
    // The bar is added before its text because later siblings paint over earlier ones; the other
    // way round the percentage would be hidden.
    addBar(QStringLiteral("oddsPercentageBar"), 0);
    addValue(QStringLiteral("oddsPercentageText"), 0);
    addLabel(QStringLiteral("WON"), ROW);
    addBar(QStringLiteral("wonPercentageBar"), ROW);
    addValue(QStringLiteral("wonPercentageText"), ROW);
    addLabel(QStringLiteral("PLAYS"), 2 * ROW);
    // This row has no bar, so the number moves left by the gutter to line up with the left edge of
    // the bars above.
    addValue(QStringLiteral("playsText"), 2 * ROW)->setX(BAR_X - TextField::GUTTER);
    stats->setActualSize(STATS_WIDTH, 3 * ROW - 2);
}
