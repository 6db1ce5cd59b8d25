#pragma once

#include "library/panels/Panel.h"

class FormRequest;
class InputText;
class OkPopUpPanel;

// Asks the web service to mail a new password to the account of a user name.
class ForgotPasswordPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("forgotPassword.php");
    static inline const QString MAILED = QStringLiteral("Your new password has been emailed to you");
    static inline const QString NO_SUCH_USER = QStringLiteral("This username does not exist. Please try again");

    explicit ForgotPasswordPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    OkPopUpPanel *errorPopUp = nullptr;

    // Showing puts the focus on the user name; the field keeps its text.
    void setShown(bool shown) override;

    InputText *usernameText() const { return m_usernameText; }

private:
    void onAnswered(const QByteArray &body);

    InputText *m_usernameText;
    FormRequest *m_request;
};
