/*
 * Creates the visible children of a row on demand instead of with the row, which keeps a long list
 * cheap to build. makeLook makes them in painting order, gives them their fixed properties and
 * ends with lookMade, where the row fills in its data and lays them out for its width.
 */
#include "mainMenu/MenuItemDisplay.h"

#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "mainMenu/MenuItem.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"

// The bold flag also picks the colour. The height leaves TEXT_Y free above and below the text; a
// width of 0 suits a text that sizes itself.
TextField *MenuItemDisplay::makeText(qreal width, bool bold)
{
    // A list makes over a thousand of these; the two fonts are made once.
    static const QFont plain = TextField::trebuchetMS(MenuLook::TEXT_SIZE);
    static const QFont heavy = TextField::trebuchetMS(MenuLook::TEXT_SIZE, true);
    auto *text = new TextField;
    text->setFont(bold ? heavy : plain);
    text->setColor(bold ? MenuLook::TEXT : MenuLook::TEXT_SOFT);
    text->setSize(width, MenuLook::ROW_HEIGHT - 2 * MenuItemDisplay::TEXT_Y);
    text->setAcceptedMouseButtons(Qt::NoButton);
    return text;
}

// No children are made here: during base construction a call to lookMade would not reach
// MenuItem's override.
MenuItemDisplay::MenuItemDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
}

void MenuItemDisplay::makeLook()
{
    if (m_hasLook)
        return;
    // Set before the children are filled, because draw and showEntry, called from lookMade, return
    // early while the row has no look.
    m_hasLook = true;
    // One GAP shorter than the row, so that rows stacked directly under each other still show a
    // line between their plates. The plates' width of 578 lasts only until draw sets the real one.
    const qreal plateHeight = MenuLook::ROW_HEIGHT - MenuItem::GAP;
    m_background = addNamedChild(QStringLiteral("background"),
                                 AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::ROW, MenuLook::ROW_HOVER},
                                                                    4, 578, plateHeight));
    m_border = addNamedChild(QStringLiteral("border"), AdvancedClip::create<PlateDisplay>(
                                                           QList<QColor>{MenuLook::SELECTION}, 4, 578, plateHeight));
    m_border->outline = true;
    // Drawn as an outline over the background, and hidden until the row is selected.
    m_border->setVisible(false);

    m_favouriteStar = addNamedChild(QStringLiteral("favouriteStar"),
                                    AdvancedClip::create<IconButton>(QStringLiteral("FavouriteStar")));

    m_nameText = addNamedChild(QStringLiteral("nameText"), makeText(MenuItem::NAME_WIDTH, true));
    m_nameText->setWordWrap(true);
    m_nameText->setAutoSize(TextField::AutoSize::Left);
    m_nameText->setPos(MenuItem::FAVOURITE_STAR_WIDTH + MenuItem::GAP, TEXT_Y);
    // No x is given, because showEntry places it after the measured name.
    m_nameInfoText = addNamedChild(QStringLiteral("nameInfoText"), makeText(0));
    m_nameInfoText->setAutoSize(TextField::AutoSize::Left);
    m_nameInfoText->setColor(MenuLook::TEXT_LABEL);
    m_nameInfoText->setY(TEXT_Y);

    m_cardIcon = addNamedChild(QStringLiteral("cardIcon"), AdvancedClip::create<SvgClip>(QStringLiteral("CardIcon")));
    m_cardIcon->setAcceptedMouseButtons(Qt::NoButton);

    // The names, the member pointers below and COLUMN_WIDTHS are matched by index: typeText is 0
    // with width 119, skillText is 5 with width 127. A column added to one must be added to all
    // three at the same place.
    const QStringList columns{QStringLiteral("typeText"), QStringLiteral("winningOddsText"),
                              QStringLiteral("winPercentageText"), QStringLiteral("playsText"),
                              QStringLiteral("timeText"), QStringLiteral("skillText")};
    TextField **texts[] = {&m_typeText, &m_winningOddsText, &m_winPercentageText,
                           &m_playsText, &m_timeText,       &m_skillText};
    for (int i = 0; i < columns.size(); ++i) {
        TextField *text = addNamedChild(columns[i], makeText(MenuItem::COLUMN_WIDTHS[size_t(i)]));
        text->setAlignment(Qt::AlignHCenter);
        text->setY(TEXT_Y);
        *texts[i] = text;
    }

    m_helpButton = addNamedChild(QStringLiteral("helpButton"),
                                 AdvancedClip::create<IconButton>(QStringLiteral("RowHelpButton")));
    m_statsButton = addNamedChild(QStringLiteral("statsButton"),
                                  AdvancedClip::create<IconButton>(QStringLiteral("RowStatsButton")));
    // Has to come last, since the override uses the buttons and texts made above.
    lookMade();
}

// The order must stay that of COLUMN_WIDTHS, because placeColumns takes each width by the item's
// index and hides from the end of the list first.
QList<QGraphicsItem *> MenuItemDisplay::columnTexts() const
{
    return {typeText.get(), winningOddsText.get(), winPercentageText.get(),
            playsText.get(), timeText.get(),        skillText.get()};
}
