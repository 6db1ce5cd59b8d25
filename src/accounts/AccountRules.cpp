/*
 * Checks typed account data without keeping any state; the caller passes in the current time, so
 * the results depend only on the arguments and the local time zone.
 */
#include "accounts/AccountRules.h"

#include <QRegularExpression>

bool AccountRules::isEmailAddress(const QString &text)
{
    // Compiled once and reused. The last part of the domain must be two to four letters or all
    // digits, so ".info" passes and ".museum" does not.
    static const QRegularExpression pattern(
        QStringLiteral("^[a-z0-9_]+[a-z0-9_+.\\-]*@([a-z0-9_\\-]+\\.)*[a-z0-9_][a-z0-9_\\-]*\\.([a-z]{2,4}|[0-9]+)$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool AccountRules::isValidDate(const QString &day, const QString &month, const QString &year, const QDateTime &now)
{
    // Short entries are refused before they are parsed: "5" fails as a day where "05" passes.
    if (day.size() < 2 || month.size() < 2 || year.size() < 4)
        return false;
    bool numbers[3] = {};
    const int d = day.toInt(&numbers[0]);
    const int m = month.toInt(&numbers[1]);
    const int y = year.toInt(&numbers[2]);
    if (!numbers[0] || !numbers[1] || !numbers[2])
        return false;
    const int thisYear = now.date().year();
    if (y > thisYear || y < thisYear - OLDEST_YEAR_BACK)
        return false;
    if (m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    if ((m == 4 || m == 6 || m == 9 || m == 11) && d > 30)
        return false;
    // Century years are leap years only when divisible by 400: 2000 had a 29 February, 1900 did
    // not.
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    return m != 2 || d <= (leap ? 29 : 28);
}

bool AccountRules::isOverAgeLimit(const QString &day, const QString &month, const QString &year, const QDateTime &now)
{
    if (!isValidDate(day, month, year, now))
        return false;
    const QDateTime born(QDate(year.toInt(), month.toInt(), day.toInt()), QTime(0, 0));
    // The limit is 4745 days. Leap days are not added, so it is reached a few days before the
    // thirteenth birthday.
    return born.toMSecsSinceEpoch() <= now.toMSecsSinceEpoch() - AGE_LIMIT_MS;
}

QString AccountRules::passwordChangeProblem(const QStringList &fields, const QString &newPassword,
                                            const QString &confirmation)
{
    // Empty fields are reported first, then length, then mismatch: "abc" typed twice alike gives
    // PASSWORD_TOO_SHORT.
    for (const QString &field : fields) {
        if (field.isEmpty())
            return FILL_IN_ALL_FIELDS;
    }
    if (newPassword.size() < MIN_LENGTH)
        return PASSWORD_TOO_SHORT;
    if (newPassword != confirmation)
        return PASSWORDS_DO_NOT_MATCH;
    return {};
}
