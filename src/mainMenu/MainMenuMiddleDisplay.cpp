/*
 * Builds the banner, the separator lines and the hidden message of the list's scrolling area. The
 * lines sit in a holder whose draw passes its own height on to them, so the list sizes one item
 * instead of nine. Their x positions are left to the code that lays out the columns.
 */
#include "mainMenu/MainMenuMiddleDisplay.h"

#include "library/display/PixmapBands.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "mainMenu/MenuLook.h"

#include <QPainter>

namespace {

// A 1-unit line in the gap just left of its x, as tall as its explicit height.
class SeparatorLine : public AdvancedClip
{
public:
    SeparatorLine() { setAcceptedMouseButtons(Qt::NoButton); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        PixmapBands::fill(painter, contentRect(), MenuLook::SEPARATOR);
    }

protected:
    // The line covers x from -1 to 0, so giving it a column's x draws it in the gap before that
    // column. Without an explicit height the rectangle is empty and nothing shows.
    QRectF contentRect() const override { return QRectF(-1, 0, 1, hasExplicitHeight() ? height() : 0); }
};

// The lines take the height of their holder.
class Lines : public AdvancedClip
{
protected:
    void draw() override
    {
        // The cast goes to AdvancedClip because SeparatorLine has no Q_OBJECT of its own; a child
        // of another kind gives null and is skipped.
        for (QGraphicsItem *item : childItems()) {
            if (auto *line = qobject_cast<AdvancedClip *>(item->toGraphicsObject()))
                line->setHeight(height());
        }
    }
    QRectF contentRect() const override { return QRectF(0, 0, 0, hasExplicitHeight() ? height() : 0); }
};

} // namespace

MainMenuMiddleDisplay::MainMenuMiddleDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    QuorbelText = addNamedChild(QStringLiteral("QuorbelText"), AdvancedClip::create<SvgClip>(QStringLiteral("QuorbelText")));
    QuorbelText->setPos(10, 10);
    QuorbelText->setAcceptedMouseButtons(Qt::NoButton);

    lines = addNamedChild(QStringLiteral("lines"), AdvancedClip::create<Lines>());
    for (const QString &name : LINE_NAMES)
        lines->addNamedChild(name, AdvancedClip::create<SeparatorLine>());

    favouriteText = addNamedChild(QStringLiteral("favouriteText"), new TextField);
    favouriteText->setFontStyle(MenuLook::TEXT_SIZE, true);
    favouriteText->setColor(MenuLook::TEXT_SOFT);
    favouriteText->setAutoSize(TextField::AutoSize::Left);
    favouriteText->setAcceptedMouseButtons(Qt::NoButton);
    favouriteText->setText(QStringLiteral("NO GAME MATCHES THIS FILTER. CHOOSE ANOTHER ONE ABOVE."));
    favouriteText->setY(130);
    // Hidden from the start, so the message appears only when the list asks for it.
    favouriteText->setVisible(false);
}

// The name has to be one of LINE_NAMES, the keys under which the constructor added the lines.
AdvancedClip *MainMenuMiddleDisplay::line(const QString &name) const
{
    return lines->childAs<AdvancedClip>(name);
}
