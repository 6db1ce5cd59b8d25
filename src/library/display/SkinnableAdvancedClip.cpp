/*
 * Makes a child clip from the style table on the first draw that finds one, and from then on sends
 * frame changes to it.
 */
#include "library/display/SkinnableAdvancedClip.h"

SkinnableAdvancedClip::SkinnableAdvancedClip(QGraphicsItem *parent) : AnimatedClip(parent)
{
}

void SkinnableAdvancedClip::draw()
{
    if (m_skin)
        return; // a skin, once made, stays
    // Without a skin in the table m_skin stays null, and frames keep going to this clip itself.
    if (AdvancedClip *skin = createFromStyle(QStringLiteral("skin"))) {
        m_skin = skin;
        m_skin->setParentItem(this);
    }
}

void SkinnableAdvancedClip::gotoAndStop(int frame)
{
    if (m_skin)
        m_skin->gotoAndStop(frame);
    else
        AnimatedClip::gotoAndStop(frame);
}

void SkinnableAdvancedClip::gotoAndStop(const QString &label)
{
    if (m_skin)
        m_skin->gotoAndStop(label);
    else
        AnimatedClip::gotoAndStop(label);
}
