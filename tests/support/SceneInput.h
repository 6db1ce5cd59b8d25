#pragma once

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>

// Pointer input sent straight to a scene, as a view would send it: the
// scene's filters see it first, then it goes to the items under the pointer.
class SceneInput
{
public:
    explicit SceneInput(QGraphicsScene &scene) : m_scene(scene) {}

    void press(QPointF at)
    {
        m_downAt = at;
        mouse(QEvent::GraphicsSceneMousePress, at, Qt::LeftButton);
    }
    void moveTo(QPointF at) { mouse(QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton); }
    // A move with no button held: what hovering sends.
    void hoverTo(QPointF at) { mouse(QEvent::GraphicsSceneMouseMove, at, Qt::NoButton); }
    void release(QPointF at) { mouse(QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton); }
    void tap(QPointF at)
    {
        press(at);
        release(at);
    }

    // A wheel turn at a point; 120 is one notch away from the user.
    bool wheel(QPointF at, int angleDelta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setDelta(angleDelta);
        event.setOrientation(Qt::Vertical);
        event.setAccepted(false);
        QCoreApplication::sendEvent(&m_scene, &event);
        return event.isAccepted();
    }

private:
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setLastScenePos(m_lastAt);
        event.setButtonDownScenePos(Qt::LeftButton, m_downAt);
        event.setButtonDownScreenPos(Qt::LeftButton, m_downAt.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(buttons);
        QCoreApplication::sendEvent(&m_scene, &event);
        m_lastAt = at;
    }

    QGraphicsScene &m_scene;
    QPointF m_downAt;
    QPointF m_lastAt;
};
