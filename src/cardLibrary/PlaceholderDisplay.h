#pragma once

#include "library/display/AdvancedClip.h"

class TextField;

// The look of a pile slot: the rounded outline `border`, the rank marks
// `numbers` (frame n shows rank n), the count text `numberText`, the texts
// `infoText` and `largeInfoText`, and the suit marks `Heart`, `Diamond`,
// `Club` and `Spade` (each made hidden when first asked for, but a suit
// slot's own, which shows). One class serves every slot asset; its kind
// decides which marks show at first.
class PlaceholderDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    enum class Kind { Plain, TurnoverPile, DiscardPile, AnyCard, Suit };

    static constexpr qreal LONE_SUIT_X = 28;
    static constexpr qreal FIRST_SUIT_X = 17.8;
    static constexpr qreal SECOND_SUIT_X = 38.25;
    static constexpr qreal SUIT_Y = 58;

    explicit PlaceholderDisplay(Kind kind, const QString &suit = QString(), QGraphicsItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    // The mark of "Heart", "Diamond", "Club" or "Spade"; none for another name.
    QGraphicsObject *suitMark(const QString &suit);

protected:
    QRectF contentRect() const override;

private:
    TextField *addText(const QString &name, qreal y, int pixelSize);

    Kind m_kind;
};
