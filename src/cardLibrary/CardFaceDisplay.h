#pragma once

#include "library/display/AdvancedClip.h"

#include <QImage>

// One side of a card (a face, the back, or a backing layer of a stacked pile)
// drawn from the system's card deck. The deck is read on the first drawing;
// without a deck a plain face with the rank and suit is drawn.
class CardFaceDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    // number 1 to 14 and suit for a face; number 0 for the back.
    CardFaceDisplay(int number, const QString &suit, QGraphicsItem *parent = nullptr);

    bool isBack() const { return m_number == 0; }
    QString elementId() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override;

private:
    void paintPlainFace(QPainter *painter) const;

    int m_number;
    QString m_suit;
    // The art at the width of the turn in progress; empty at rest.
    QImage m_squeezed;
};
