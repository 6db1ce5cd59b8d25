/*
 * Builds the frame that dialogs share and makes the controls inside it. The backdrop is added
 * before the panel, and the box background before the panel's other children, because siblings
 * stack in the order they are added. A button is first made with addButton and later lined up by
 * placeButtons, which needs its final width.
 */
#include "library/display/DialogDisplay.h"

#include "library/display/DialogBackdrop.h"
#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"

#include <cmath>

DialogDisplay::DialogDisplay(qreal boxWidth, qreal boxHeight, QGraphicsItem *parent) : AdvancedClip(parent)
{
    m_backdrop = addNamedChild(QStringLiteral("background"), AdvancedClip::create<DialogBackdrop>());
    m_box = addNamedChild(QStringLiteral("panel"), AdvancedClip::create<AdvancedClip>());
    m_boxBackground = m_box->addNamedChild(QStringLiteral("background"), AdvancedClip::create<DialogBoxBackground>());
    m_boxBackground->headerHeight = DialogLook::HEADER_HEIGHT;
    m_boxBackground->setActualSize(boxWidth, boxHeight);
}

TextField *DialogDisplay::addTitle(const QString &name, qreal width)
{
    auto *title = m_box->addNamedChild(name, new TextField);
    title->setFontStyle(DialogLook::TITLE_SIZE, true);
    title->setColor(DialogLook::TITLE);
    title->setSize(width, DialogLook::HEADER_HEIGHT);
    title->setAutoSize(TextField::AutoSize::None);
    title->setAcceptedMouseButtons(Qt::NoButton);
    // The band is 33 high; one line of 18 px sits in its middle.
    const qreal lineHeight = title->textHeight() + 2 * TextField::GUTTER;
    // The field shrinks from the full band to one measured line so that it can be centred: a line
    // height of 25 puts it at floor((33 - 25) / 2) = 4. Taking the gutter off the margin makes the
    // letters, not the field's edge, start at 16.
    title->setHeight(lineHeight);
    title->setPos(DialogLook::MARGIN - TextField::GUTTER, std::floor((DialogLook::HEADER_HEIGHT - lineHeight) / 2));
    return title;
}

TextField *DialogDisplay::addBodyText(const QString &name, qreal x, qreal y, qreal width)
{
    auto *text = m_box->addNamedChild(name, new TextField);
    text->setFontStyle(DialogLook::BODY_SIZE);
    text->setColor(DialogLook::BODY);
    text->setWordWrap(true);
    // Wrapping needs a fixed width to break lines against, which leaves the height to follow the
    // text.
    text->setWidth(width);
    text->setAutoSize(TextField::AutoSize::Left);
    text->setAcceptedMouseButtons(Qt::NoButton);
    text->setPos(x, y);
    return text;
}

AdvancedClip *DialogDisplay::addBottomBar(qreal height, const QString &name)
{
    auto *bar = m_box->addNamedChild(name, AdvancedClip::create<AdvancedClip>());
    // The width is read once, so a box resized later does not widen the bar. Its position is left
    // to the caller.
    bar->setActualSize(m_boxBackground->width(), height);
    return bar;
}

DialogButton *DialogDisplay::addButton(AdvancedClip *parent, const QString &name, const QString &label)
{
    return parent->addNamedChild(name, AdvancedClip::create<DialogButton>(label));
}

void DialogDisplay::placeButtons(const QList<DialogButton *> &buttons, qreal rightEdge, qreal middleY)
{
    qreal x = rightEdge;
    // Runs from the last button to the first, so the right edge is exact and the left end falls
    // where the widths put it. With widths 88 and 100 and a right edge of 384, the last goes to
    // 284 and the first to 284 - 10 - 88 = 186. A label changed afterwards can change a width, so
    // the row must then be placed again.
    for (auto button = buttons.crbegin(); button != buttons.crend(); ++button) {
        x -= (*button)->width();
        (*button)->setPos(x, std::floor(middleY - (*button)->height() / 2));
        x -= 10;
    }
}
