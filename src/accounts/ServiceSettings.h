#pragma once

#include <QString>

class QSettings;

// The settings of the account web service. The base address (scheme, host and
// any path prefix) has no built-in value: without one every request fails at
// once and the program plays offline. Passwords travel in the query, so the
// address must be https; plain http is taken only for this device itself
// (loopback), and any other address is refused: said once, when it is set,
// and every request then fails at once without being sent.
//
// The reset-state password is the old password that the forced password
// change sends for an account whose password the service reset. A request
// that has no answer within the time limit is abandoned as a failure.
class ServiceSettings
{
public:
    static inline const QString DEFAULT_RESET_STATE_PASSWORD = QStringLiteral("tulipmoz");
    static constexpr int DEFAULT_REQUEST_TIME_LIMIT_SECONDS = 30;
    // Keys in the program's configuration file.
    static inline const QString BASE_ADDRESS_KEY = QStringLiteral("service/baseAddress");
    static inline const QString RESET_STATE_PASSWORD_KEY = QStringLiteral("service/resetStatePassword");
    static inline const QString REQUEST_TIME_LIMIT_KEY = QStringLiteral("service/requestTimeLimitSeconds");

    ServiceSettings() = delete;

    static QString baseAddress();
    // A refused address is kept (so that requests fail) and its reason said once.
    static void setBaseAddress(const QString &address);
    // Why requests cannot go to the base address; empty when they can. No
    // address at all is a reason too, but one that is not worth saying.
    static QString baseAddressProblem();
    static QString resetStatePassword();
    static void setResetStatePassword(const QString &password);
    static int requestTimeLimitMs();
    // A time limit that is not a positive whole number of seconds keeps the one before, and says so.
    static void setRequestTimeLimitSeconds(int seconds);
    // Takes the values the configuration holds; a key it lacks keeps its default.
    static void load(const QSettings &settings);
    static void restoreDefaults();
};
