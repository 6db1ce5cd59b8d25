/*
 * The constructor puts together the whole page once, and the private add helpers build the parts
 * that come in several copies. A part is registered under a name, and the static accessors find
 * the inner parts again by those names, so a name changed in a helper must change in its accessor
 * too. Coordinates are those of a 1016 by 600 page. The filter buttons and the search box get a
 * full position here, while the statistics boxes and the icons get only their y and stay at x 0
 * until other code places them.
 */
#include "mainMenu/MainMenuBackgroundDisplay.h"

#include "library/display/BackgroundDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/DialogButton.h"
#include "library/display/InputText.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "library/panels/IconButton.h"
#include "mainMenu/MenuLook.h"
#include "mainMenu/PlateDisplay.h"

#include <cmath>

namespace {
constexpr qreal PAGE_WIDTH = 1016;
constexpr qreal PAGE_HEIGHT = 600;
constexpr qreal BAR_Y = 2;
// Keeps the bottom bar's controls as far below the top of their bar as BAR_Y keeps those of the
// top bar, so both bars share one inset.
constexpr qreal BOTTOM_Y = PAGE_HEIGHT - MenuLook::BAR_HEIGHT + BAR_Y;
// From the caret to the button's right edge: with the entries' padding it
// leaves the longest choice a clear gap before the caret.
constexpr qreal CARET_MARGIN = 8;

// The text grows rightwards from its x as its content changes, so width() is useful only after
// setText. It refuses mouse buttons so that a press on the words reaches the button that holds
// them.
TextField *barText(int size, bool bold, const QColor &colour)
{
    auto *text = new TextField;
    text->setFontStyle(size, bold);
    text->setColor(colour);
    text->setAutoSize(TextField::AutoSize::Left);
    text->setAcceptedMouseButtons(Qt::NoButton);
    return text;
}

// One line of text in the middle of a bar button's height.
void centreVertically(TextField *text)
{
    // Rounding down keeps the text on a whole unit: with 7 units to spare it stands 3 from the top
    // and 4 from the bottom. The font must be set before this, since the height depends on it.
    text->setY(std::floor((MenuLook::BUTTON_HEIGHT - text->height()) / 2));
}
} // namespace

