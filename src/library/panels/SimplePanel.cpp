/*
 * Gives screens their shared behaviour: access to the current player and the options, button
 * wiring, closing, and the arithmetic and layout of statistics. Player lookups go through the
 * shared object and fall back to defaults when there is none. Clicks pass through wireButton,
 * which asks at the moment of the click whether the panel takes presses, and closing hides the
 * panel before it tells the owner.
 */
#include "library/panels/SimplePanel.h"

#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/TextField.h"
#include "library/utils/SoundPlayer.h"

#include <cmath>
#include <limits>

SimplePanel::SimplePanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : AdvancedClip(parent), sharedObject(std::move(sharedObject))
{
}

void SimplePanel::setShown(bool shown)
{
    setVisible(shown);
}

const PlayerRecords &SimplePanel::players() const
{
    // A static empty list, because the method returns a reference that must outlive the call.
    static const PlayerRecords none;
    return sharedObject ? sharedObject->players() : none;
}

std::shared_ptr<PlayerRecord> SimplePanel::currentPlayer() const
{
    return sharedObject ? sharedObject->currentPlayer() : nullptr;
}

void SimplePanel::setCurrentPlayer(std::shared_ptr<PlayerRecord> player)
{
    // Without a shared object the new player is dropped, and currentPlayer goes on returning null.
    if (sharedObject)
        sharedObject->setCurrentPlayer(std::move(player));
}

bool SimplePanel::showAnimations() const
{
    std::shared_ptr<PlayerRecord> player = currentPlayer();
    return !player || player->options->showAnimations;
}

GameData *SimplePanel::sharedObjectGameData() const
{
    std::shared_ptr<PlayerRecord> player = currentPlayer();
    // The pointer leads into the player's record and does not keep it alive: use it while
    // something else still holds that player, and fetch it again after a change of player.
    return player ? &player->gameData : nullptr;
}

void SimplePanel::playButtonSound()
{
    std::shared_ptr<PlayerRecord> player = currentPlayer();
    // The click also sounds when there is no current player.
    if (!player || player->options->playSounds)
        SoundPlayer::instance().play(BUTTON_CLICK_SOUND);
}

void SimplePanel::onButtonMouseOver(AdvancedClip *button)
{
    button->gotoAndStop(2);
}

void SimplePanel::onButtonMouseOut(AdvancedClip *button)
{
    button->gotoAndStop(1);
}

void SimplePanel::onCheckboxMouseOver(CheckBox *checkBox)
{
    // Frames 1 and 2 are the unselected and selected looks at rest, 3 and 4 the same two under the
    // pointer. The frame is chosen from the selection at the moment of the hover.
    checkBox->checkbox()->gotoAndStop(checkBox->selected ? 4 : 3);
}

void SimplePanel::onCheckboxMouseOut(CheckBox *checkBox)
{
    checkBox->checkbox()->gotoAndStop(checkBox->selected ? 2 : 1);
}

void SimplePanel::onCloseButtonPressed()
{
    // A second press during the fade-out must not pop the owner's window stack twice.
    if (!isShowing())
        return;
    playButtonSound();
    // Hiding comes before the signal, so whoever handles it finds isShowing already false, even
    // while a dialog is still fading out.
    setShown(false);
    emit panelClosed();
}

void SimplePanel::wireButton(ButtonClip *button, std::function<void()> onClick)
{
    // A null button is passed over, so a lookup that found none can be handed in directly.
    if (!button)
        return;
    connect(button, &ButtonClip::mouseOver, this, [this, button] { onButtonMouseOver(button); });
    connect(button, &ButtonClip::mouseOut, this, [this, button] { onButtonMouseOut(button); });
    // The test runs at each click, not at wiring, so a button wired while the panel is hidden
    // works once it shows. An empty handler is allowed and leaves just the hover frames. With the
    // panel as context, the connection ends when the panel is destroyed.
    connect(button, &ButtonClip::clicked, this, [this, onClick = std::move(onClick)] {
        if (takesPresses() && onClick)
            onClick();
    });
}

void SimplePanel::wireCloseButton(ButtonClip *button)
{
    wireButton(button, [this] { onCloseButtonPressed(); });
}

