/*
 * Declares the e-mail change as a set of overrides that AccountChangePanel calls for: the check,
 * the script with its fields, and the texts for two outcomes.
 */
#pragma once

#include "accounts/AccountChangePanel.h"

// The change of the account's e-mail address, confirmed with the password.
class ChangeEmailPanel : public AccountChangePanel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("changeEmail.php");
    static inline const QString CHANGED = QStringLiteral("Your email address has been changed");
    static inline const QString INCORRECT = QStringLiteral("Your password is incorrect. Please try again");
    static inline const QString NOT_AN_ADDRESS = QStringLiteral("This is not a valid email address");

    explicit ChangeEmailPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

protected:
    // Gives the message for the first rule the input breaks, or an empty string when the input can
    // be sent.
    QString problem() const override;
    QString script() const override { return SCRIPT; }
    WebService::Query query() const override;
    QString updatedText() const override { return CHANGED; }
    QString incorrectText() const override { return INCORRECT; }
};
