#pragma once

#include "library/display/ViewRectClip.h"

class BackgroundDisplay;
class ButtonClip;
class FilterEntryDisplay;

// The drop-down list of a filter button: its entries stacked downwards on a
// copy of the page background, in a list with a black glow. The holder keeps
// the glow to 50 units left, right and below the list, none above it, where
// the list meets its button. It starts hidden.
class FilterDropDown : public ViewRectClip
{
    Q_OBJECT

public:
    static constexpr qreal GLOW_MARGIN = 50;
    static constexpr qreal GLOW_BLUR = 38;

    // One entry per text: FilterItems for the main filters, else FilterSubItems,
    // all as wide as the widest text, raised to a whole number, + 30.
    enum class Kind { Main, Sub };
    FilterDropDown(Kind kind, const QStringList &texts, QGraphicsItem *parent = nullptr);

    ViewRectClip *list() const { return m_list; }
    BackgroundDisplay *background() const { return m_background; }
    const QList<FilterEntryDisplay *> &entries() const { return m_entries; }
    // The entries' width.
    qreal entryWidth() const { return m_entryWidth; }

    // Just under the button, so that the list's left edge is the button's.
    void placeUnder(const ButtonClip *button);
    // The background copy covers the page, lined up with it.
    void setStageSize(qreal width, qreal height);

signals:
    void entryClicked(const QString &text);

private:
    void alignBackground();

    ViewRectClip *m_list;
    BackgroundDisplay *m_background;
    QList<FilterEntryDisplay *> m_entries;
    qreal m_entryWidth = 0;
};
