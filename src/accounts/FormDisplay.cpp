/*
 * Stacks the parts of a form dialog downwards from the header, with m_y as the shared cursor: each
 * row is placed at it and then moves it on. Callers therefore add rows in the order they should
 * appear, and addButtonBar last, since it fits the box to what has been added. The static helpers
 * place the same controls in any parent without touching the cursor.
 */
#include "accounts/FormDisplay.h"

#include "library/display/CheckBox.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/InputText.h"
#include "library/display/Label.h"
#include "library/display/WaitingLoaderDisplay.h"

#include <cmath>

// The height of 200 is provisional; addButtonBar replaces it with the real one.
FormDisplay::FormDisplay(qreal boxWidth, const QString &title, QGraphicsItem *parent)
    : DialogDisplay(boxWidth, 200, parent), m_y(DialogLook::HEADER_HEIGHT + 14)
{
    addTitle(QStringLiteral("headerText"), boxWidth - 2 * DialogLook::MARGIN)->setText(title);
}

qreal FormDisplay::fieldX() const
{
    return DialogLook::MARGIN + CAPTION_WIDTH;
}

// What is left between the caption column and the right margin: a box 470 wide leaves 300 less two
// margins.
qreal FormDisplay::fieldWidth() const
{
    return boxBackground()->width() - DialogLook::MARGIN - fieldX();
}

TextField *FormDisplay::addIntro(const QString &name, const QString &text)
{
    // The text field starts one gutter further left and is two gutters wider, so that its text,
    // not its edge, lines up with the margins.
    TextField *intro = addBodyText(name, DialogLook::MARGIN - TextField::GUTTER, m_y,
                                   boxBackground()->width() - 2 * DialogLook::MARGIN + 2 * TextField::GUTTER);
    intro->setText(text);
    // The height is read after the text is set, because the text decides it.
    m_y += intro->height() + 12;
    return intro;
}

InputText *FormDisplay::addFieldRow(const QString &name, const QString &caption, bool masked)
{
    InputText *field = addField(box(), name, caption, DialogLook::MARGIN, m_y, fieldWidth());
    field->setMasked(masked);
    m_y += ROW_HEIGHT;
    return field;
}

CheckBox *FormDisplay::addCheckboxRow(const QString &name, const QString &label)
{
    CheckBox *checkBox = addCheckbox(box(), name, label, DialogLook::MARGIN, m_y);
    m_y += ROW_HEIGHT - 4;
    return checkBox;
}

void FormDisplay::addButtonBar(const Buttons &buttons, bool withLoader)
{
    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    bar->setY(m_y + 4);
    // The buttons and the sign are children of the box, not of the bar, so their middle is given
    // in box coordinates: for a bar at y = 200 it is 224.
    const qreal middle = bar->y() + BAR_HEIGHT / 2;
    QList<DialogButton *> made;
    for (const auto &[name, label] : buttons)
        made << addButton(box(), name, label);
    placeButtons(made, boxBackground()->width() - DialogLook::MARGIN, middle);
    // Needs placeButtons to have run, as the sign takes its place from the first button's final x.
    // With no buttons there is no x to start from, and no sign is added.
    if (withLoader && !made.isEmpty())
        addLoader(box(), made.first()->x() - 10 - WaitingLoaderDisplay::SIZE, middle);
    boxBackground()->setHeight(bar->y() + bar->height());
    m_y = bar->y() + bar->height();
}

InputText *FormDisplay::addField(AdvancedClip *parent, const QString &name, const QString &caption, qreal x, qreal y,
                                 qreal fieldWidth)
{
    auto *label = new Label(caption, DialogLook::BODY_SIZE, true, DialogLook::BODY, parent);
    // Centres the caption on the field's height, rounded down to a whole offset so that the text
    // stays sharp.
    label->setPos(x - TextField::GUTTER, y + std::floor((InputText::HEIGHT - label->height()) / 2));
    auto *field = parent->addNamedChild(name, new InputText(fieldWidth));
    field->setPos(x + CAPTION_WIDTH, y);
    return field;
}

CheckBox *FormDisplay::addCheckbox(AdvancedClip *parent, const QString &name, const QString &label, qreal x, qreal y)
{
    auto *checkBox = parent->addNamedChild(name, AdvancedClip::create<CheckBox>(label));
    checkBox->setPos(x, y);
    return checkBox;
}

WaitingLoaderDisplay *FormDisplay::addLoader(AdvancedClip *parent, qreal x, qreal middleY)
{
    auto *loader = parent->addNamedChild(QStringLiteral("waitingForServerLoader"),
                                         AdvancedClip::create<WaitingLoaderDisplay>());
    loader->setPos(x, std::floor(middleY - WaitingLoaderDisplay::SIZE / 2));
    loader->setVisible(false);
    return loader;
}
