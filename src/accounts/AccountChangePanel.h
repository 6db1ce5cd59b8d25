#pragma once

#include "accounts/WebService.h"
#include "library/panels/Panel.h"

class FormRequest;
class InputText;
class OkPopUpPanel;

// The base of a form that changes the named player's account on the web
// service: its fields start empty at every showing, Change sends the request
// once the form's own rules pass, and the answers "updated" and "incorrect"
// close the form with a success or leave it open with the error.
class AccountChangePanel : public Panel
{
    Q_OBJECT

public:
    OkPopUpPanel *errorPopUp = nullptr;

    // Showing or hiding empties the fields and puts the focus on the first.
    void setShown(bool shown) override;

    InputText *field(const QString &name) const;

protected:
    // The display's fields, the first to take the focus.
    AccountChangePanel(std::shared_ptr<SharedObject> sharedObject, AdvancedClip *display, const QStringList &fields,
                       QGraphicsItem *parent);

    // The first broken rule of the form, or empty.
    virtual QString problem() const = 0;
    virtual QString script() const = 0;
    // The query after the user name.
    virtual WebService::Query query() const = 0;
    virtual QString updatedText() const = 0;
    virtual QString incorrectText() const = 0;

private:
    void onChangeButtonPressed();
    void onAnswered(const QByteArray &body);
    void showMessage(const QString &title, const QString &text);

    QList<InputText *> m_fields;
    FormRequest *m_request;
};
