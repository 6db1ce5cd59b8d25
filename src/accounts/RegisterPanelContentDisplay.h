#pragma once

#include "library/display/AdvancedClip.h"

// The registration form that scrolls: `usernameRegisterText`,
// `passwordRegisterText` and `confirmPasswordText` (masked), `emailText`,
// `dayText`, `monthText` and `yearText`, a hint under each
// (`usernameErrorText`, `passwordErrorText`, `confirmPasswordErrorText`,
// `emailErrorText`, `dateOfBirthErrorText`) and the check boxes
// `receiveGameUpdatesCheckbox`, `receiveNewsletterCheckbox` and
// `termsAndConditionsCheckbox`.
class RegisterPanelContentDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 573;
    static constexpr int HINT_SIZE = 12;
    static inline const QString USERNAME_HINT = QStringLiteral("6-20 characters: letters, numbers and _");
    static inline const QString PASSWORD_HINT = QStringLiteral("6-20 characters: letters and numbers");
    static inline const QString CONFIRM_HINT = QStringLiteral("Retype password");
    static inline const QString EMAIL_HINT = QStringLiteral("Please enter a valid email address");
    static inline const QString DATE_HINT = QStringLiteral("You must be over 13 years old to register");

    explicit RegisterPanelContentDisplay(QGraphicsItem *parent = nullptr);

private:
    // A captioned field with its hint under it; returns the row's bottom.
    qreal addRow(const QString &field, const QString &caption, const QString &hint, const QString &hintText, qreal y,
                 bool masked = false);
    void addHint(const QString &name, const QString &text, qreal x, qreal y);
};
