#pragma once

#include <QGraphicsEffect>
#include <QGraphicsObject>
#include <QPixmap>
#include <QPoint>

// Draws an item and everything it holds from a picture of them, made again
// only when something in them changes. A layer or a dialog that fades and
// zooms as a whole then costs one scaled drawing of its picture a frame,
// instead of every item in it drawn scaled and translucent.
//
// The pictures hang on the children of the item that fades (the holder): the
// holder's own moves, zoom and alpha leave them whole, and the holder's alpha
// is laid on each picture as a whole, as on one sheet.
class LayerPicture : public QGraphicsEffect
{
    Q_OBJECT

public:
    // Draws the holder's children from their pictures, children added later
    // too, or, with `on` false, as themselves again. A holder with a child that
    // has an effect of its own is left drawn as it is: that child would not
    // take the holder's alpha.
    static void setDrawnFromPictures(QGraphicsObject *holder, bool on);
    static bool drawnFromPictures(const QGraphicsObject *holder);

protected:
    QRectF boundingRectFor(const QRectF &rect) const override;
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    LayerPicture(QGraphicsObject *holder, QGraphicsItem *child);
    ~LayerPicture() override;

    QGraphicsObject *m_holder;
    QGraphicsItem *m_child;
    QPixmap m_picture;
    QPoint m_offset;
    bool m_stale = true;
    qint64 m_kilobytes = 0; // the room the picture takes in the shared pixmap cache
};
