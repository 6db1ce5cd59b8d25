#pragma once

#include <QDateTime>
#include <QString>

// The checks the account forms make before anything is sent: the e-mail
// address pattern, the date of birth and the age limit, and the rules of a
// new password.
class AccountRules
{
public:
    static constexpr int MIN_LENGTH = 6;
    // Thirteen years of 365 days, not calendar years.
    static constexpr qint64 AGE_LIMIT_MS = 13LL * 365 * 24 * 60 * 60 * 1000;
    static constexpr int OLDEST_YEAR_BACK = 300;

    static inline const QString FILL_IN_ALL_FIELDS = QStringLiteral("You must fill in all fields");
    static inline const QString PASSWORD_TOO_SHORT =
        QStringLiteral("Your new password must be 6-20 characters, mixture of letters and numbers");
    static inline const QString PASSWORDS_DO_NOT_MATCH = QStringLiteral("Your passwords do not match");

    AccountRules() = delete;

    static bool isEmailAddress(const QString &text);
    // Day, month and year as typed (at least two, two and four digits), in the
    // Gregorian calendar, not after this year nor more than 300 years before it.
    static bool isValidDate(const QString &day, const QString &month, const QString &year, const QDateTime &now);
    // Born at midnight local time of a valid date, at least AGE_LIMIT_MS before now.
    static bool isOverAgeLimit(const QString &day, const QString &month, const QString &year, const QDateTime &now);
    // The first broken rule of a password change, or empty: every field filled,
    // the new password long enough and typed twice alike.
    static QString passwordChangeProblem(const QStringList &fields, const QString &newPassword,
                                         const QString &confirmation);
};
