#pragma once

#include "library/display/AdvancedClip.h"

class IPhoneScroll;
class QGraphicsScene;
class Timer;

// The vertical scroll pane over a content clip: the content is dragged and
// flung by its scroller from wherever a press lands in the view (on the
// content, or on the pane behind its gaps), and a bar beside it (track
// "scrollBarBackgroundSkin" and handle "scrollBarSkin" from the style table)
// is dragged. A wheel notch moves the content a set distance, whatever the
// sizes of the view and the content. The owner puts the pane and then the
// content into one ViewRectClip and sizes the pane to the view with
// updateScrollPaneSize.
class ScrollableClip : public AdvancedClip
{
    Q_OBJECT

public:
    static inline const QString CONTENT_SCROLLED = QStringLiteral("contentScrolled");
    static constexpr int SCROLL_TIMER_INTERVAL = 10;
    static constexpr qreal WHEEL_NOTCH = 120;   // the angle delta of one notch
    // One notch of a page: about three lines of the 14 px text, 19 units a line.
    static constexpr qreal PAGE_WHEEL_STEP = 3 * 19;

    ScrollableClip(AdvancedClip *content, QGraphicsScene *stage, QGraphicsItem *parent = nullptr);

    AdvancedClip *scrollBarBackground() const { return m_scrollBarBackground; }
    AdvancedClip *scrollBar() const { return m_scrollBar; }
    IPhoneScroll *scroller() const { return m_scrollManager; }

    // The pane takes the pointer and the wheel over the whole view, width by height.
    void updateScrollPaneSize(qreal width, qreal height);
    // How far one wheel notch moves the content: a page's three lines unless a list sets its entry's height.
    void setWheelStep(qreal step) { m_wheelStep = step; }
    // The owner says so after the content's height changed: the bar shows or
    // hides, and content scrolled past its new end comes back into view. (The
    // pane does not watch the content on every frame: an idle screen must
    // keep the frame clock stopped.)
    void contentResized();
    // Content and handle to the top at once; tells nobody.
    void scrollToTop();
    // Scrolls the least that brings the content's span y … y + height into view.
    void checkSelectedItemIsOnScreen(qreal y, qreal height);

    // How far the handle can travel; 0 when the track is no taller than the handle.
    qreal scrollArea() const;

signals:
    void contentScrolled();

protected:
    QRectF contentRect() const override { return m_hitArea; }
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void onScrolledContent();
    void onScrollTimer();
    void updateBar();
    void updateBarVisibility();
    bool contentIsTaller() const;
    void endBarDrag();

    AdvancedClip *m_content;
    IPhoneScroll *m_scrollManager;
    AdvancedClip *m_scrollBarBackground = nullptr;
    AdvancedClip *m_scrollBar = nullptr;
    Timer *m_scrollTimer;
    qreal m_yOffset = 0;
    qreal m_pointerY = 0;
    qreal m_wheelStep = PAGE_WHEEL_STEP;
    QRectF m_hitArea;
};
