/*
 * Builds the header row of the game list as a tree of named child clips: a masked strip of page
 * background at the bottom, then the headers over it. The constructor makes them once and keeps
 * them in the public members, which the layout code and the two list methods share. Just the name
 * header gets an x of its own here; the others stay at 0 until a layout places them. The list
 * methods return the same pointers in fixed orders, so a caller can match a header to a column or
 * a sort key by its index.
 */
#include "mainMenu/TypeHeadersDisplay.h"

#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/display/ViewRectClip.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"

#include <QPainter>

#include <cmath>

namespace {

// A column header: a plate of its frame (1 normal, 2 hover) under a centred label.
class HeaderButton : public ButtonClip
{
public:
    HeaderButton(const QString &label, qreal width)
    {
        // Frame 1 is the normal plate and frame 2 the hover; paint() picks the colour from the
        // current frame.
        setFrames(2);
        setActualSize(width, MenuLook::HEADER_HEIGHT);
        // The favourites header passes an empty label and gets no text child, since a star icon
        // takes that place.
        if (!label.isEmpty())
            addLabel(this, label, width);
    }

    // Static and open to any AdvancedClip, so that the name header, a plain ButtonClip, can carry
    // a label of the same look.
    static TextField *addLabel(AdvancedClip *header, const QString &label, qreal width)
    {
        auto *text = header->addNamedChild(QStringLiteral("textField"), new TextField);
        text->setFontStyle(MenuLook::SMALL_SIZE, true);
        text->setColor(MenuLook::TEXT_SOFT);
        text->setAlignment(Qt::AlignHCenter);
        text->setSize(width, MenuLook::HEADER_HEIGHT);
        // The text lets presses through to the header beneath it, which would otherwise lose
        // clicks made on its label.
        text->setAcceptedMouseButtons(Qt::NoButton);
        text->setText(label);
        // The text height is known once the font, size and text are set, so this comes last. Spare
        // height of 9 gives 4.5, floored to 4 to keep the text on whole units; GUTTER is then
        // taken off to offset the field's inner margin.
        text->setY(std::floor((MenuLook::HEADER_HEIGHT - text->textHeight()) / 2) - TextField::GUTTER);
        return text;
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->fillRect(QRectF(0, 0, width(), height()),
                          currentFrame() == 2 ? MenuLook::HEADER_HOVER : MenuLook::HEADER);
    }

protected:
    // The plate is painted by hand, so a new frame shows nothing until a repaint is asked for.
    void onFrameChanged() override { update(); }
};

} // namespace

TypeHeadersDisplay::TypeHeadersDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    // Added before the headers, so that the strip is stacked beneath them.
    backgroundMask = addNamedChild(QStringLiteral("backgroundMask"), AdvancedClip::create<ViewRectClip>());
    // The strip is one GAP taller than the headers, so that it also covers the space between them
    // and the first row.
    backgroundMask->setViewRect(QRectF(0, 0, 578, MenuLook::HEADER_HEIGHT + MenuItem::GAP));
    background = backgroundMask->addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>());
    background->setAcceptedMouseButtons(Qt::NoButton);

    favouritesHeader = addNamedChild(QStringLiteral("favouritesHeader"),
                                     AdvancedClip::create<HeaderButton>(QString(), MenuItem::FAVOURITE_STAR_WIDTH));
    auto *star = favouritesHeader->addNamedChild(QStringLiteral("icon"),
                                                 AdvancedClip::create<SvgClip>(QStringLiteral("FavouriteStar")));
    star->setAcceptedMouseButtons(Qt::NoButton);
    // The star is scaled to the header's height, and since its width() is unscaled, the centring
    // multiplies it by the scale. A star twice as tall as the header gets scale 0.5 and is centred
    // by half its width.
    star->setScale(MenuLook::HEADER_HEIGHT / star->height());
    star->setX(std::floor((MenuItem::FAVOURITE_STAR_WIDTH - star->width() * star->scale()) / 2));

    // The name header's hover shows on its own background, which the layout stretches.
    nameHeader = addNamedChild(QStringLiteral("nameHeader"), AdvancedClip::create<ButtonClip>());
    nameHeader->setActualSize(MenuItem::NAME_WIDTH, MenuLook::HEADER_HEIGHT);
    nameHeader->setX(MenuItem::FAVOURITE_STAR_WIDTH + MenuItem::GAP);
    nameHeaderBackground = nameHeader->addNamedChild(
        QStringLiteral("background"),
        AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::HEADER, MenuLook::HEADER_HOVER}, 0,
                                           MenuItem::NAME_WIDTH, MenuLook::HEADER_HEIGHT));
    // The label keeps its width of 60 and is turned to the left here, after addLabel() has centred
    // it, so it stays at the left end when the background is stretched.
    HeaderButton::addLabel(nameHeader, QStringLiteral("NAME"), 60)->setAlignment(Qt::AlignLeft);

    numberOfPacksHeader = addNamedChild(QStringLiteral("numberOfPacksHeader"),
                                        AdvancedClip::create<HeaderButton>(QStringLiteral("DECKS"),
                                                                           MenuItem::NUMBER_OF_PACKS_WIDTH));
    const QStringList names{QStringLiteral("typeHeader"), QStringLiteral("oddsHeader"), QStringLiteral("wonHeader"),
                            QStringLiteral("playsHeader"), QStringLiteral("timeHeader"), QStringLiteral("skillHeader")};
    const QStringList labels{QStringLiteral("TYPE"),  QStringLiteral("ODDS"), QStringLiteral("WON"),
                             QStringLiteral("PLAYS"), QStringLiteral("TIME"), QStringLiteral("SKILL")};
    QList<ButtonClip *> headers;
    // The names, labels and COLUMN_WIDTHS run in parallel: index 1 is oddsHeader, "ODDS" and the
    // second width. A change of order has to be made in all three and in the assignments below.
    for (int i = 0; i < names.size(); ++i)
        headers << addNamedChild(names[i],
                                 AdvancedClip::create<HeaderButton>(labels[i], MenuItem::COLUMN_WIDTHS[size_t(i)]));
    typeHeader = headers[0];
    oddsHeader = headers[1];
    wonHeader = headers[2];
    playsHeader = headers[3];
    timeHeader = headers[4];
    skillHeader = headers[5];

    // This header is a caption over two buttons, not a sort key: it takes neither presses nor
    // hover, and sortHeaders() leaves it out.
    auto *buttons = AdvancedClip::create<HeaderButton>(QStringLiteral("HELP  STATS"), MenuItem::HELP_STATS_BUTTONS_WIDTH);
    buttons->setAcceptedMouseButtons(Qt::NoButton);
    buttons->setAcceptHoverEvents(false);
    helpStatsButtonsHeader = addNamedChild(QStringLiteral("helpStatsButtonsHeader"), buttons);
}

QList<QGraphicsItem *> TypeHeadersDisplay::columnHeaders() const
{
    return {typeHeader, oddsHeader, wonHeader, playsHeader, timeHeader, skillHeader};
}

// The index in this list stands for the sort key, so the order must not change on its own. The
// three fixed headers come first, then the six of columnHeaders() in the same order.
QList<ButtonClip *> TypeHeadersDisplay::sortHeaders() const
{
    return {favouritesHeader, nameHeader, numberOfPacksHeader, typeHeader, oddsHeader,
            wonHeader,        playsHeader, timeHeader,          skillHeader};
}
