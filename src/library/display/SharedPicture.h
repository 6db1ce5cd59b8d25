#pragma once

#include <QString>

#include <functional>

class QPainter;
class QRectF;

// Pictures drawn once at a size and shared by every item that shows the same
// one: the rows' icons, the piles' slots, the window's backdrops. An item's
// picture is drawn at the size the item has itself (its own scale and the
// screen's pixel ratio); a layer that zooms in or out scales the picture
// instead of having it drawn again at every step of its effect.
namespace SharedPicture {

// `key` names what is drawn (an asset and its frame, a theme); `paint` draws it
// into a rectangle of the area's size. An opaque picture covers its whole area.
void draw(QPainter *painter, const QRectF &area, qreal ownScale, const QString &key,
          const std::function<void(QPainter &painter, const QRectF &area)> &paint, bool opaque = false);

} // namespace SharedPicture
