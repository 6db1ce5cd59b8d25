/*
 * Registers the scroll pane's track and handle as style values, held as factories rather than
 * finished clips.
 */
#include "mainMenu/Styles.h"

#include "library/display/ScrollableClip.h"
#include "library/display/ScrollBarBackgroundDisplay.h"
#include "library/display/ScrollBarDisplay.h"

void Styles::setScrollableClipStyle()
{
    StyleDeclaration &pane = getStyleDeclaration(&ScrollableClip::staticMetaObject);
    // A factory makes a new clip on each call, which matters because a graphics item can have only
    // one parent and so cannot serve two panes.
    pane.insert(QStringLiteral("scrollBarBackgroundSkin"),
                QVariant::fromValue(ClipFactory([] { return AdvancedClip::create<ScrollBarBackgroundDisplay>(); })));
    pane.insert(QStringLiteral("scrollBarSkin"),
                QVariant::fromValue(ClipFactory([] { return AdvancedClip::create<ScrollBarDisplay>(); })));
}

std::vector<StyleSheetBase::Declaration> Styles::declarations()
{
    // The declaration captures this, so it must not be run after the style sheet is gone.
    return {[this] { setScrollableClipStyle(); }};
}
