/*
 * Runs the registration form: it builds the frame and the scrolling content, checks what was
 * typed, and talks to the account service in two requests. Continue tests every field and marks
 * each hint; when all pass, the checked values go into `m_registration` and the name check is
 * sent. The answer "fine" starts the second request, filled from `m_registration` and not from the
 * fields, so typing meanwhile changes nothing that is sent. The lookups by name depend on
 * `m_content`, which is null until the scroller's content has been created.
 */
#include "accounts/RegisterPanel.h"

#include "accounts/AccountRules.h"
#include "accounts/FormRequest.h"
#include "accounts/RegisterPanelContentDisplay.h"
#include "accounts/RegisterPanelDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/InputText.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"

#include <QDateTime>

RegisterPanel::RegisterPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : ScrollablePanel(std::move(sharedObject), parent)
{
}

AdvancedClip *RegisterPanel::createPanel()
{
    return AdvancedClip::create<RegisterPanelDisplay>();
}

AdvancedClip *RegisterPanel::createScrollerContent()
{
    // Kept as well as returned, since `field`, `hint` and `checkBox` all search this clip by name.
    m_content = AdvancedClip::create<RegisterPanelContentDisplay>();
    return m_content;
}

// Gives null before the content exists. Most callers here use the result unchecked, so they must
// run after `createScrollerContent` and with a name that the content really has.
InputText *RegisterPanel::field(const QString &name) const
{
    return m_content ? m_content->childAs<InputText>(name) : nullptr;
}

TextField *RegisterPanel::hint(const QString &name) const
{
    return m_content ? m_content->childAs<TextField>(name) : nullptr;
}

CheckBox *RegisterPanel::checkBox(const QString &name) const
{
    return m_content ? m_content->childAs<CheckBox>(name) : nullptr;
}

void RegisterPanel::onAddedToStage()
{
    // The base class must go first: the lines below use the fields at once, and these are found
    // only when `m_content` is set.
    ScrollablePanel::onAddedToStage();
    field(QStringLiteral("usernameRegisterText"))->setAccepts(InputText::Accepts::LettersDigitsAndUnderscore);
    for (const char *name : {"passwordRegisterText", "confirmPasswordText"})
        field(QLatin1String(name))->setAccepts(InputText::Accepts::LettersAndDigits);
    // With these limits year, month and day joined together come to at most 4 + 2 + 2 = 8 digits,
    // the date part of what is sent.
    for (const auto &[name, length] : {std::pair("dayText", 2), std::pair("monthText", 2), std::pair("yearText", 4)}) {
        InputText *date = field(QLatin1String(name));
        date->setAccepts(InputText::Accepts::Digits);
        date->setMaxChars(length);
    }

    // The mail choices start on, the terms unaccepted, only when the form is first built.
    for (const auto &[name, on] : {std::pair("receiveGameUpdatesCheckbox", true),
                                   std::pair("receiveNewsletterCheckbox", true),
                                   std::pair("termsAndConditionsCheckbox", false)}) {
        CheckBox *box = checkBox(QLatin1String(name));
        box->selected = on;
        // The state and the picture are set side by side, so a change to one needs the other. Even
        // frames stand for on: 2 or 1 at the start, 4 or 3 after a click.
        box->checkbox()->gotoAndStop(on ? 2 : 1);
        wireCheckbox(box);
        // `box` is captured by value because the loop variable is gone when the click comes. With
        // `this` as context, the connection ends with the panel or the box, whichever is destroyed
        // first.
        connect(box, &ButtonClip::clicked, this, [this, box] {
            if (!isShowing())
                return;
            playButtonSound();
            box->selected = !box->selected;
            box->checkbox()->gotoAndStop(box->selected ? 4 : 3);
        });
    }

    AdvancedClip *bar = bottomBar();
    AdvancedClip *loader = bar->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader"));
    // Both requests can share one loader because they run one after the other: the second is sent
    // only from the first one's answer.
    m_checkRequest = new FormRequest(loader, this);
    m_addRequest = new FormRequest(loader, this);
    connect(m_checkRequest, &FormRequest::answered, this, &RegisterPanel::onCheckAnswered);
    connect(m_checkRequest, &FormRequest::failed, this, &RegisterPanel::showConnectionError);
    // The answer is not read: any answer means the account exists.
    connect(m_addRequest, &FormRequest::answered, this, &RegisterPanel::onAccountCreated);
    connect(m_addRequest, &FormRequest::failed, this, &RegisterPanel::showConnectionError);

    wireButton(bar->childAs<ButtonClip>(QStringLiteral("continueButton")), [this] { onContinuePressed(); });
    wireCloseButton(bar->childAs<ButtonClip>(QStringLiteral("cancelButton")));
    wireEventButton(bar->childAs<ButtonClip>(QStringLiteral("termsAndConditionsButton")),
                    &RegisterPanel::termsAndConditions);
}

// The panel may be shown before its content is built, hence the test of `m_content`. The base
// class goes first, so that the focus is taken once the panel has been shown.
void RegisterPanel::setShown(bool shown)
{
    ScrollablePanel::setShown(shown);
    if (shown && m_content)
        field(QStringLiteral("usernameRegisterText"))->takeFocus();
}

