/*
 * Stacks the emblem over the theme background; neither accepts mouse buttons.
 */
#include "mainMenu/PreloaderDisplay.h"

#include "library/display/BackgroundDisplay.h"
#include "library/display/SvgClip.h"

PreloaderDisplay::PreloaderDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    background = addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>());
    background->setAcceptedMouseButtons(Qt::NoButton);
    QuorbelLogo = addNamedChild(QStringLiteral("QuorbelLogo"), AdvancedClip::create<SvgClip>(QStringLiteral("QuorbelLogo")));
    // Keeps a height to width ratio of 31 to 29: 160 wide gives about 171 high. LOGO_SIZE is a
    // qreal, so nothing is truncated.
    QuorbelLogo->setActualSize(LOGO_SIZE, LOGO_SIZE * 31 / 29);
    QuorbelLogo->setAcceptedMouseButtons(Qt::NoButton);
}
