/*
 * Builds the child clips of one game list row and leaves them for the row's owner to fill and
 * arrange. The plates come first and so lie under the texts and buttons added after them. Texts
 * come from makeText(), which sets the common look, and the constructor then changes what differs
 * for a single text. Several children get no x here and stay at 0 until the width rule moves them.
 */
#include "panels/MenuItemDisplay.h"

#include "Styles.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "panels/IconButton.h"
#include "panels/MenuItem.h"
#include "panels/MenuLook.h"
#include "panels/PlateDisplay.h"

TextField *MenuItemDisplay::makeText(qreal width, bool bold)
{
    // A list makes over a thousand of these; the two fonts are made once.
    static const QFont plain = Styles::trebuchetMS(MenuLook::TEXT_SIZE);
    static const QFont heavy = Styles::trebuchetMS(MenuLook::TEXT_SIZE, true);
    auto *text = new TextField;
    text->setFont(bold ? heavy : plain);
    text->setColor(bold ? MenuLook::TEXT : MenuLook::TEXT_SOFT);
    // With TEXT_Y at 7 the field is 14 lower than the row, leaving the same space above and below
    // it. It takes no mouse buttons, so presses on the text go to what lies beneath.
    text->setSize(width, MenuLook::ROW_HEIGHT - 2 * MenuItemDisplay::TEXT_Y);
    text->setAcceptedMouseButtons(Qt::NoButton);
    return text;
}

MenuItemDisplay::MenuItemDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    // The plate is one GAP shorter than the row, which leaves a gap between the plates of
    // neighbouring rows.
    const qreal plateHeight = MenuLook::ROW_HEIGHT - MenuItem::GAP;
    background = addNamedChild(QStringLiteral("background"),
                               AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::ROW, MenuLook::ROW_HOVER},
                                                                  4, 578, plateHeight));
    // The selection has the size of the background and lies just above it. It is drawn as an
    // outline, so that the row's own colour stays visible inside it.
    border = addNamedChild(QStringLiteral("border"), AdvancedClip::create<PlateDisplay>(
                                                         QList<QColor>{MenuLook::SELECTION}, 4, 578, plateHeight));
    border->outline = true;
    border->setVisible(false);

    favouriteStar = addNamedChild(QStringLiteral("favouriteStar"),
                                  AdvancedClip::create<IconButton>(QStringLiteral("FavouriteStar")));

    nameText = addNamedChild(QStringLiteral("nameText"), makeText(MenuItem::NAME_WIDTH, true));
    // A long name wraps within NAME_WIDTH and the field sizes itself to its text, so its height
    // can differ from the other texts.
    nameText->setWordWrap(true);
    nameText->setAutoSize(TextField::AutoSize::Left);
    nameText->setPos(MenuItem::FAVOURITE_STAR_WIDTH + MenuItem::GAP, TEXT_Y);
    // Starts at width 0 and takes its width from its text. The softer colour from makeText() is
    // replaced by the label colour.
    nameInfoText = addNamedChild(QStringLiteral("nameInfoText"), makeText(0));
    nameInfoText->setAutoSize(TextField::AutoSize::Left);
    nameInfoText->setColor(MenuLook::TEXT_LABEL);
    nameInfoText->setY(TEXT_Y);

    cardIcon = addNamedChild(QStringLiteral("cardIcon"), AdvancedClip::create<SvgClip>(QStringLiteral("CardIcon")));
    cardIcon->setAcceptedMouseButtons(Qt::NoButton);

    const QStringList columns{QStringLiteral("typeText"), QStringLiteral("winningOddsText"),
                              QStringLiteral("winPercentageText"), QStringLiteral("playsText"),
                              QStringLiteral("timeText"), QStringLiteral("skillText")};
    QList<TextField *> texts;
    // The column names and COLUMN_WIDTHS share an index, and the six assignments below rely on the
    // same order: index 3 is playsText with the fourth width.
    for (int i = 0; i < columns.size(); ++i) {
        TextField *text = addNamedChild(columns[i], makeText(MenuItem::COLUMN_WIDTHS[i]));
        text->setAlignment(Qt::AlignHCenter);
        text->setY(TEXT_Y);
        texts << text;
    }
    typeText = texts[0];
    winningOddsText = texts[1];
    winPercentageText = texts[2];
    playsText = texts[3];
    timeText = texts[4];
    skillText = texts[5];

    helpButton = addNamedChild(QStringLiteral("helpButton"),
                               AdvancedClip::create<IconButton>(QStringLiteral("RowHelpButton")));
    statsButton = addNamedChild(QStringLiteral("statsButton"),
                                AdvancedClip::create<IconButton>(QStringLiteral("RowStatsButton")));
}

// Same column order as in the constructor; a caller that pairs these texts with widths or headers
// by index depends on it.
QList<QGraphicsItem *> MenuItemDisplay::columnTexts() const
{
    return {typeText, winningOddsText, winPercentageText, playsText, timeText, skillText};
}
