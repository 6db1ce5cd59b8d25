#include "library/effects/LayerPicture.h"

#include "library/display/PixmapBands.h"
#include "library/display/Stage.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

#include <cmath>
#include <utility>

namespace {
LayerPicture *pictureOf(const QGraphicsItem *child)
{
    return qobject_cast<LayerPicture *>(child->graphicsEffect());
}

// Qt files every picture an effect takes of its source in the shared pixmap
// cache as well (the same pixels, no more memory): counted there, a few
// window-sized pictures would push out the card art and backgrounds the
// cache is for, to be drawn again after each effect. The cache is let grow by
// what the pictures take, for as long as they exist.
void makeRoomInTheCache(qint64 kilobytes)
{
    static const int limit = QPixmapCache::cacheLimit();
    static qint64 taken = 0;
    taken += kilobytes;
    QPixmapCache::setCacheLimit(int(limit + taken));
}

qint64 kilobytesOf(const QSizeF &size, qreal ratio)
{
    return qint64(std::ceil(size.width() * ratio)) * qint64(std::ceil(size.height() * ratio)) * 4 / 1024 + 1;
}
} // namespace

LayerPicture::~LayerPicture()
{
    makeRoomInTheCache(-m_kilobytes);
}

LayerPicture::LayerPicture(QGraphicsObject *holder, QGraphicsItem *child) : m_holder(holder), m_child(child)
{
    // A child added later gets its picture once it has settled in, before the next frame.
    connect(
        holder, &QGraphicsObject::childrenChanged, this,
        [holder = QPointer<QGraphicsObject>(holder)] {
            if (holder)
                setDrawnFromPictures(holder, true);
        },
        Qt::QueuedConnection);
}

void LayerPicture::setDrawnFromPictures(QGraphicsObject *holder, bool on)
{
    const QList<QGraphicsItem *> children = holder->childItems();
    if (on && std::any_of(children.begin(), children.end(), [](const QGraphicsItem *child) {
            return child->graphicsEffect() && !pictureOf(child);
        }))
        return;
    // The children no longer take the holder's alpha each for itself: the pictures take it.
    holder->setFlag(QGraphicsItem::ItemDoesntPropagateOpacityToChildren, on);
    for (QGraphicsItem *child : children) {
        if (on && !pictureOf(child))
            child->setGraphicsEffect(new LayerPicture(holder, child));
        else if (!on && pictureOf(child))
            child->setGraphicsEffect(nullptr);
    }
}

bool LayerPicture::drawnFromPictures(const QGraphicsObject *holder)
{
    const QList<QGraphicsItem *> children = holder->childItems();
    return !children.isEmpty() && std::all_of(children.begin(), children.end(), pictureOf);
}

QRectF LayerPicture::boundingRectFor(const QRectF &rect) const
{
    // The child is drawn with all it holds, so its own updates cover all of
    // that, in the window's pixels, in which Qt asks. Only a scene without an
    // item index (the window's) asks afresh each time: an index keeps the rect
    // it was once given, and this one changes as the holder moves.
    const QGraphicsScene *scene = m_child->scene();
    if (!scene || scene->itemIndexMethod() != QGraphicsScene::NoIndex || scene->views().isEmpty())
        return rect;
    const QRectF whole = sourceBoundingRect(Qt::LogicalCoordinates);
    QRectF inWindows;
    for (const QGraphicsView *view : scene->views())
        inWindows |= (m_child->sceneTransform() * view->viewportTransform()).mapRect(whole);
    return rect | inWindows;
}

void LayerPicture::draw(QPainter *painter)
{
    // Taken away from its holder meanwhile, the child is drawn as itself.
    if (m_child->parentItem() != m_holder) {
        drawSource(painter);
        return;
    }
    // Zoomed to nothing, the layer shows nothing, and no picture can be made through that zoom.
    if (!painter->worldTransform().isInvertible())
        return;
    if (m_stale || m_picture.isNull()) {
        // The old picture goes first: a window-sized picture is a few megabytes.
        m_picture = QPixmap();
        const qint64 kilobytes = kilobytesOf(sourceBoundingRect(Qt::LogicalCoordinates).size(),
                                             painter->device() ? painter->device()->devicePixelRatioF() : 1);
        makeRoomInTheCache(kilobytes - std::exchange(m_kilobytes, kilobytes));
        // Made at full size, whatever the zoom, with every item in it, whatever the window repaints.
        m_picture = sourcePixmap(Qt::LogicalCoordinates, &m_offset, QGraphicsEffect::NoPad);
        m_stale = false;
        // Making it, Qt noted where each item in it lies in the window now,
        // places that go stale as the holder moves and that Qt would repaint
        // every frame; the window forgets them with one whole repaint.
        for (QGraphicsView *view : m_child->scene()->views()) {
            if (auto *stage = qobject_cast<Stage *>(view))
                stage->repaintWholeAtNextFrame();
        }
    }
    painter->setOpacity(m_holder->effectiveOpacity());
    // In bands, so that Qt's raster engine keeps the drawing on this thread.
    if (painter->worldTransform().type() <= QTransform::TxTranslate)
        PixmapBands::draw(painter, m_offset, m_picture);
    else
        PixmapBands::drawZoomed(painter, m_offset, m_picture);
}

void LayerPicture::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceInvalidated | SourceBoundingRectChanged))
        m_stale = true;
}
