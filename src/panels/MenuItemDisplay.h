#pragma once

#include "library/display/AdvancedClip.h"

class IconButton;
class PlateDisplay;
class SvgClip;
class TextField;

// The look of one row of the game list, 35 units a place: favouriteStar,
// nameText, nameInfoText, cardIcon, the six optional column texts (typeText,
// winningOddsText, winPercentageText, playsText, timeText, skillText),
// helpButton, statsButton, background (1 normal, 2 hover) and border (the
// selection, hidden). The children stand where a row of the narrowest list
// has them; MenuItem's width rule moves them.
class MenuItemDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal TEXT_Y = 7;

    explicit MenuItemDisplay(QGraphicsItem *parent = nullptr);

    PlateDisplay *background;
    PlateDisplay *border;
    IconButton *favouriteStar;
    TextField *nameText;
    TextField *nameInfoText;
    SvgClip *cardIcon;
    TextField *typeText;
    TextField *winningOddsText;
    TextField *winPercentageText;
    TextField *playsText;
    TextField *timeText;
    TextField *skillText;
    IconButton *helpButton;
    IconButton *statsButton;

    // The six optional column texts in column order.
    QList<QGraphicsItem *> columnTexts() const;

    // A one-line row text of the list's look.
    static TextField *makeText(qreal width, bool bold = false);
};
