#pragma once

#include <QGraphicsObject>

// The two sides of a card on one pivot: the back faces the viewer at rotation
// 0, the face (mirrored, so it reads when turned) at 180. The view turns about
// its vertical axis and shows the side turned to the viewer.
class CardFlipView : public QGraphicsObject
{
    Q_OBJECT

public:
    CardFlipView(QGraphicsObject *back, QGraphicsObject *face, QGraphicsItem *parent = nullptr);

    qreal rotationY() const { return m_rotation; }
    void setRotationY(qreal degrees);
    bool faceTowardsViewer() const;

    QGraphicsObject *back() const { return m_back; }
    QGraphicsObject *face() const { return m_face; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    QGraphicsObject *m_back;
    QGraphicsObject *m_face;
    qreal m_rotation = 0;
};
