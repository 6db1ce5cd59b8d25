/*
 * Checks how a clip finds a style value, using a small sheet whose declarations count their own
 * runs. The sheet fills one table shared by all sheets, and clips reach it through the static
 * AdvancedClip::globalStyleTable. A lookup tries the clip's own value, then its style name, then
 * its exact class. Because the table is static, each test resets it before building and puts the
 * application's table back afterwards.
 */
#include "library/core/StyleSheetBase.h"
#include "library/display/AdvancedClip.h"
#include "mainMenu/Styles.h"

#include <gtest/gtest.h>

namespace {

// Q_OBJECT gives the class a meta-object of its own, which is the key its declaration is stored
// under.
class LookedUpClip : public AdvancedClip
{
    Q_OBJECT
};

class DerivedClip : public LookedUpClip
{
    Q_OBJECT
};

class CountingSheet : public StyleSheetBase
{
public:
    int calls = 0;

protected:
    std::vector<Declaration> declarations() override
    {
        // Both functions write into the shared table, one under a class and one under a style
        // name. They capture this, so the sheet has to be alive when they run.
        return {[this] {
                    ++calls;
                    StyleDeclaration &clip = getStyleDeclaration(&LookedUpClip::staticMetaObject);
                    clip.insert(QStringLiteral("colour"), QStringLiteral("class colour"));
                    clip.insert(QStringLiteral("border"), 3);
                },
                [this] {
                    ++calls;
                    getStyleDeclaration(QStringLiteral("special"))
                        .insert(QStringLiteral("colour"), QStringLiteral("named colour"));
                }};
    }
};

class StyleLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the reset, a table built earlier in the process would be reused and the counting
        // declarations would not run.
        StyleSheetBase::resetForTests();
        AdvancedClip::globalStyleTable = &sheet.getStyleTable();
    }
    // The shared table this test built is gone afterwards; later tests get the
    // application's own table, as the program has it.
    void TearDown() override
    {
        StyleSheetBase::resetForTests();
        Styles styles;
        AdvancedClip::globalStyleTable = &styles.getStyleTable();
    }

    CountingSheet sheet;
};

TEST_F(StyleLookupTest, TheTableIsBuiltOnceByEveryDeclaration)
{
    // SetUp() has already built the table, one call for each of the two declarations.
    EXPECT_EQ(sheet.calls, 2);
    StyleTable *first = &sheet.getStyleTable();
    EXPECT_EQ(&sheet.getStyleTable(), first);
    EXPECT_EQ(sheet.calls, 2);
    CountingSheet other;
    EXPECT_EQ(&other.getStyleTable(), first) << "all sheets share the first table built";
    EXPECT_EQ(other.calls, 0);
}

TEST_F(StyleLookupTest, LookupOrder)
{
    std::unique_ptr<LookedUpClip> clip(AdvancedClip::create<LookedUpClip>());
    EXPECT_EQ(clip->getStyle(QStringLiteral("colour")).toString(), QStringLiteral("class colour"));
    EXPECT_FALSE(clip->getStyle(QStringLiteral("missing")).isValid());

    clip->setStyleName(QStringLiteral("special"));
    EXPECT_EQ(clip->getStyle(QStringLiteral("colour")).toString(), QStringLiteral("named colour"));
    EXPECT_EQ(clip->getStyle(QStringLiteral("border")).toInt(), 3) << "falls back to the class declaration";

    clip->setStyle(QStringLiteral("colour"), QStringLiteral("own colour"));
    EXPECT_EQ(clip->getStyle(QStringLiteral("colour")).toString(), QStringLiteral("own colour"));
}

TEST_F(StyleLookupTest, FalsyOwnValuesArePassedOver)
{
    std::unique_ptr<LookedUpClip> clip(AdvancedClip::create<LookedUpClip>());
    for (const QVariant &falsy : {QVariant(0), QVariant(false), QVariant(QString()), QVariant(std::nan(""))}) {
        // An own value counts only if it is truthy, so a single clip cannot override the class's
        // border of 3 with 0.
        clip->setStyle(QStringLiteral("border"), falsy);
        EXPECT_EQ(clip->getStyle(QStringLiteral("border")).toInt(), 3) << falsy.typeName();
    }
}

TEST_F(StyleLookupTest, ASubclassFindsNoneOfItsBasesDeclarations)
{
    std::unique_ptr<DerivedClip> clip(AdvancedClip::create<DerivedClip>());
    // The class is matched exactly, without walking up to LookedUpClip, so a new subclass needs a
    // declaration of its own.
    EXPECT_FALSE(clip->getStyle(QStringLiteral("colour")).isValid());
}

} // namespace

#include "StyleSheetBaseTest.moc"
