#pragma once

#include "library/core/OutsideLinks.h"
#include "library/display/AdvancedClip.h"
#include "library/records/PlayerRecord.h"
#include "library/records/SharedObject.h"

#include <functional>
#include <memory>

class ButtonClip;
class CheckBox;
class TextField;

// The root of every screen: the store handle with the current player and
// their options, the hover frames of buttons and check boxes, the click
// sound, closing with "panelClosed", the outside links and the numbers of
// every statistics view.
class SimplePanel : public AdvancedClip
{
    Q_OBJECT

public:
    static inline const QString PANEL_CLOSED = QStringLiteral("panelClosed");
    static inline const QString BUTTON_CLICK_SOUND = QStringLiteral("ButtonClickSound");
    // 100 % of a percentage bar, one unit a percent.
    static constexpr qreal FULL_BAR = 100;

    explicit SimplePanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

    // The one way owners show and hide a screen; dialogs fade. Read the real
    // visibility with isVisible().
    virtual void setShown(bool shown);
    // Shown, or on the way to it.
    virtual bool isShowing() const { return isVisible(); }

signals:
    void panelClosed();

protected:
    std::shared_ptr<SharedObject> sharedObject;

    const PlayerRecords &players() const;
    std::shared_ptr<PlayerRecord> currentPlayer() const;
    virtual void setCurrentPlayer(std::shared_ptr<PlayerRecord> player);
    // True when no player is current.
    bool showAnimations() const;
    // The current player's records per game; none without a current player.
    GameData *sharedObjectGameData() const;

    // Unless the current player turned sounds off.
    void playButtonSound();

    void onButtonMouseOver(AdvancedClip *button);
    void onButtonMouseOut(AdvancedClip *button);
    void onCheckboxMouseOver(CheckBox *checkBox);
    void onCheckboxMouseOut(CheckBox *checkBox);
    // Click sound, hide, then "panelClosed"; nothing while the panel is already on its way out.
    void onCloseButtonPressed();

    // Whether the panel's buttons act on a click: while it shows.
    virtual bool takesPresses() const { return isShowing(); }
    // Hover frames and a click handler; clicks while the panel takes no presses are dropped.
    void wireButton(ButtonClip *button, std::function<void()> onClick);
    void wireCloseButton(ButtonClip *button);
    // A button that plays the click sound and sends one of the panel's events.
    template<typename T>
    void wireEventButton(ButtonClip *button, void (T::*event)())
    {
        wireButton(button, [this, event] {
            playButtonSound();
            emit(static_cast<T *>(this)->*event)();
        });
    }
    void wireCheckbox(CheckBox *checkBox);

    void onQuorbelLogoPressed() { openLink(OutsideLinks::MakersSite); }
    void onFacebookLogoPressed() { openLink(OutsideLinks::FacebookPage); }
    void onTwitterLogoPressed() { openLink(OutsideLinks::TwitterProfile); }
    void onGooglePlusLogoPressed() { openLink(OutsideLinks::GooglePlusSearch); }
    void onWebLogoPressed() { openLink(OutsideLinks::WebEdition); }
    void onAndroidLogoPressed() { openLink(OutsideLinks::AndroidInstaller); }
    void onWindowsAppleLogoPressed() { openLink(OutsideLinks::DesktopInstaller); }
    void onEnquiriesEmailTextClick() { openLink(OutsideLinks::EnquiriesMail); }

    // To the nearest whole number, halves upward (2.5 → 3, −2.5 → −2).
    static double getNumberToTwoDecimalPlaces(double number);
    // The mean of the key's field over both lists, rounded as above; 0 for two empty lists.
    static double getAverage(const PlayRecords &first, const PlayRecords &second, const QString &key);
    // The least value, from the largest finite number down; an empty list gives that number.
    static double getMin(const PlayRecords &records, const QString &key);
    // The greatest value, from 0 up, so never below 0.
    static double getMax(const PlayRecords &records, const QString &key);
    // Minutes (at least two digits, not capped) and two-digit seconds: 65 → "01:05".
    static QString formatTime(qint64 seconds);

    // Fills a box of a game's odds and the player's record of it: the bars and
    // texts oddsPercentage and wonPercentage and playsText. The won text is
    // "-" and hidden without plays, "0%" without wins.
    static void fillOddsAndWinRate(AdvancedClip *stats, int odds, qsizetype wins, qsizetype plays);
    // After the bar's end, or inside it ending 3 units short when both would pass the whole track.
    static void placePercentageText(const AdvancedClip *bar, TextField *text);

private:
    void openLink(OutsideLinks::Link link);
};
