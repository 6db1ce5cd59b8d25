#pragma once

#include "library/display/DialogDisplay.h"

#include <utility>

class CheckBox;
class InputText;
class WaitingLoaderDisplay;

// The look of a dialog with a form, built from the top down: a title, an
// introduction, rows of captioned input fields and of check boxes, and a
// bottom bar of buttons with the waiting sign `waitingForServerLoader`.
class FormDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal CAPTION_WIDTH = 170;
    static constexpr qreal ROW_HEIGHT = 36;
    static constexpr qreal BAR_HEIGHT = 48;

    // Name and label of a button.
    using Buttons = QList<std::pair<QString, QString>>;

    FormDisplay(qreal boxWidth, const QString &title, QGraphicsItem *parent = nullptr);

    // Where the next row goes.
    qreal cursor() const { return m_y; }
    void skip(qreal height) { m_y += height; }

    TextField *addIntro(const QString &name, const QString &text);
    InputText *addFieldRow(const QString &name, const QString &caption, bool masked = false);
    CheckBox *addCheckboxRow(const QString &name, const QString &label);
    // The bar's buttons right-aligned in the box, the waiting sign left of them; the box ends with the bar.
    void addButtonBar(const Buttons &buttons, bool withLoader = true);

    qreal fieldX() const;
    qreal fieldWidth() const;

    // A caption from x and the field after it, in any parent.
    static InputText *addField(AdvancedClip *parent, const QString &name, const QString &caption, qreal x, qreal y,
                               qreal fieldWidth);
    static CheckBox *addCheckbox(AdvancedClip *parent, const QString &name, const QString &label, qreal x, qreal y);
    // Hidden until a request runs.
    static WaitingLoaderDisplay *addLoader(AdvancedClip *parent, qreal x, qreal middleY);

private:
    qreal m_y;
};
