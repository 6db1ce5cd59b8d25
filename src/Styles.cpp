/*
 * Supplies the application's font with its fallbacks and the style entries that give scroll panes
 * their track and handle.
 */
#include "Styles.h"

#include "library/display/DialogLook.h"
#include "library/display/ScrollBarBackgroundDisplay.h"
#include "library/display/ScrollBarDisplay.h"
#include "library/display/ScrollableClip.h"

#include <QGuiApplication>

QFont Styles::trebuchetMS(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({FONT_FAMILY, QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
    // Sized in pixels, so the text keeps its proportion to layouts measured in pixels whatever the
    // screen's point scaling.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Styles::installFontFallbacks()
{
    // Covers fonts that ask for the family by name alone, without going through trebuchetMS().
    QFont::insertSubstitutions(FONT_FAMILY, {QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(trebuchetMS(DialogLook::BODY_SIZE));
}

void Styles::setScrollableClipStyle()
{
    StyleDeclaration &pane = getStyleDeclaration(&ScrollableClip::staticMetaObject);
    // The style holds a factory, so a clip is created only when it is called.
    pane.insert(QStringLiteral("scrollBarBackgroundSkin"),
                QVariant::fromValue(ClipFactory([] { return AdvancedClip::create<ScrollBarBackgroundDisplay>(); })));
    pane.insert(QStringLiteral("scrollBarSkin"),
                QVariant::fromValue(ClipFactory([] { return AdvancedClip::create<ScrollBarDisplay>(); })));
}

std::vector<StyleSheetBase::Declaration> Styles::declarations()
{
    // The function captures this object, so it must not be called after the style sheet is gone.
    return {[this] { setScrollableClipStyle(); }};
}
