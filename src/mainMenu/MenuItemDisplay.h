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
//
// The children are made together the first time any of them is used, or
// when the list shows the row: a list of a hundred and fifty rows that shows
// a few makes the looks of those it has shown.
class MenuItemDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal TEXT_Y = 7;

    // One child of the look; reading it makes the look.
    template<typename T>
    class Part
    {
    public:
        Part(MenuItemDisplay *owner, T *MenuItemDisplay::*child) : m_owner(owner), m_child(child) {}
        T *get() const
        {
            m_owner->makeLook();
            return m_owner->*m_child;
        }
        T *operator->() const { return get(); }
        operator T *() const { return get(); }

    private:
        MenuItemDisplay *m_owner;
        T *MenuItemDisplay::*m_child;
    };

    explicit MenuItemDisplay(QGraphicsItem *parent = nullptr);

    bool hasLook() const { return m_hasLook; }
    void makeLook();

    Part<PlateDisplay> background{this, &MenuItemDisplay::m_background};
    Part<PlateDisplay> border{this, &MenuItemDisplay::m_border};
    Part<IconButton> favouriteStar{this, &MenuItemDisplay::m_favouriteStar};
    Part<TextField> nameText{this, &MenuItemDisplay::m_nameText};
    Part<TextField> nameInfoText{this, &MenuItemDisplay::m_nameInfoText};
    Part<SvgClip> cardIcon{this, &MenuItemDisplay::m_cardIcon};
    Part<TextField> typeText{this, &MenuItemDisplay::m_typeText};
    Part<TextField> winningOddsText{this, &MenuItemDisplay::m_winningOddsText};
    Part<TextField> winPercentageText{this, &MenuItemDisplay::m_winPercentageText};
    Part<TextField> playsText{this, &MenuItemDisplay::m_playsText};
    Part<TextField> timeText{this, &MenuItemDisplay::m_timeText};
    Part<TextField> skillText{this, &MenuItemDisplay::m_skillText};
    Part<IconButton> helpButton{this, &MenuItemDisplay::m_helpButton};
    Part<IconButton> statsButton{this, &MenuItemDisplay::m_statsButton};

    // The six optional column texts in column order.
    QList<QGraphicsItem *> columnTexts() const;

    // A one-line row text of the list's look.
    static TextField *makeText(qreal width, bool bold = false);

protected:
    // The look has just been made; a row fills it in and lays it out.
    virtual void lookMade() {}

private:
    bool m_hasLook = false;
    PlateDisplay *m_background = nullptr;
    PlateDisplay *m_border = nullptr;
    IconButton *m_favouriteStar = nullptr;
    TextField *m_nameText = nullptr;
    TextField *m_nameInfoText = nullptr;
    SvgClip *m_cardIcon = nullptr;
    TextField *m_typeText = nullptr;
    TextField *m_winningOddsText = nullptr;
    TextField *m_winPercentageText = nullptr;
    TextField *m_playsText = nullptr;
    TextField *m_timeText = nullptr;
    TextField *m_skillText = nullptr;
    IconButton *m_helpButton = nullptr;
    IconButton *m_statsButton = nullptr;
};
