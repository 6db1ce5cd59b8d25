/*
 * Turns an XML element into the content of a scrolling dialog once the base has built the frame. A
 * running y stacks the paragraphs by their measured heights, and its final value sets the height
 * that the base compares with the window when it decides whether to scroll.
 */
#include "library/panels/ScrollablePanelWithList.h"

#include "library/display/AssetRegister.h"
#include "library/display/TextField.h"
#include "library/panels/PanelText.h"
#include "library/panels/ScrollablePanelWithListDisplay.h"

#include <cmath>

ScrollablePanelWithList::ScrollablePanelWithList(std::shared_ptr<SharedObject> sharedObject, const QDomElement &list,
                                                 QGraphicsItem *parent)
    : ScrollablePanel(std::move(sharedObject), parent), m_data(list)
{
}

AdvancedClip *ScrollablePanelWithList::createPanel()
{
    return AdvancedClip::create<ScrollablePanelWithListDisplay>();
}

TextField *ScrollablePanelWithList::addListText(const QString &text, qreal x, qreal y)
{
    TextField *field = PanelText::paragraph(scrollerContent(), text, x, y, TEXT_WIDTH);
    field->setOpacity(0.5);
    return field;
}

void ScrollablePanelWithList::onAddedToStage()
{
    // The base creates both the content clip and the box that holds the header, so it must run
    // first.
    ScrollablePanel::onAddedToStage();
    AdvancedClip *content = scrollerContent();
    if (!content)
        return;
    panelMiddle()->childAs<TextField>(QStringLiteral("headerText"))->setText(
        m_data.firstChildElement(QStringLiteral("header")).text());

    // childItems returns a list by value, so deleting the children does not disturb the loop over
    // it.
    qDeleteAll(content->childItems());
    qreal y = 6;
    TextField *title = addListText(m_data.firstChildElement(QStringLiteral("title")).text(), 7, y);
    y += title->height() + 4;
    // With a title 20 high the first item starts at 6 + 20 + 4 = 30 and its bullet at 38; if that
    // item is 18 high and the last, the content is 30 + 18 + 6 = 54 high. Without items the loop
    // is skipped.
    for (QDomElement item = m_data.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        if (AdvancedClip *bullet = AssetRegister::instance().create(QStringLiteral("BulletPoint"))) {
            bullet->setParentItem(content);
            bullet->setPos(7, y + 8);
        }
        y += addListText(item.text(), 12, y)->height();
    }
    // The content spans from its origin to 6 below the last item, all of it a surface to drag.
    content->setActualSize(std::ceil(content->childrenBoundingRect().right()), y + 6);
}
