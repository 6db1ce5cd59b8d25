/*
 * Lays out the registration form from top to bottom. A running `y` passes through the constructor:
 * each row is placed at it and returns where the next one starts, and the final value becomes the
 * height of the clip. The names given to the parts are the ones `RegisterPanel` looks them up by,
 * so they must change in both places.
 */
#include "accounts/RegisterPanelContentDisplay.h"

#include "accounts/FormDisplay.h"
#include "library/display/CheckBox.h"
#include "library/display/DialogLook.h"
#include "library/display/InputText.h"
#include "library/display/Label.h"

namespace {
constexpr qreal X = DialogLook::MARGIN;
constexpr qreal FIELD_WIDTH = 240;
constexpr qreal HINT_GAP = 2;
constexpr qreal ROW_GAP = 10;
} // namespace

RegisterPanelContentDisplay::RegisterPanelContentDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    qreal y = 12;
    y = addRow(QStringLiteral("usernameRegisterText"), QStringLiteral("USERNAME"), QStringLiteral("usernameErrorText"),
               USERNAME_HINT, y);
    y = addRow(QStringLiteral("passwordRegisterText"), QStringLiteral("PASSWORD"), QStringLiteral("passwordErrorText"),
               PASSWORD_HINT, y, true);
    y = addRow(QStringLiteral("confirmPasswordText"), QStringLiteral("CONFIRM PASSWORD"),
               QStringLiteral("confirmPasswordErrorText"), CONFIRM_HINT, y, true);
    y = addRow(QStringLiteral("emailText"), QStringLiteral("EMAIL ADDRESS"), QStringLiteral("emailErrorText"),
               EMAIL_HINT, y);

    // Day, month and year side by side after one caption.
    qreal x = X + FormDisplay::CAPTION_WIDTH;
    InputText *day = FormDisplay::addField(this, QStringLiteral("dayText"), QStringLiteral("DATE OF BIRTH"), X, y, 44);
    const struct
    {
        const char *name;
        qreal width;
    } rest[] = {{"monthText", 44}, {"yearText", 64}};
    // From the day field's left edge, the 44 wide day puts the first slash at 47 and the month at
    // 58; the second slash comes at 105 and the year at 116, ending at 180, within the 240 of the
    // other fields.
    x += day->width();
    for (const auto &field : rest) {
        auto *slash = new Label(QStringLiteral("/"), DialogLook::BODY_SIZE, true, DialogLook::BODY, this);
        slash->setPos(x + 3, y + 4);
        x += 14;
        auto *input = addNamedChild(QString::fromLatin1(field.name), new InputText(field.width));
        input->setPos(x, y);
        x += field.width;
    }
    addHint(QStringLiteral("dateOfBirthErrorText"), DATE_HINT, X + FormDisplay::CAPTION_WIDTH,
            y + InputText::HEIGHT + HINT_GAP);
    // The same step as in `addRow`, with 6 more to set the check boxes apart.
    y += InputText::HEIGHT + HINT_GAP + 16 + ROW_GAP + 6;

    for (const auto &[name, label] : {std::pair("receiveGameUpdatesCheckbox", "RECEIVE GAME UPDATES"),
                                      std::pair("receiveNewsletterCheckbox", "RECEIVE NEWSLETTER"),
                                      std::pair("termsAndConditionsCheckbox", "I ACCEPT THE TERMS & CONDITIONS")}) {
        FormDisplay::addCheckbox(this, QString::fromLatin1(name), QString::fromLatin1(label), X, y);
        y += 32;
    }
    setActualSize(WIDTH, y + 4);
}

qreal RegisterPanelContentDisplay::addRow(const QString &field, const QString &caption, const QString &hint,
                                          const QString &hintText, qreal y, bool masked)
{
    InputText *input = FormDisplay::addField(this, field, caption, X, y, FIELD_WIDTH);
    input->setMasked(masked);
    // Taken from the field's own position, so the hint lines up with the field and not with the
    // caption.
    addHint(hint, hintText, input->x(), y + InputText::HEIGHT + HINT_GAP);
    return y + InputText::HEIGHT + HINT_GAP + 16 + ROW_GAP;
}

void RegisterPanelContentDisplay::addHint(const QString &name, const QString &text, qreal x, qreal y)
{
    auto *hint = addNamedChild(name, new Label(text, HINT_SIZE, false, Qt::white));
    hint->setPos(x, y);
    // White at half opacity is also what `RegisterPanel::showHint` gives a passed rule, so an
    // unchecked hint and a passed one look alike.
    hint->setOpacity(0.5);
}
