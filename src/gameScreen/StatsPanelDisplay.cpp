/*
 * Builds the statistics panel's box from the top down: title, statistics block, bottom bar with
 * two buttons. Each part is placed from the one above it, and the background gets its height last.
 */
#include "gameScreen/StatsPanelDisplay.h"

#include "gameScreen/StatsBlockDisplay.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogLook.h"

#include <cmath>

namespace {
constexpr qreal BAR_HEIGHT = 48;
}

StatsPanelDisplay::StatsPanelDisplay(QGraphicsItem *parent) : DialogDisplay(BOX_WIDTH, 200, parent)
{
    addTitle(QStringLiteral("gameNameText"), BOX_WIDTH - 2 * DialogLook::MARGIN);
    auto *content = box()->addNamedChild(QStringLiteral("content"), AdvancedClip::create<StatsBlockDisplay>());
    // Centred and rounded down to a whole unit: (520 - 472) / 2 = 24.
    content->setPos(std::floor((BOX_WIDTH - StatsBlockDisplay::WIDTH) / 2), DialogLook::HEADER_HEIGHT + DialogLook::MARGIN);
    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    bar->setY(content->y() + StatsBlockDisplay::HEIGHT + 4);
    placeButtons({addButton(bar, QStringLiteral("startButton"), QStringLiteral("Start game")),
                  addButton(bar, QStringLiteral("closeButton"), QStringLiteral("Close"))},
                 BOX_WIDTH - DialogLook::MARGIN, BAR_HEIGHT / 2);
    // Ends the box at the bar's lower edge, in place of the starting height of 200.
    boxBackground()->setHeight(bar->y() + bar->height());
}
