/*
 * Creates the shared style table on first request and fills it by running the sheet's
 * declarations.
 */
#include "library/core/StyleSheetBase.h"

StyleTable *&StyleSheetBase::sharedTable()
{
    static StyleTable *table = nullptr;
    return table;
}

StyleTable &StyleSheetBase::getStyleTable()
{
    StyleTable *&table = sharedTable();
    if (!table) {
        // Stored before the declarations run, so that one calling getStyleDeclaration finds this
        // table instead of starting the build again.
        table = new StyleTable; // shared by every sheet for the life of the program
        for (const Declaration &declare : declarations())
            declare();
    }
    return *table;
}

void StyleSheetBase::resetForTests()
{
    delete sharedTable();
    sharedTable() = nullptr;
}

StyleDeclaration &StyleSheetBase::getStyleDeclaration(const QMetaObject *type)
{
    return getStyleTable().declaration(type);
}

StyleDeclaration &StyleSheetBase::getStyleDeclaration(const QString &styleName)
{
    return getStyleTable().declaration(styleName);
}
