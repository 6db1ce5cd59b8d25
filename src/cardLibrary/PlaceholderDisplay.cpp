/*
 * Builds the drawing of a pile slot from named children, which Placeholder later finds by those
 * names. The constructor adds the marks that the kind calls for and the three texts, while
 * suitMark adds a suit only when it is asked for.
 */
#include "cardLibrary/PlaceholderDisplay.h"

#include "cardLibrary/Card.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"

namespace {
const QStringList &suitNames()
{
    static const QStringList names{QStringLiteral("Heart"), QStringLiteral("Diamond"), QStringLiteral("Spade"),
                                   QStringLiteral("Club")};
    return names;
}

constexpr qreal RANK_Y = 14;
// The count starts one unit below the card's lower edge, outside contentRect.
constexpr qreal COUNT_Y = Card::HEIGHT + 1;
constexpr qreal LARGE_TEXT_Y = 20;
} // namespace

PlaceholderDisplay::PlaceholderDisplay(Kind kind, const QString &suit, QGraphicsItem *parent)
    : AdvancedClip(parent), m_kind(kind)
{
    // The display and its texts take no buttons, so that a press on them reaches the Placeholder
    // beneath.
    setAcceptedMouseButtons(Qt::NoButton);
    addNamedChild(QStringLiteral("border"), AdvancedClip::create<SvgClip>(QStringLiteral("CardPlaceholderBorder")));

    if (kind == Kind::TurnoverPile)
        addNamedChild(QStringLiteral("redealMark"), AdvancedClip::create<SvgClip>(QStringLiteral("CardPlaceholderRedealMark")));

    // The stock and the waste get no rank marks, so a lookup of "numbers" finds nothing there.
    if (kind != Kind::TurnoverPile && kind != Kind::DiscardPile) {
        auto *numbers = addNamedChild(QStringLiteral("numbers"),
                                      AdvancedClip::create<SvgClip>(QStringLiteral("CardPlaceholderNumbers")));
        numbers->setPos((Card::WIDTH - numbers->width()) / 2, RANK_Y);
        numbers->setVisible(false);
    }

    // suitMark hands out marks hidden, so a suit slot has to show its own. An unknown suit name
    // gives null and leaves the slot without a mark.
    if (kind == Kind::Suit) {
        if (QGraphicsObject *mark = suitMark(suit))
            mark->setVisible(true);
    }

    addText(QStringLiteral("numberText"), COUNT_Y, 11);
    addText(QStringLiteral("infoText"), COUNT_Y + 14, 10);
    // A few words across the slot, wrapped: the free-standing draw slot's instructions.
    TextField *large = addText(QStringLiteral("largeInfoText"), LARGE_TEXT_Y, 10);
    large->setWordWrap(true);
    // Replaces the one-line height set by addText and leaves the same margin of 20 above and below
    // the text.
    large->setHeight(Card::HEIGHT - 2 * LARGE_TEXT_Y);
}

// Most slots never show a suit, and a table makes dozens of slots at every deal.
QGraphicsObject *PlaceholderDisplay::suitMark(const QString &suit)
{
    // The name becomes part of an asset name below, so other names are turned away before anything
    // is made.
    if (!suitNames().contains(suit))
        return nullptr;
    // A second request gets the same mark, with whatever visibility it has by then.
    if (QGraphicsObject *made = child(suit))
        return made;
    auto *mark = addNamedChild(suit, AdvancedClip::create<SvgClip>(QStringLiteral("CardPlaceholder%1Mark").arg(suit)));
    mark->setPos(LONE_SUIT_X, SUIT_Y);
    mark->setVisible(false);
    return mark;
}

TextField *PlaceholderDisplay::addText(const QString &name, qreal y, int pixelSize)
{
    auto *text = addNamedChild(name, new TextField);
    text->setFontStyle(pixelSize, true);
    text->setColor(QColor(255, 255, 255, 200));
    text->setAlignment(Qt::AlignHCenter);
    // The box is as wide as the card, which centres the text under it, and 6 units taller than the
    // font: 17 for a size of 11.
    text->setSize(Card::WIDTH, pixelSize + 6);
    text->setPos(0, y);
    text->setAcceptedMouseButtons(Qt::NoButton);
    return text;
}

QRectF PlaceholderDisplay::contentRect() const
{
    return QRectF(0, 0, Card::WIDTH, Card::HEIGHT);
}
