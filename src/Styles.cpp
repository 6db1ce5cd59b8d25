#include "Styles.h"

QFont Styles::trebuchetMS(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({FONT_FAMILY, QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void Styles::installFontFallbacks()
{
    QFont::insertSubstitutions(FONT_FAMILY, {QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
}

std::vector<StyleSheetBase::Declaration> Styles::declarations()
{
    return {};
}
