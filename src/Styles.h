#pragma once

#include "library/core/StyleSheetBase.h"

#include <QFont>

// The application's style sheet and its one font family.
class Styles : public StyleSheetBase
{
public:
    static inline const QString FONT_FAMILY = QStringLiteral("Trebuchet MS");

    // "Trebuchet MS" when the system has it, else a free fallback of like shape.
    static QFont trebuchetMS(int pixelSize, bool bold = false);
    // The fallbacks of "Trebuchet MS", which is also made the application's
    // default font: widgets (the text boxes) are laid out in it from their
    // first moment, and no other family is loaded for them.
    static void installFontFallbacks();

    // The scroll pane's track and handle.
    void setScrollableClipStyle();

protected:
    std::vector<Declaration> declarations() override;
};
