#pragma once

#include "library/display/ViewRectClip.h"

class BackgroundDisplay;
class ButtonClip;
class FilterEntryDisplay;
class QGraphicsScene;
class ScrollableClip;

// The drop-down list of a filter button: its entries stacked downwards on a
// copy of the page background, in a list with a black glow. The holder keeps
// the glow to 50 units left, right and below the list, none above it, where
// the list meets its button. It starts hidden. A list taller than the room
// between its button and the page's bottom bar ends above the bar and
// scrolls, with a scroll bar beside its entries, so every entry can be reached.
class FilterDropDown : public ViewRectClip
{
    Q_OBJECT

public:
    static constexpr qreal GLOW_MARGIN = 50;
    static constexpr qreal GLOW_BLUR = 38;
    // What a scrolling list adds beside its entries for its bar.
    static constexpr qreal SCROLL_BAR_ROOM = 20;
    // How far above the bottom bar a scrolling list ends.
    static constexpr qreal BOTTOM_GAP = 4;

    // One entry per text: FilterItems for the main filters, else FilterSubItems,
    // all as wide as the widest text, raised to a whole number, + 30. The stage
    // is the scene whose pointer drags the entries when the list scrolls.
    enum class Kind { Main, Sub };
    FilterDropDown(Kind kind, const QStringList &texts, QGraphicsScene *stage = nullptr,
                   QGraphicsItem *parent = nullptr);

    ViewRectClip *list() const { return m_list; }
    BackgroundDisplay *background() const { return m_background; }
    const QList<FilterEntryDisplay *> &entries() const { return m_entries; }
    // The entries' width.
    qreal entryWidth() const { return m_entryWidth; }
    // The clip that holds the entries and moves when the list scrolls.
    AdvancedClip *content() const { return m_content; }
    ScrollableClip *scrollPane() const { return m_scrollPane; }

    // Just under the button, so that the list's left edge is the button's.
    void placeUnder(const ButtonClip *button);
    // The background copy covers the page, lined up with it, and the list
    // keeps above the page's bottom bar.
    void setStageSize(qreal width, qreal height);

signals:
    void entryClicked(const QString &text);

private:
    void alignBackground();
    void fitList();

    ViewRectClip *m_list;
    BackgroundDisplay *m_background;
    ButtonClip *m_backing;
    AdvancedClip *m_content;
    ScrollableClip *m_scrollPane;
    QList<FilterEntryDisplay *> m_entries;
    qreal m_entryWidth = 0;
    qreal m_stageHeight = 0; // 0 until the page's size is known
};
