#pragma once

#include "library/panels/ScrollablePanel.h"

class CheckBox;
class FormRequest;
class InputText;
class OkPopUpPanel;
class TextField;

// The registration form: every field checked on the device with its hint
// showing the result, then the web service asked whether the user name is
// free, then the account created with what was checked.
class RegisterPanel : public ScrollablePanel
{
    Q_OBJECT

public:
    static inline const QString CHECK_SCRIPT = QStringLiteral("checkUsernameAndPromoCode.php");
    static inline const QString ADD_SCRIPT = QStringLiteral("addUser.php");
    static inline const QString PASSWORDS_DIFFER = QStringLiteral("Your passwords do not match");
    static inline const QString NOT_AN_ADDRESS = QStringLiteral("This is not a valid email address");
    static inline const QString NOT_A_DATE = QStringLiteral("This is not a valid date");
    static inline const QString TOO_YOUNG = QStringLiteral("You must be over 13 years old to register");
    static inline const QString ACCEPT_TERMS = QStringLiteral("I ACCEPT THE TERMS & CONDITIONS");
    static inline const QString MUST_ACCEPT_TERMS = QStringLiteral("You must accept the terms & conditions");
    static inline const QString NAME_TAKEN = QStringLiteral("This username already exists. Please try another one");
    static inline const QString REGISTERED_TITLE = QStringLiteral("SUCCESS");
    static inline const QString REGISTERED = QStringLiteral("You are now registered with Quorbel.");
    static inline const QColor FAILING{0xff, 0x00, 0x00};

    explicit RegisterPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    OkPopUpPanel *errorPopUp = nullptr;
    // Shown once the account exists.
    OkPopUpPanel *registrationCompletePopUp = nullptr;

    // Showing puts the focus on the user name; the form keeps what was typed between showings.
    void setShown(bool shown) override;

    // The form's parts; none until the form is first on the stage.
    AdvancedClip *content() const { return m_content; }
    InputText *field(const QString &name) const;
    TextField *hint(const QString &name) const;
    CheckBox *checkBox(const QString &name) const;

signals:
    void termsAndConditions();

protected:
    AdvancedClip *createPanel() override;
    AdvancedClip *createScrollerContent() override;
    void onAddedToStage() override;

private:
    // What Continue checked, sent as it was checked.
    struct Registration
    {
        QString username;
        QString password;
        QString emailAddress;
        QString dateOfBirth;
        bool receiveGameUpdates = false;
        bool receiveMonthlyNewsletter = false;
    };

    void onContinuePressed();
    // Sets the hint's text and look; returns whether it passed.
    static bool showHint(TextField *hint, bool passes, const QString &text);
    void onCheckAnswered(const QByteArray &body);
    void onAccountCreated();
    void showConnectionError();

    AdvancedClip *m_content = nullptr;
    FormRequest *m_checkRequest = nullptr;
    FormRequest *m_addRequest = nullptr;
    Registration m_registration;
};
