#pragma once

#include "library/display/AdvancedClip.h"

class BackgroundDisplay;
class ButtonClip;
class DialogButton;
class IconButton;
class InputText;
class PlateDisplay;
class TextField;

// The main menu's page: the theme background, the top bar (filter buttons,
// search box, the four total boxes, the all-games statistics and sync
// buttons) and the bottom bar (change player or log in, settings, credits,
// the links and the download icons). The layout places the bars' children
// for the window's size; here they stand as on a page 1016 by 600.
class MainMenuBackgroundDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    static constexpr qreal FILTER_MAIN_WIDTH = 124;
    static constexpr qreal SEARCH_WIDTH = 150;

    explicit MainMenuBackgroundDisplay(QGraphicsItem *parent = nullptr);

    BackgroundDisplay *background;
    PlateDisplay *topBar;
    PlateDisplay *bottomBar;
    InputText *searchText;
    PlateDisplay *searchTextBackground;
    // Each has `textField` and `background` (1 closed, 2 closed with hover, 3 open, 4 open with hover).
    ButtonClip *filterMain;
    ButtonClip *filterSub;
    DialogButton *changePlayerButton;
    DialogButton *loginButton;
    IconButton *settingsButton;
    IconButton *creditsButton;
    IconButton *statsButton;
    // 1 normal, 2 hover, 3 busy.
    IconButton *synchButton;
    IconButton *QuorbelLogo;
    IconButton *facebookLogo;
    IconButton *twitterLogo;
    IconButton *googlePlusLogo;
    IconButton *webLogo;
    IconButton *windowsLogo;
    IconButton *appleLogo;
    IconButton *androidLogo;
    // Each has `statText` and `background`.
    AdvancedClip *wonStat;
    AdvancedClip *playsStat;
    AdvancedClip *allWonStat;
    AdvancedClip *allPlaysStat;

    // The four total boxes in the order the layout tries them.
    QList<AdvancedClip *> statBoxes() const { return {wonStat, playsStat, allWonStat, allPlaysStat}; }
    QList<IconButton *> downloadIcons() const { return {webLogo, windowsLogo, appleLogo, androidLogo}; }

    static TextField *statText(AdvancedClip *box);
    static PlateDisplay *boxBackground(AdvancedClip *box);
    static TextField *filterText(ButtonClip *filter);
    static PlateDisplay *filterBackground(ButtonClip *filter);
    // The button, its background and its caret for a width.
    static void setFilterWidth(ButtonClip *filter, qreal width);

private:
    ButtonClip *addFilterButton(const QString &name, qreal x);
    AdvancedClip *addStatBox(const QString &name, const QString &label);
    IconButton *addIcon(const QString &name, const QString &asset, qreal y);
};
