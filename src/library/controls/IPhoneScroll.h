#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class AdvancedClip;
class QGraphicsScene;

// Drag and fling of a content clip inside its parent's view rectangle. A
// press anywhere on the content (its children too) takes hold, and so does
// one that its owner hands on with takeHold; the content follows the finger,
// and after release it coasts on, slowing every frame.
// Positions are whole units; the content's y runs from 0 (top shown) to the
// range R = canvasHeight − content height + view height (bottom shown).
// It steps on the frame clock only while held or coasting, so a list at rest
// costs nothing.
class IPhoneScroll : public QObject
{
    Q_OBJECT

public:
    static constexpr double DECAY = 0.93;            // velocity factor per frame while free
    static constexpr double MOUSE_DOWN_DECAY = 0.5;  // velocity factor per frame while held
    static constexpr double SPEED_SPRINGNESS = 0.4;  // share of each pointer move added to the velocity
    static constexpr double STOP_SPEED = 0.2;        // units per frame below which a fling ends

    static inline const QString SCROLLED_CONTENT = QStringLiteral("scrolledContent");

    // The stage is the scene that reports the pointer during a drag.
    IPhoneScroll(AdvancedClip *content, QGraphicsScene *stage, QObject *parent = nullptr);
    ~IPhoneScroll() override;

    // 0 at the top, 1 at the bottom; 0 when the range is 0.
    double percPosition() const;
    void setPercPosition(double position);

    double canvasHeight() const { return m_canvasHeight; }
    void setCanvasHeight(double height) { m_canvasHeight = height; }

    AdvancedClip *myScrollElement() const { return m_content; }

    void start();
    void stop();
    bool started() const { return m_started; }
    void setStarted(bool started);
    // Lets go of the content for good.
    void release();
    // A press elsewhere in the view, given by the owner that took it; ignored while held.
    void takeHold(const QPointF &scenePos);

    double velocity() const { return m_velocity; }
    bool mouseDown() const { return m_mouseDown; }
    double range() const;
    double viewHeight() const;

signals:
    void scrolledContent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onEnterFrame();
    void listenToFrames(bool listen);
    bool isOnContent(const QPointF &scenePos) const;
    void onMove(const QPointF &scenePos);

    QPointer<AdvancedClip> m_content;
    QPointer<QGraphicsScene> m_stage;
    bool m_mouseDown = false;
    double m_velocity = 0;
    double m_mouseDownY = 0;
    QPointF m_mouseDownPoint;
    QPointF m_lastMouseDownPoint;
    double m_canvasHeight = 0;
    bool m_started = false;
    bool m_listening = false;
};
