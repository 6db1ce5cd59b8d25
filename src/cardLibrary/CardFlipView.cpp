#include "cardLibrary/CardFlipView.h"

#include "library/display/CardDeckArt.h"

#include <QTransform>

#include <cmath>

CardFlipView::CardFlipView(QGraphicsObject *back, QGraphicsObject *face, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_back(back), m_face(face)
{
    setFlag(QGraphicsItem::ItemHasNoContents);
    setAcceptedMouseButtons(Qt::NoButton);
    const qreal halfWidth = std::floor(CardDeckArt::CARD_WIDTH / 2.0);
    const qreal halfHeight = std::floor(CardDeckArt::CARD_HEIGHT / 2.0);
    for (QGraphicsObject *side : {m_back, m_face}) {
        side->setParentItem(this);
        side->setPos(-halfWidth, -halfHeight);
        side->setAcceptedMouseButtons(Qt::NoButton);
    }
    // Mirrored about its own vertical centre line, so the turned view reads it correctly.
    m_face->setTransform(QTransform::fromTranslate(CardDeckArt::CARD_WIDTH, 0).scale(-1, 1));
    m_face->setVisible(false); // rotation 0: the back faces the viewer
}

bool CardFlipView::faceTowardsViewer() const
{
    return std::cos(qDegreesToRadians(m_rotation)) < 0;
}

// A card turned about its vertical axis, seen from the viewing distance, is its
// own width times the cosine of the angle: the perspective of so narrow a card
// (a few per cent at the edges) is left out, so that a turning card is drawn
// as a plain squeeze rather than a projection, many times cheaper.
void CardFlipView::setRotationY(qreal degrees)
{
    m_rotation = degrees;
    setTransform(QTransform::fromScale(std::cos(qDegreesToRadians(degrees)), 1));
    const bool face = faceTowardsViewer();
    m_face->setVisible(face);
    m_back->setVisible(!face);
}