// An empty `text` leaves the wording as it is and changes only the look, for hints that read the
// same either way. A pass is white at half opacity, a failure is `FAILING` at full opacity.
bool RegisterPanel::showHint(TextField *hint, bool passes, const QString &text)
{
    if (!text.isEmpty())
        hint->setText(text);
    hint->setColor(passes ? QColor(Qt::white) : FAILING);
    hint->setOpacity(passes ? 0.5 : 1);
    return passes;
}

void RegisterPanel::onContinuePressed()
{
    // The name check and the account's making are one step for the player.
    if (m_checkRequest->isRunning() || m_addRequest->isRunning())
        return;
    playButtonSound();
    const auto text = [this](const char *name) { return field(QLatin1String(name))->text(); };
    const QString username = text("usernameRegisterText");
    const QString password = text("passwordRegisterText");
    const QString confirmation = text("confirmPasswordText");
    const QString email = text("emailText");
    const QString day = text("dayText");
    const QString month = text("monthText");
    const QString year = text("yearText");
    // Read once, so that the date's validity and the age are judged against the same moment, even
    // around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const bool validDate = AccountRules::isValidDate(day, month, year, now);
    CheckBox *terms = checkBox(QStringLiteral("termsAndConditionsCheckbox"));

    // Every rule sets its own hint, whatever the others give.
    bool passes = showHint(hint(QStringLiteral("usernameErrorText")), username.size() >= AccountRules::MIN_LENGTH, {});
    // `&=` calls `showHint` whatever `passes` already holds. With `&&` the first failure would
    // skip the later calls, and their hints would still show the result of an earlier press.
    passes &= showHint(hint(QStringLiteral("passwordErrorText")), password.size() >= AccountRules::MIN_LENGTH, {});
    // Two empty fields are equal but do not count as confirmed.
    const bool confirmed = !confirmation.isEmpty() && confirmation == password;
    passes &= showHint(hint(QStringLiteral("confirmPasswordErrorText")), confirmed,
                       confirmed ? RegisterPanelContentDisplay::CONFIRM_HINT : PASSWORDS_DIFFER);
    const bool address = AccountRules::isEmailAddress(email);
    // A pass has to give the first wording back, since an earlier failure may have replaced it.
    passes &= showHint(hint(QStringLiteral("emailErrorText")), address,
                       address ? RegisterPanelContentDisplay::EMAIL_HINT : NOT_AN_ADDRESS);
    // The age is asked only of a valid date. A pass also sets `TOO_YOUNG`, which has the same
    // words as the form's `DATE_HINT`, so the hint then reads as it did at the start.
    passes &= showHint(hint(QStringLiteral("dateOfBirthErrorText")),
                       validDate && AccountRules::isOverAgeLimit(day, month, year, now),
                       validDate ? TOO_YOUNG : NOT_A_DATE);
    // The box's own label serves as its hint. Its wording is changed through `setLabel`, so
    // `showHint` gets no text and only colours it.
    terms->setLabel(terms->selected ? ACCEPT_TERMS : MUST_ACCEPT_TERMS);
    passes &= showHint(terms->optionText(), terms->selected, {});
    if (!passes)
        return;

    // The values follow the order of the members of `Registration`; the first four are all
    // strings, so a swap would still compile. Day 07, month 03 and year 1990 give the date
    // "19900307000000".
    m_registration = {username,
                      password,
                      email,
                      year + month + day + QStringLiteral("000000"),
                      checkBox(QStringLiteral("receiveGameUpdatesCheckbox"))->selected,
                      checkBox(QStringLiteral("receiveNewsletterCheckbox"))->selected};
    m_checkRequest->send(CHECK_SCRIPT, {{QStringLiteral("username"), username}});
}

void RegisterPanel::onCheckAnswered(const QByteArray &body)
{
    // The whole body is compared, so a word with anything around it, even a line break, does not
    // match.
    if (body == "usernameExists") {
        if (errorPopUp)
            errorPopUp->showMessage(FormRequest::ERROR_TITLE, NAME_TAKEN);
    } else if (body == "fine") {
        const Registration &r = m_registration;
        m_addRequest->send(ADD_SCRIPT, {{QStringLiteral("username"), r.username},
                                        {QStringLiteral("password"), r.password},
                                        {QStringLiteral("emailAddress"), r.emailAddress},
                                        {QStringLiteral("dateOfBirth"), r.dateOfBirth},
                                        {QStringLiteral("receiveGameUpdates"), WebService::mailFlag(r.receiveGameUpdates)},
                                        {QStringLiteral("receiveMonthlyNewsletter"),
                                         WebService::mailFlag(r.receiveMonthlyNewsletter)}});
    }
}

void RegisterPanel::onAccountCreated()
{
    // Closes the form the way its Cancel button does, before the message comes up. The pop-ups are
    // null unless the panel's owner has set them, so each use tests them first.
    onCloseButtonPressed();
    if (registrationCompletePopUp)
        registrationCompletePopUp->showMessage(REGISTERED_TITLE, REGISTERED);
}

// Serves the failure of either request. The form is not closed or emptied here, so the player can
// press Continue again, which starts over with the name check.
void RegisterPanel::showConnectionError()
{
    if (errorPopUp)
        errorPopUp->showMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT);
}
