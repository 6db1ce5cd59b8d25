#pragma once

#include <QGraphicsProxyWidget>
#include <QString>

class QLineEdit;

// An editable one-line text field of a form: plain text, optionally masked,
// optionally limited to a set of characters and a length. It reports every
// key pressed in it (before the field takes it), Enter, and its gaining and
// losing the focus.
class InputText : public QGraphicsProxyWidget
{
    Q_OBJECT

public:
    // The characters a field takes; typed or pasted text with any other is refused.
    enum class Accepts {
        Anything,
        LettersAndDigits,      // a to z, A to Z, 0 to 9
        LettersDigitsAndUnderscore,
        Digits,
    };

    static constexpr qreal HEIGHT = 26;

    explicit InputText(qreal width, QGraphicsItem *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void clear() { setText(QString()); }

    // Shows each character as a dot; the text cannot be copied out.
    void setMasked(bool masked);
    bool isMasked() const;
    void setAccepts(Accepts accepts);
    // 0 for no limit.
    void setMaxChars(int maxChars);

    // In the tab order or out of it; a field out of it still takes the focus by a tap.
    void setTabEnabled(bool enabled);
    bool isTabEnabled() const;
    // Focus to the field: the item's and the scene's.
    void takeFocus();
    bool hasInputFocus() const;

    qreal width() const { return size().width(); }
    qreal height() const { return size().height(); }

    QLineEdit *lineEdit() const { return m_edit; }

signals:
    void keyDown(QKeyEvent *event);
    void enterPressed();
    void focusGained();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QLineEdit *m_edit;
};