void SimplePanel::wireCheckbox(CheckBox *checkBox)
{
    if (!checkBox)
        return;
    // Only the hover is wired here; what a click does to the selection is left to other code.
    connect(checkBox, &ButtonClip::mouseOver, this, [this, checkBox] { onCheckboxMouseOver(checkBox); });
    connect(checkBox, &ButtonClip::mouseOut, this, [this, checkBox] { onCheckboxMouseOut(checkBox); });
}

void SimplePanel::openLink(OutsideLinks::Link link)
{
    playButtonSound();
    OutsideLinks::open(link);
}

double SimplePanel::getNumberToTwoDecimalPlaces(double number)
{
    return std::floor(number + 0.5);
}

double SimplePanel::getAverage(const PlayRecords &first, const PlayRecords &second, const QString &key)
{
    // Each record weighs the same, whichever list it is in: 10 in the first and 20 and 30 in the
    // second give 60 / 3 = 20, not the 17.5 of averaging the two lists' means.
    const qsizetype count = first.size() + second.size();
    if (count == 0)
        return 0;
    double sum = 0;
    for (const PlayRecords *records : {&first, &second}) {
        for (const std::shared_ptr<PlayRecord> &record : *records)
            sum += record->value(key);
    }
    return getNumberToTwoDecimalPlaces(sum / static_cast<double>(count));
}

double SimplePanel::getMin(const PlayRecords &records, const QString &key)
{
    // Callers that display the result need to deal with an empty list themselves, as the starting
    // value comes back unchanged.
    double least = std::numeric_limits<double>::max();
    for (const std::shared_ptr<PlayRecord> &record : records)
        least = std::min(least, record->value(key));
    return least;
}

double SimplePanel::getMax(const PlayRecords &records, const QString &key)
{
    double greatest = 0;
    for (const std::shared_ptr<PlayRecord> &record : records)
        greatest = std::max(greatest, record->value(key));
    return greatest;
}

QString SimplePanel::formatTime(qint64 seconds)
{
    auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    // There is no hours part: 3725 seconds give 62 and 5, shown as "62:05".
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

void SimplePanel::fillOddsAndWinRate(AdvancedClip *stats, int odds, qsizetype wins, qsizetype plays)
{
    auto *oddsBar = stats->childAs<AdvancedClip>(QStringLiteral("oddsPercentageBar"));
    auto *oddsText = stats->childAs<TextField>(QStringLiteral("oddsPercentageText"));
    oddsText->setText(QString::number(odds) + QLatin1Char('%'));
    // One unit a percent, so odds of 45 make a bar 45 wide; the value is not clamped here. Width
    // and text are both set before the text is placed, because the placing measures them.
    oddsBar->setWidth(odds);
    placePercentageText(oddsBar, oddsText);

    // The test keeps zero plays from dividing by zero, and the floating-point operands keep the
    // fraction until rounding: 2 wins in 3 plays are 66.67, shown as 67.
    const double won = plays > 0 ? getNumberToTwoDecimalPlaces(100.0 * double(wins) / double(plays)) : 0;
    auto *wonBar = stats->childAs<AdvancedClip>(QStringLiteral("wonPercentageBar"));
    auto *wonText = stats->childAs<TextField>(QStringLiteral("wonPercentageText"));
    wonText->setText(plays > 0 ? QString::number(won) + QLatin1Char('%') : QStringLiteral("-"));
    wonText->setVisible(plays > 0);
    wonBar->setWidth(won);
    placePercentageText(wonBar, wonText);

    stats->childAs<TextField>(QStringLiteral("playsText"))->setText(QString::number(plays));
}

void SimplePanel::placePercentageText(const AdvancedClip *bar, TextField *text)
{
    const qreal end = bar->x() + bar->width();
    // With the bar at x 0 and a text 30 wide, a bar of 90 makes 120, over 100, so the text starts
    // at 90 - 30 - 3 = 57, inside the bar. A bar of 50 makes 80 and the text starts at 50. A sum
    // of exactly 100 still goes after the bar. The bar's own x shifts the result but has no part
    // in the test.
    if (bar->width() + text->width() > FULL_BAR) {
        text->setX(end - text->width() - 3);
        text->setAlignment(Qt::AlignRight);
    } else {
        text->setX(end);
        text->setAlignment(Qt::AlignLeft);
    }
}