// The order of creation is also the painting order, because Qt draws siblings of equal z in the
// order they were added: the theme background first, then the bars, then the controls. A control
// created before its bar would be covered by it.
MainMenuBackgroundDisplay::MainMenuBackgroundDisplay(QGraphicsItem *parent) : AdvancedClip(parent)
{
    background = addNamedChild(QStringLiteral("background"), AdvancedClip::create<BackgroundDisplay>());
    background->setActualSize(PAGE_WIDTH, PAGE_HEIGHT);
    background->setAcceptedMouseButtons(Qt::NoButton);
    const QList<QColor> bar{MenuLook::BAR};
    topBar = addNamedChild(QStringLiteral("topBar"),
                           AdvancedClip::create<PlateDisplay>(bar, 0, PAGE_WIDTH, MenuLook::BAR_HEIGHT));
    bottomBar = addNamedChild(QStringLiteral("bottomBar"),
                              AdvancedClip::create<PlateDisplay>(bar, 0, PAGE_WIDTH, MenuLook::BAR_HEIGHT));
    bottomBar->setY(PAGE_HEIGHT - MenuLook::BAR_HEIGHT);

    // The top row is chained from left to right with gaps of 6: filterMain at 2, filterSub at 2 +
    // 124 + 6 = 132, and the search box at 132 + 124 + 6 = 262. Only filterMain gets a text here.
    filterMain = addFilterButton(QStringLiteral("filterMain"), 2);
    filterText(filterMain)->setText(QStringLiteral("ALL"));
    filterSub = addFilterButton(QStringLiteral("filterSub"), 2 + FILTER_MAIN_WIDTH + 6);

    searchTextBackground = addNamedChild(
        QStringLiteral("searchTextBackground"),
        AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::STAT_BOX}, MenuLook::RADIUS, SEARCH_WIDTH,
                                           MenuLook::BUTTON_HEIGHT));
    // Added after its plate so that the typed text is drawn over it.
    searchText = addNamedChild(QStringLiteral("searchText"), new InputText(SEARCH_WIDTH));
    // The casts give both list elements one type, which the loop needs because the two classes
    // differ.
    for (QGraphicsItem *part : {static_cast<QGraphicsItem *>(searchTextBackground), static_cast<QGraphicsItem *>(searchText)})
        part->setPos(filterSub->x() + filterSub->width() + 6, BAR_Y);
    // The loop put the field at the plate's top; this moves it down to the middle of the plate,
    // whose height is that of a button.
    searchText->setY(BAR_Y + std::floor((MenuLook::BUTTON_HEIGHT - searchText->height()) / 2));

    allPlaysStat = addStatBox(QStringLiteral("allPlaysStat"), QStringLiteral("GAMES PLAYED"));
    allWonStat = addStatBox(QStringLiteral("allWonStat"), QStringLiteral("GAMES WON"));
    playsStat = addStatBox(QStringLiteral("playsStat"), QStringLiteral("PLAYS"));
    wonStat = addStatBox(QStringLiteral("wonStat"), QStringLiteral("WON"));
    statsButton = addIcon(QStringLiteral("statsButton"), QStringLiteral("AllStatsButton"), BAR_Y);
    synchButton = addIcon(QStringLiteral("synchButton"), QStringLiteral("SynchButton"), BAR_Y);

    changePlayerButton = addNamedChild(QStringLiteral("changePlayerButton"),
                                       AdvancedClip::create<DialogButton>(QStringLiteral("CHANGE PLAYER")));
    loginButton = addNamedChild(QStringLiteral("loginButton"), AdvancedClip::create<DialogButton>(QStringLiteral("LOG IN")));
    // Both buttons take the same place because the bar is meant to show one or the other. Neither
    // is hidden here, and loginButton lies on top as the later child.
    for (DialogButton *button : {changePlayerButton, loginButton}) {
        button->setHeight(MenuLook::BUTTON_HEIGHT);
        button->setPos(2, BOTTOM_Y);
    }
    settingsButton = addIcon(QStringLiteral("settingsButton"), QStringLiteral("SettingsButton"), BOTTOM_Y);
    creditsButton = addIcon(QStringLiteral("creditsButton"), QStringLiteral("CreditsButton"), BOTTOM_Y);
    facebookLogo = addIcon(QStringLiteral("facebookLogo"), QStringLiteral("FacebookLogo"), BOTTOM_Y);
    twitterLogo = addIcon(QStringLiteral("twitterLogo"), QStringLiteral("TwitterLogo"), BOTTOM_Y);
    googlePlusLogo = addIcon(QStringLiteral("googlePlusLogo"), QStringLiteral("GooglePlusLogo"), BOTTOM_Y);
    QuorbelLogo = addIcon(QStringLiteral("QuorbelLogo"), QStringLiteral("QuorbelLogo"), BOTTOM_Y);
    webLogo = addIcon(QStringLiteral("webLogo"), QStringLiteral("WebLogo"), BOTTOM_Y);
    windowsLogo = addIcon(QStringLiteral("windowsLogo"), QStringLiteral("WindowsLogo"), BOTTOM_Y);
    appleLogo = addIcon(QStringLiteral("appleLogo"), QStringLiteral("AppleLogo"), BOTTOM_Y);
    androidLogo = addIcon(QStringLiteral("androidLogo"), QStringLiteral("AndroidLogo"), BOTTOM_Y);
}

