/*
 * Hosts a styled QLineEdit in a graphics scene and passes text and settings straight on to it. The
 * line edit holds the text, echo mode, validator and length limit, so none of them is stored
 * twice. Keys and focus changes reach the proxy first, which hands them on through the base class
 * and reports them as signals.
 */
#include "library/display/InputText.h"

#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
const QString LOOK = QStringLiteral(
    "QLineEdit { background: rgba(0, 0, 0, 110); color: white; border: 1px solid rgba(255, 255, 255, 60);"
    " border-radius: 4px; padding: 0 6px; selection-background-color: #3b7d4f; }"
    "QLineEdit:focus { border: 1px solid rgba(255, 255, 255, 170); }");
} // namespace

InputText::InputText(qreal width, QGraphicsItem *parent) : QGraphicsProxyWidget(parent), m_edit(new QLineEdit)
{
    m_edit->setFont(TextField::trebuchetMS(DialogLook::BODY_SIZE));
    m_edit->setStyleSheet(LOOK);
    m_edit->setAttribute(Qt::WA_TranslucentBackground);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    m_edit->setFixedSize(int(width), int(HEIGHT));
    // The proxy owns the line edit from here on and deletes it with itself.
    setWidget(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_edit, &QLineEdit::returnPressed, this, &InputText::enterPressed);
}

QString InputText::text() const
{
    return m_edit->text();
}

void InputText::setText(const QString &text)
{
    m_edit->setText(text);
}

void InputText::setMasked(bool masked)
{
    m_edit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

bool InputText::isMasked() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void InputText::setAccepts(Accepts accepts)
{
    QString pattern;
    switch (accepts) {
    case Accepts::Anything:
        m_edit->setValidator(nullptr);
        return;
    case Accepts::LettersAndDigits:
        pattern = QStringLiteral("[A-Za-z0-9]*");
        break;
    case Accepts::LettersDigitsAndUnderscore:
        pattern = QStringLiteral("[A-Za-z0-9_]*");
        break;
    case Accepts::Digits:
        pattern = QStringLiteral("[0-9]*");
        break;
    }
    // A line edit does not own the validator it is given, so it is also made its parent. The star
    // in each pattern lets the empty text pass, so a field can be cleared.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_edit));
}

void InputText::setMaxChars(int maxChars)
{
    // 32767 is QLineEdit's own default limit; a negative number counts as 0 does.
    m_edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void InputText::setTabEnabled(bool enabled)
{
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::ClickFocus);
    m_edit->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::ClickFocus);
}

bool InputText::isTabEnabled() const
{
    // StrongFocus contains the TabFocus bit and ClickFocus does not.
    return focusPolicy() & Qt::TabFocus;
}

void InputText::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

bool InputText::hasInputFocus() const
{
    return hasFocus();
}

void InputText::keyPressEvent(QKeyEvent *event)
{
    // Sent before the base class runs, so a directly connected slot still reads the text without
    // this key.
    emit keyDown(event);
    QGraphicsProxyWidget::keyPressEvent(event);
}

void InputText::focusInEvent(QFocusEvent *event)
{
    QGraphicsProxyWidget::focusInEvent(event);
    emit focusGained();
}

void InputText::focusOutEvent(QFocusEvent *event)
{
    QGraphicsProxyWidget::focusOutEvent(event);
    emit focusLost();
}
