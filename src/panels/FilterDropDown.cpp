/*
 * Stacks one clickable entry per text in a list, gives the list a glow and reports a click by the
 * entry's text. The constructor fixes the entries and sizes for good; afterwards placeUnder() and
 * setStageSize() move the holder or resize the background copy. Both end in alignBackground(),
 * which keeps the copy in register with the page behind it.
 */
#include "panels/FilterDropDown.h"

#include "GlobalVars.h"
#include "library/display/BackgroundDisplay.h"
#include "library/display/TextField.h"
#include "panels/FilterItem.h"
#include "panels/FilterSubItem.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>
#include <cmath>

namespace {
// What the sub-filter entries add to their widest text.
constexpr qreal SUB_ITEM_PADDING = 30;
} // namespace

FilterDropDown::FilterDropDown(Kind kind, const QStringList &texts, QGraphicsItem *parent)
    : ViewRectClip(parent),
      m_list(addNamedChild(QStringLiteral("list"), AdvancedClip::create<ViewRectClip>())),
      m_background(m_list->addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>()))
{
    setVisible(false);
    m_list->setX(GLOW_MARGIN);
    m_background->setAcceptedMouseButtons(Qt::NoButton);
    // Only the list's strip of this window-sized copy ever shows: drawn where it shows, not cached whole.
    m_background->setCacheMode(QGraphicsItem::NoCache);

    qreal y = 0;
    for (const QString &text : texts) {
        // The cast gives both branches one pointer type, as the two entry classes share just their
        // base.
        FilterEntryDisplay *entry = kind == Kind::Main ? static_cast<FilterEntryDisplay *>(AdvancedClip::create<FilterItem>(text))
                                                       : AdvancedClip::create<FilterSubItem>(text);
        entry->setParentItem(m_list);
        entry->setY(y);
        y += entry->height();
        m_entries << entry;
        // The text is captured by value, because the loop's reference is gone by the time of a
        // click.
        connect(entry, &ButtonClip::clicked, this, [this, text] { emit entryClicked(text); });
        // The mobile version gets no hover handling. Elsewhere the entry itself says, through
        // hoverFrames(), which clip changes frame.
        if (GlobalVars::VERSION != GlobalVars::MOBILE_VERSION) {
            connect(entry, &ButtonClip::mouseOver, entry, [entry] { entry->hoverFrames()->gotoAndStop(2); });
            connect(entry, &ButtonClip::mouseOut, entry, [entry] { entry->hoverFrames()->gotoAndStop(1); });
        }
    }
    if (kind == Kind::Main) {
        m_entryWidth = FilterItem::WIDTH;
    } else {
        // The common width is known once every entry exists, hence the second pass: a widest text
        // of 71.2 gives 72 + 30 = 102.
        qreal widest = 0;
        for (const FilterEntryDisplay *entry : std::as_const(m_entries))
            widest = std::max(widest, entry->textField->width());
        m_entryWidth = std::ceil(widest) + SUB_ITEM_PADDING;
        for (FilterEntryDisplay *entry : std::as_const(m_entries))
            entry->setWidth(m_entryWidth);
    }

    m_list->setViewRect(QRectF(0, 0, m_entryWidth, y));
    // The holder clips what it contains, so it needs room for the glow: a list 102 wide gets a
    // holder 202 wide. At the top there is no margin.
    setViewRect(QRectF(0, 0, m_entryWidth + 2 * GLOW_MARGIN, y + GLOW_MARGIN));
    auto *glow = new QGraphicsDropShadowEffect;
    glow->setColor(Qt::black);
    glow->setOffset(0);
    glow->setBlurRadius(GLOW_BLUR);
    m_list->setGraphicsEffect(glow);
}

void FilterDropDown::placeUnder(const ButtonClip *button)
{
    // The list stands GLOW_MARGIN inside the holder, so the holder moves left by as much.
    setPos(button->x() - GLOW_MARGIN, button->y() + button->height() + 2);
    alignBackground();
}

void FilterDropDown::setStageSize(qreal width, qreal height)
{
    m_background->setActualSize(width, height);
    alignBackground();
}

void FilterDropDown::alignBackground()
{
    // Undoes the offsets of holder and list. For a button at x 200 the holder is at 150 and the
    // list at 50 in it, so the copy goes to -200. The list's own y is 0 and needs no term.
    m_background->setPos(-(x() + m_list->x()), -y());
}
