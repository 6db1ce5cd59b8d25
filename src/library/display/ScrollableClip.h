#pragma once

#include "library/display/AdvancedClip.h"

class IPhoneScroll;
class QGraphicsScene;
class Timer;

// The vertical scroll pane over a content clip: the content is dragged and
// flung by its scroller, and a bar beside it (track "scrollBarBackgroundSkin"
// and handle "scrollBarSkin" from the style table) is dragged or turned by
// the wheel. The owner puts the pane and then the content into one
// ViewRectClip and sizes the pane to the view with updateScrollPaneSize.
class ScrollableClip : public AdvancedClip
{
    Q_OBJECT

public:
    static inline const QString CONTENT_SCROLLED = QStringLiteral("contentScrolled");
    static constexpr int SCROLL_TIMER_INTERVAL = 10;
    static constexpr qreal WHEEL_STEP = 5;      // handle units per unit of wheel delta
    static constexpr qreal WHEEL_NOTCH = 40;    // angle delta per unit: a notch of 120 is 3

    ScrollableClip(AdvancedClip *content, QGraphicsScene *stage, QGraphicsItem *parent = nullptr);

    AdvancedClip *scrollBarBackground() const { return m_scrollBarBackground; }
    AdvancedClip *scrollBar() const { return m_scrollBar; }
    IPhoneScroll *scroller() const { return m_scrollManager; }

    void updateScrollPaneSize(qreal width, qreal height);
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
    QRectF m_hitArea;
};
