/*
 * Keeps the account service's settings in one process-wide value that the getters, setters, load
 * and restoreDefaults share. load goes through the setters, so a loaded base address is trimmed
 * like a typed one.
 */
#include "ServiceSettings.h"

#include <QSettings>

namespace {
struct Values
{
    QString baseAddress;
    QString resetStatePassword = ServiceSettings::DEFAULT_RESET_STATE_PASSWORD;
};

Values &values()
{
    // Built on the first call, so nothing depends on the order in which static objects start.
    static Values current;
    return current;
}
} // namespace

QString ServiceSettings::baseAddress()
{
    return values().baseAddress;
}

void ServiceSettings::setBaseAddress(const QString &address)
{
    values().baseAddress = address.trimmed();
}

QString ServiceSettings::resetStatePassword()
{
    return values().resetStatePassword;
}

void ServiceSettings::setResetStatePassword(const QString &password)
{
    values().resetStatePassword = password;
}

void ServiceSettings::load(const QSettings &settings)
{
    if (settings.contains(BASE_ADDRESS_KEY))
        setBaseAddress(settings.value(BASE_ADDRESS_KEY).toString());
    if (settings.contains(RESET_STATE_PASSWORD_KEY))
        setResetStatePassword(settings.value(RESET_STATE_PASSWORD_KEY).toString());
}

void ServiceSettings::restoreDefaults()
{
    // A fresh Values empties the base address and brings back the built-in password.
    values() = Values();
}
