/*
 * Runs the rules behind the account forms as plain functions, with tables of inputs and expected
 * results and no form or service. The date and age rules are handed the present moment, so a fixed
 * noon in June 2024 keeps their results the same on whatever day the tests run.
 */
#include "accounts/AccountRules.h"

#include <gtest/gtest.h>

namespace {

const QDateTime NOW(QDate(2024, 6, 15), QTime(12, 0));

TEST(AccountRulesTest, TheAddressPatternTakesWholeAddressesOnly)
{
    // The trailing space shows that nothing is trimmed and that the pattern must cover the text to
    // its end. The literals are decoded as UTF-8; read as Latin-1, the ë would become two other
    // characters.
    const struct
    {
        const char *address;
        bool valid;
    } cases[] = {
        {"ann@example.com", true},
        {"Ann.Lee+games@Mail.Example.CO.UK", true},
        {"a_b-c@my-host.info", true},
        {"ann@192.168.1.10", true},
        {"ann@example.museum", false},  // five letters after the last dot
        {"@example.com", false},
        {".ann@example.com", false},
        {"ann@example", false},
        {"ann example@example.com", false},
        {"ann@example.com ", false},
        {"ann@-example.com", false},
        {"zoë@example.com", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccountRules::isEmailAddress(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(AccountRulesTest, ADateMustBeTypedWholeAndExistInTheCalendar)
{
    // 1900 fails and 2000 passes because a century year is a leap year only when divisible by 400.
    // The lower year limit is inclusive: 2024 - 300 = 1724 passes and 1723 does not.
    const struct
    {
        const char *day;
        const char *month;
        const char *year;
        bool valid;
    } cases[] = {
        {"07", "03", "1984", true},
        {"7", "03", "1984", false},
        {"07", "3", "1984", false},
        {"07", "03", "84", false},
        {"29", "02", "2000", true},
        {"29", "02", "2004", true},
        {"29", "02", "1900", false},
        {"29", "02", "2013", false},
        {"28", "02", "2013", true},
        {"31", "04", "1990", false},
        {"30", "04", "1990", true},
        {"31", "12", "1990", true},
        {"32", "01", "1990", false},
        {"00", "01", "1990", false},
        {"01", "13", "1990", false},
        {"01", "00", "1990", false},
        {"01", "01", "2025", false},  // after this year
        {"01", "01", "2024", true},
        {"01", "01", "1724", true},   // 300 years back
        {"01", "01", "1723", false},
        {"001", "01", "1990", true},  // longer texts are read as numbers
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AccountRules::isValidDate(QLatin1String(c.day), QLatin1String(c.month), QLatin1String(c.year), NOW),
                  c.valid)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(AccountRulesTest, TheAgeLimitCountsThirteenYearsOfDays)
{
    // 13 x 365 = 4,745, with no leap days added. Four of them fall between June 2011 and June 2024
    // (2012, 2016, 2020, 2024), so the limit lands on 19 June and not on 15 June.
    const QDate limit = NOW.date().addDays(-4745);
    const auto passes = [](const QDate &born) {
        return AccountRules::isOverAgeLimit(born.toString(QStringLiteral("dd")), born.toString(QStringLiteral("MM")),
                                            born.toString(QStringLiteral("yyyy")), NOW);
    };
    EXPECT_TRUE(passes(limit)) << "born at midnight, 4,745 days and half a day before now";
    EXPECT_TRUE(passes(limit.addDays(-1)));
    EXPECT_FALSE(passes(limit.addDays(1))) << "half a day short";
    EXPECT_EQ(limit, QDate(2011, 6, 19)) << "so a player passes four days before the thirteenth birthday";
    EXPECT_FALSE(AccountRules::isOverAgeLimit(QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("1980"), NOW))
        << "not a date";
}

TEST(AccountRulesTest, APasswordChangeNamesItsFirstBrokenRule)
{
    // Rows that break two rules fix the order. An empty old password with abc is reported as
    // missing, not as short; abcde against abcdX is short before it is unequal. The fifth row
    // differs in case alone, so the comparison is case-sensitive. The last expects QString(),
    // meaning no problem.
    const struct
    {
        QStringList fields;
        QString newPassword;
        QString confirmation;
        QString problem;
    } cases[] = {
        {{"old", "", "abcdef"}, "", "abcdef", AccountRules::FILL_IN_ALL_FIELDS},
        {{"", "abc", "abc"}, "abc", "abc", AccountRules::FILL_IN_ALL_FIELDS},
        {{"old", "abcde", "abcde"}, "abcde", "abcde", AccountRules::PASSWORD_TOO_SHORT},
        {{"old", "abcde", "abcdX"}, "abcde", "abcdX", AccountRules::PASSWORD_TOO_SHORT},
        {{"old", "abcdef", "abcdeF"}, "abcdef", "abcdeF", AccountRules::PASSWORDS_DO_NOT_MATCH},
        {{"old", "abcdef", "abcdef"}, "abcdef", "abcdef", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccountRules::passwordChangeProblem(c.fields, c.newPassword, c.confirmation), c.problem)
            << c.fields.join(QLatin1Char('|')).toStdString();
}

} // namespace
