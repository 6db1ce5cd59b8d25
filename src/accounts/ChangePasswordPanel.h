#pragma once

#include "accounts/AccountChangePanel.h"

// The change of the account's password: the current one and the new one twice.
// The password stored on the device changes at the next login.
class ChangePasswordPanel : public AccountChangePanel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("changePassword.php");
    static inline const QString CHANGED = QStringLiteral("Your password has been changed");
    static inline const QString INCORRECT = QStringLiteral("Your current password is incorrect. Please try again");

    explicit ChangePasswordPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

protected:
    QString problem() const override;
    QString script() const override { return SCRIPT; }
    WebService::Query query() const override;
    QString updatedText() const override { return CHANGED; }
    QString incorrectText() const override { return INCORRECT; }

private:
    QString text(const char *field) const;
};
