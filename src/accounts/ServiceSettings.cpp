/*
 * Holds the account service's settings in one shared `Values` object that the static getters and
 * setters work on. `load` passes what the configuration has through the same setters, so a value
 * from the file meets the same tests as one set by code. `baseAddressProblem` judges the stored
 * address anew at each call.
 */
#include "accounts/ServiceSettings.h"

#include <QHostAddress>
#include <QSettings>
#include <QUrl>

namespace {
struct Values
{
    QString baseAddress;
    QString resetStatePassword = ServiceSettings::DEFAULT_RESET_STATE_PASSWORD;
    int requestTimeLimitSeconds = ServiceSettings::DEFAULT_REQUEST_TIME_LIMIT_SECONDS;
    // The last reason said, so that the same one is not said again.
    QString said;
};

Values &values()
{
    // Made at the first call and not at program start, so that the default password it copies is
    // normally already built.
    static Values current;
    return current;
}

void sayOnce(const QString &reason)
{
    // Only the last reason is remembered: A, A, B, A is said as A, B, A.
    if (reason.isEmpty() || reason == values().said)
        return;
    values().said = reason;
    qWarning("%s", qPrintable(reason));
}

bool isThisDevice(const QString &host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}
} // namespace

QString ServiceSettings::baseAddress()
{
    return values().baseAddress;
}

void ServiceSettings::setBaseAddress(const QString &address)
{
    values().baseAddress = address.trimmed();
    if (!values().baseAddress.isEmpty())
        sayOnce(baseAddressProblem());
}

QString ServiceSettings::baseAddressProblem()
{
    const QString &address = values().baseAddress;
    if (address.isEmpty())
        return QStringLiteral("No address of the account service is set (%1): playing offline.").arg(BASE_ADDRESS_KEY);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address typed without its scheme is read as a mere path, so its host is empty and it is
    // refused here.
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The address of the account service (%1) is not a web address: nothing is sent.")
            .arg(BASE_ADDRESS_KEY);
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isThisDevice(url.host())))
        return {};
    // Whatever credentials the address may hold are not repeated.
    return QStringLiteral("The address of the account service (%1), %2, is not an https address, so passwords "
                          "would travel unprotected: nothing is sent. Plain http is taken only for this device "
                          "itself.")
        .arg(BASE_ADDRESS_KEY, url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment));
}

QString ServiceSettings::resetStatePassword()
{
    return values().resetStatePassword;
}

void ServiceSettings::setResetStatePassword(const QString &password)
{
    values().resetStatePassword = password;
}

int ServiceSettings::requestTimeLimitMs()
{
    return values().requestTimeLimitSeconds * 1000;
}

void ServiceSettings::setRequestTimeLimitSeconds(int seconds)
{
    // An hour is far beyond any answer the service gives.
    if (seconds < 1 || seconds > 3600) {
        // The old limit stays in force and is the one named in the message.
        sayOnce(QStringLiteral("The time limit of the account service's requests (%1) must be 1 to 3600 seconds: "
                               "it stays %2.")
                    .arg(REQUEST_TIME_LIMIT_KEY)
                    .arg(values().requestTimeLimitSeconds));
        return;
    }
    values().requestTimeLimitSeconds = seconds;
}

void ServiceSettings::load(const QSettings &settings)
{
    // Nothing is reset first, so a missing key leaves the value in force, which is the default
    // only if nothing has set it before.
    if (settings.contains(BASE_ADDRESS_KEY))
        setBaseAddress(settings.value(BASE_ADDRESS_KEY).toString());
    if (settings.contains(RESET_STATE_PASSWORD_KEY))
        setResetStatePassword(settings.value(RESET_STATE_PASSWORD_KEY).toString());
    if (settings.contains(REQUEST_TIME_LIMIT_KEY)) {
        bool whole = false;
        const int seconds = settings.value(REQUEST_TIME_LIMIT_KEY).toString().toInt(&whole);
        // Text such as "2.5" or "30s" leaves `whole` false. The 0 passed then is out of range, so
        // the setter refuses it and says why.
        setRequestTimeLimitSeconds(whole ? seconds : 0);
    }
}

void ServiceSettings::restoreDefaults()
{
    // This also forgets the last reason said, so the same one can be said again.
    values() = Values();
}
