#pragma once

#include "cardLibrary/PointerEvent.h"
#include "library/display/AdvancedClip.h"

class HighlightGlow;
class LineOfCardPlaceholders;
class TextField;

// The slot clip of one pile: the empty place with the rank and suit a space
// accepts, the pile's count and info texts, and a glow on its outline when it
// is a legal target or chosen. It holds one instance of its slot asset.
class Placeholder : public AdvancedClip
{
    Q_OBJECT

public:
    explicit Placeholder(const QString &assetKind, QGraphicsItem *parent = nullptr);

    QString assetKind() const { return m_assetKind; }
    AdvancedClip *display() const { return m_display; }

    // The asset's named children, or none where the asset has no such child.
    QGraphicsObject *border() const;
    TextField *numberText() const;
    AdvancedClip *numbers() const;
    TextField *infoText() const;
    TextField *largeInfoText() const;
    QGraphicsObject *suitMark(const QString &suit) const;
    // The stock slot's circular arrow: press here to deal again.
    QGraphicsObject *redealMark() const;

    bool highlighted = false;
    bool highlightedAndSelected = false;
    LineOfCardPlaceholders *placeholders = nullptr;
    int currentPlaceholderNumber = 0;

    // A slot that never shows its pile's count: the info text takes the count's
    // place, close under the slot.
    void hideNumberText();

    void showHighlight();
    void showSelectedHighlight();
    void hideHighlight();
    HighlightGlow *glow() const { return m_glow; }

signals:
    void pointerOver(const PointerEvent &event);
    void pointerOut(const PointerEvent &event);
    void clicked(const PointerEvent &event);

protected:
    QRectF contentRect() const override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    QString m_assetKind;
    AdvancedClip *m_display;
    TextField *m_numberText;
    TextField *m_infoText;
    HighlightGlow *m_glow;
};
