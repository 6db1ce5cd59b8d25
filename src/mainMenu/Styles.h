#pragma once

#include "library/core/StyleSheetBase.h"


// The application's style sheet.
class Styles : public StyleSheetBase
{
public:
    // The scroll pane's track and handle.
    void setScrollableClipStyle();

protected:
    std::vector<Declaration> declarations() override;
};
