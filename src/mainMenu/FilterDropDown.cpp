/*
 * Builds the drop-down's layers (page background copy, press-catching backing, scroll pane,
 * entries) and turns a click on an entry into entryClicked() with that entry's text. The
 * constructor fixes the entries' width and total height. After that, placeUnder() and
 * setStageSize() each realign the background copy and call fitList(), which alone decides the
 * visible height and whether there is room for a scroll bar. Both work from the holder's current
 * position, so they may come in either order.
 */
#include "mainMenu/FilterDropDown.h"

#include "library/core/GlobalVars.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/ScrollableClip.h"
#include "library/display/TextField.h"
#include "mainMenu/FilterItem.h"
#include "mainMenu/FilterSubItem.h"
#include "mainMenu/MenuLook.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>
#include <cmath>

namespace {
// What the sub-filter entries add to their widest text.
constexpr qreal SUB_ITEM_PADDING = 30;
} // namespace

FilterDropDown::FilterDropDown(Kind kind, const QStringList &texts, QGraphicsScene *stage, QGraphicsItem *parent)
    : ViewRectClip(parent),
      m_list(addNamedChild(QStringLiteral("list"), AdvancedClip::create<ViewRectClip>())),
      m_background(m_list->addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>())),
      m_content(AdvancedClip::create<AdvancedClip>())
{
    // Beside the entries, where a scrolling list has its bar, a press must not reach the rows under the list.
    m_backing = m_list->addNamedChild(QStringLiteral("backing"), AdvancedClip::create<ButtonClip>());
    // The pane lies under the entries, which it scrolls; its bar stands beside them.
    m_scrollPane = m_list->addNamedChild(QStringLiteral("scrollPane"), AdvancedClip::create<ScrollableClip>(m_content, stage));
    // The pane needed the content in its constructor, so the content was made without a parent and
    // joins the list only here, above the pane.
    m_list->addNamedChild(QStringLiteral("content"), m_content);
    m_scrollPane->setWheelStep(FilterEntryDisplay::HEIGHT);
    setVisible(false);
    m_list->setX(GLOW_MARGIN);
    m_background->setAcceptedMouseButtons(Qt::NoButton);
    // Only the list's strip of this window-sized copy ever shows: drawn where it shows, not cached whole.
    m_background->setCacheMode(QGraphicsItem::NoCache);

    qreal y = 0;
    for (const QString &text : texts) {
        // The cast gives both branches of the conditional one common pointer type.
        FilterEntryDisplay *entry = kind == Kind::Main ? static_cast<FilterEntryDisplay *>(AdvancedClip::create<FilterItem>(text))
                                                       : AdvancedClip::create<FilterSubItem>(text);
        entry->setParentItem(m_content);
        entry->setY(y);
        y += entry->height();
        m_entries << entry;
        // The text is captured by value because the click comes long after the loop variable is
        // gone.
        connect(entry, &ButtonClip::clicked, this, [this, text] { emit entryClicked(text); });
        if (GlobalVars::VERSION != GlobalVars::MOBILE_VERSION) {
            connect(entry, &ButtonClip::mouseOver, entry, [entry] { entry->hoverFrames()->gotoAndStop(2); });
            connect(entry, &ButtonClip::mouseOut, entry, [entry] { entry->hoverFrames()->gotoAndStop(1); });
        }
    }
    if (kind == Kind::Main) {
        m_entryWidth = FilterItem::WIDTH;
    } else {
        // Sub-filter entries start at width 0, so the common width is known only once all texts
        // are measured: a widest text of 81.4 gives 82 + 30 = 112.
        qreal widest = 0;
        for (const FilterEntryDisplay *entry : std::as_const(m_entries))
            widest = std::max(widest, entry->textField->width());
        m_entryWidth = std::ceil(widest) + SUB_ITEM_PADDING;
        for (FilterEntryDisplay *entry : std::as_const(m_entries))
            entry->setWidth(m_entryWidth);
    }

    // Here y is the height of all entries together. fitList() reads it back from the content, so
    // it must be set first.
    m_content->setActualSize(m_entryWidth, y);
    fitList();
    auto *glow = new QGraphicsDropShadowEffect;
    glow->setColor(Qt::black);
    glow->setOffset(0);
    glow->setBlurRadius(GLOW_BLUR);
    m_list->setGraphicsEffect(glow);
}

void FilterDropDown::placeUnder(const ButtonClip *button)
{
    // The list sits GLOW_MARGIN inside this holder, so the holder goes that much further left; 2
    // units stay free under the button.
    setPos(button->x() - GLOW_MARGIN, button->y() + button->height() + 2);
    alignBackground();
    fitList();
}

void FilterDropDown::setStageSize(qreal width, qreal height)
{
    // Until this has been called, m_stageHeight is 0 and fitList() shows the list at its full
    // height.
    m_background->setActualSize(width, height);
    alignBackground();
    m_stageHeight = height;
    fitList();
}

void FilterDropDown::fitList()
{
    const qreal entriesHeight = m_content->height();
    qreal height = entriesHeight;
    if (m_stageHeight > 0) {
        // With 300 units of entries, a room of 100 gives a height of 100, and a room of 10 still
        // gives 30. Without entries the height is 0.
        const qreal room = m_stageHeight - MenuLook::BAR_HEIGHT - BOTTOM_GAP - y();
        // One entry at the least, however little room a page leaves.
        height = std::min(entriesHeight, std::max(room, std::min(entriesHeight, FilterEntryDisplay::HEIGHT)));
    }
    const qreal width = m_entryWidth + (height < entriesHeight ? SCROLL_BAR_ROOM : 0);
    m_list->setViewRect(QRectF(0, 0, width, height));
    m_backing->setActualSize(width, height);
    // The glow margin counts twice across but once in height, which cuts the glow off above the
    // list.
    setViewRect(QRectF(0, 0, width + 2 * GLOW_MARGIN, height + GLOW_MARGIN));
    m_scrollPane->updateScrollPaneSize(width, height);
}

void FilterDropDown::alignBackground()
{
    // Cancels the offset of the holder and of the list within it: a holder at x 150 puts the copy
    // at -200, the page's left edge. The list has no y offset of its own.
    m_background->setPos(-(x() + m_list->x()), -y());
}
