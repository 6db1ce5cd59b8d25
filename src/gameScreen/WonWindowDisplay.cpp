/*
 * Lays out the won-game dialog from top to bottom: title and close button, a row of three
 * counters, the statistics block, then a bar with logos on the left and two buttons on the right.
 * Each part's y builds on the one above it, and the background gets its height last. The child
 * names are a contract with WonGamePanel, which finds the parts by them.
 */
#include "gameScreen/WonWindowDisplay.h"

#include "gameScreen/CounterDisplay.h"
#include "gameScreen/StatsBlockDisplay.h"
#include "library/display/BarButton.h"
#include "library/display/CloseButton.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

#include <cmath>

namespace {
constexpr qreal BAR_HEIGHT = 48;
}

// The height of 200 is only a starting value; the last line of the constructor replaces it.
WonWindowDisplay::WonWindowDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    // The title's width leaves out the close button and a margin on both sides, so long text
    // cannot run under the button.
    addTitle(QStringLiteral("titleText"), BOX_WIDTH - 2 * DialogLook::MARGIN - CloseButton::SIZE)
        ->setText(QStringLiteral("YOU WON!"));
    box()->addNamedChild(QStringLiteral("closeButton"), AdvancedClip::create<CloseButton>())
        ->setX(BOX_WIDTH - CloseButton::SIZE);

    // Rounded down to keep the content on whole pixels.
    const qreal left = std::floor((BOX_WIDTH - StatsBlockDisplay::WIDTH) / 2);
    box()->addNamedChild(QStringLiteral("movesText"), AdvancedClip::create<CounterDisplay>(QStringLiteral("moves")))
        ->setPos(left, COUNTERS_Y);
    // Only y is set for time and score. Their x depends on the widths of the counters before them,
    // so WonGamePanel places them once the values are known.
    box()->addNamedChild(QStringLiteral("timeText"), AdvancedClip::create<CounterDisplay>(QStringLiteral("time")))
        ->setY(COUNTERS_Y);
    box()->addNamedChild(QStringLiteral("scoreText"), AdvancedClip::create<CounterDisplay>(QStringLiteral("score")))
        ->setY(COUNTERS_Y);

    auto *content = box()->addNamedChild(QStringLiteral("content"), AdvancedClip::create<StatsBlockDisplay>());
    content->setPos(left, COUNTERS_Y + CounterDisplay::HEIGHT + DialogLook::MARGIN);

    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    bar->setY(content->y() + StatsBlockDisplay::HEIGHT + 4);
    qreal x = left - 10;
    const std::pair<const char *, const char *> logos[] = {{"QuorbelLogo", "GlobeIcon"},
                                                           {"facebookLogo", "SpeechBubbleIcon"},
                                                           {"twitterLogo", "SpeechBubbleDotsIcon"},
                                                           {"googlePlusLogo", "SpeechBubblesIcon"}};
    // Lays the logos side by side: x moves on by the width of the logo just placed.
    for (const auto &[name, icon] : logos) {
        auto *logo = bar->addNamedChild(QString::fromLatin1(name), AdvancedClip::create<BarButton>());
        logo->setIcon(QString::fromLatin1(icon));
        logo->setPos(x, std::floor((BAR_HEIGHT - BarButton::HEIGHT) / 2));
        x += logo->width();
    }
    placeButtons({addButton(bar, QStringLiteral("newGameButton"), QStringLiteral("New game")),
                  addButton(bar, QStringLiteral("menuButton"), QStringLiteral("Main menu"))},
                 BOX_WIDTH - DialogLook::MARGIN, BAR_HEIGHT / 2);
    // Must stay after the bar is placed, since the bar's lower edge is the bottom of the box.
    boxBackground()->setHeight(bar->y() + bar->height());
}
