#pragma once

#include "library/core/StyleTable.h"

#include <functional>
#include <vector>

// Builds the one style table that every sheet shares. A concrete sheet lists
// its declaration operations in declarations(); each runs once, when the
// table is first asked for.
class StyleSheetBase
{
public:
    virtual ~StyleSheetBase() = default;

    StyleTable &getStyleTable();

    // For tests: forget the built table so the next getStyleTable builds anew.
    static void resetForTests();

protected:
    using Declaration = std::function<void()>;
    virtual std::vector<Declaration> declarations() = 0;

    StyleDeclaration &getStyleDeclaration(const QMetaObject *type);
    StyleDeclaration &getStyleDeclaration(const QString &styleName);

private:
    static StyleTable *&sharedTable();
};
