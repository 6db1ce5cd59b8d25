/*
 * A clickable line of text whose content area is measured from its label, so the area follows
 * whatever text is set.
 */
#include "accounts/LinkTextDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/Label.h"

LinkTextDisplay::LinkTextDisplay(QGraphicsItem *parent)
    : ButtonClip(parent), m_text(new Label(QString(), DialogLook::BODY_SIZE, true, DialogLook::BUTTON_HOVER.lighter(150), this))
{
    setAcceptHoverEvents(false);
}

void LinkTextDisplay::setText(const QString &text)
{
    // The content area depends on the text, so the scene is told before it changes.
    prepareGeometryChange();
    m_text->setText(text);
}

QRectF LinkTextDisplay::contentRect() const
{
    return QRectF(0, 0, m_text->width(), m_text->height());
}