// The background and the caret must both exist before setFilterWidth is called at the end, because
// it looks them up by name and uses them without a null check.
ButtonClip *MainMenuBackgroundDisplay::addFilterButton(const QString &name, qreal x)
{
    auto *button = addNamedChild(name, AdvancedClip::create<ButtonClip>());
    button->setActualSize(FILTER_MAIN_WIDTH, MenuLook::BUTTON_HEIGHT);
    button->setPos(x, BAR_Y);
    // The colours follow the background's frames 1 to 4. The hover colour stands second and
    // fourth, so a hovered button looks the same whether it is open or closed.
    button->addNamedChild(QStringLiteral("background"),
                          AdvancedClip::create<PlateDisplay>(
                              QList<QColor>{MenuLook::FILTER, MenuLook::FILTER_HOVER, MenuLook::FILTER_OPEN,
                                            MenuLook::FILTER_HOVER},
                              MenuLook::RADIUS, FILTER_MAIN_WIDTH, MenuLook::BUTTON_HEIGHT));
    TextField *text = button->addNamedChild(QStringLiteral("textField"), barText(MenuLook::TEXT_SIZE, true, MenuLook::TEXT));
    text->setX(10);
    centreVertically(text);
    // Only the caret's y is set here, since its x depends on the button's width and comes from
    // setFilterWidth.
    auto *caret = button->addNamedChild(QStringLiteral("caret"), AdvancedClip::create<SvgClip>(QStringLiteral("icons/FilterCaretIcon")));
    caret->setAcceptedMouseButtons(Qt::NoButton);
    caret->setY(std::floor((MenuLook::BUTTON_HEIGHT - caret->height()) / 2));
    setFilterWidth(button, FILTER_MAIN_WIDTH);
    return button;
}

// The box gets a caption with a value to its right. The value starts empty, and statText gives
// access to it for filling in.
AdvancedClip *MainMenuBackgroundDisplay::addStatBox(const QString &name, const QString &label)
{
    auto *box = addNamedChild(name, AdvancedClip::create<AdvancedClip>());
    box->setY(BAR_Y);
    // The width of 60 is only a start and is not fitted to the caption or the value; boxBackground
    // gives the plate to code that resizes it.
    box->addNamedChild(QStringLiteral("background"),
                       AdvancedClip::create<PlateDisplay>(QList<QColor>{MenuLook::STAT_BOX}, MenuLook::RADIUS, 60,
                                                          MenuLook::BUTTON_HEIGHT));
    TextField *caption = box->addNamedChild(QStringLiteral("label"), barText(MenuLook::SMALL_SIZE, true, MenuLook::TEXT_LABEL));
    // The caption's text has to be set before the value is placed, since the value's x is taken
    // from the caption's measured width.
    caption->setText(label);
    caption->setX(6);
    centreVertically(caption);
    TextField *value = box->addNamedChild(QStringLiteral("statText"), barText(MenuLook::TEXT_SIZE, true, MenuLook::TEXT));
    value->setX(caption->x() + caption->width() + 2);
    centreVertically(value);
    return box;
}

// The name is the key of the child, while the asset picks the picture, so two icons could share an
// asset but not a name.
IconButton *MainMenuBackgroundDisplay::addIcon(const QString &name, const QString &asset, qreal y)
{
    IconButton *button = addNamedChild(name, AdvancedClip::create<IconButton>(asset));
    button->setY(y);
    return button;
}

// The result is null if the child under that name is not a TextField, so pass only boxes made by
// addStatBox.
TextField *MainMenuBackgroundDisplay::statText(AdvancedClip *box)
{
    return qobject_cast<TextField *>(box->child(QStringLiteral("statText")));
}

PlateDisplay *MainMenuBackgroundDisplay::boxBackground(AdvancedClip *box)
{
    return box->childAs<PlateDisplay>(QStringLiteral("background"));
}

TextField *MainMenuBackgroundDisplay::filterText(ButtonClip *filter)
{
    return qobject_cast<TextField *>(filter->child(QStringLiteral("textField")));
}

PlateDisplay *MainMenuBackgroundDisplay::filterBackground(ButtonClip *filter)
{
    return filter->childAs<PlateDisplay>(QStringLiteral("background"));
}

// The caret is placed from the right edge: at width 124 a caret 10 wide stands at 124 - 10 - 8 =
// 106. Nothing builds on the previous width, so repeated calls do not add up. The text stays where
// it is and is not shortened.
void MainMenuBackgroundDisplay::setFilterWidth(ButtonClip *filter, qreal width)
{
    filter->setWidth(width);
    filterBackground(filter)->setWidth(width);
    auto *caret = filter->childAs<AdvancedClip>(QStringLiteral("caret"));
    caret->setX(width - caret->width() - CARET_MARGIN);
}
