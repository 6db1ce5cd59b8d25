/*
 * Edits the current player's game options in check boxes and a slider. updateSettings copies the
 * options into the controls, and the OK button copies them back, so changes stay in the panel
 * until then. The slider works through a timer: pointer moves only record a position, and each
 * tick moves the knob and derives the speed from it. The sync button sends the options to the web
 * service without storing anything in the player's record.
 */
#include "accounts/GameSettingsPanel.h"

#include "accounts/FormRequest.h"
#include "accounts/SettingsPanelDisplay.h"
#include "accounts/SliderKnob.h"
#include "library/display/ButtonClip.h"
#include "library/display/CheckBox.h"
#include "library/display/CheckBoxDisplay.h"
#include "library/display/TextField.h"
#include "library/panels/OkPopUpPanel.h"
#include "library/utils/Timer.h"

#include <cmath>

// Each row ties a check box to its label, its option field and whether a click makes a sound.
// m_checkBoxes has the same order, and onSyncButtonPressed picks boxes by index, so moving a row
// means changing the indices there too.
const std::array<GameSettingsPanel::Option, 4> GameSettingsPanel::OPTIONS{{
    {"animationsCheckbox", "SHOW ANIMATIONS", &PlayerOptions::showAnimations, true},
    {"autoCompleteCheckbox", "AUTO COMPLETE", &PlayerOptions::autoComplete, true},
    {"soundsCheckbox", "PLAY SOUNDS", &PlayerOptions::playSounds, true},
    {"showPlaceholderNumbersCheckbox", "SHOW PLACEHOLDER NUMBERS", &PlayerOptions::showPlaceholderNumbers, false},
}};

namespace {
// The number of steps between the slowest and the fastest speed, one less than the number of
// speeds.
constexpr int SPEEDS = PlayerOptions::FASTEST_CARD_MOVE_SPEED - PlayerOptions::SLOWEST_CARD_MOVE_SPEED;
} // namespace

GameSettingsPanel::GameSettingsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent), m_dragTimer(new Timer(DRAG_INTERVAL, 0, this))
{
    setPanel(AdvancedClip::create<SettingsPanelDisplay>());
    AdvancedClip *box = panelMiddle();
    for (size_t i = 0; i < OPTIONS.size(); ++i) {
        CheckBox *checkBox = box->childAs<CheckBox>(QLatin1String(OPTIONS[i].checkBox));
        checkBox->optionText()->setText(QLatin1String(OPTIONS[i].label));
        m_checkBoxes[i] = checkBox;
        wireCheckbox(checkBox);
        connect(checkBox, &ButtonClip::clicked, this, [this, checkBox, sound = OPTIONS[i].clickSound] {
            if (!isShowing())
                return;
            if (sound)
                playButtonSound();
            // Only the box changes here; the player's option follows on OK. Selected boxes use the
            // even frames: 4 or 3 after a click, 2 or 1 when updateSettings loads them.
            checkBox->selected = !checkBox->selected;
            checkBox->checkbox()->gotoAndStop(checkBox->selected ? 4 : 3);
        });
    }
    m_speedText = box->childAs<TextField>(QStringLiteral("cardMovementSpeedText"));
    m_slider = box->childAs<SliderKnob>(QStringLiteral("slider"));
    connect(m_slider, &ButtonClip::mouseOver, this, [this] { onButtonMouseOver(m_slider); });
    connect(m_slider, &ButtonClip::mouseOut, this, [this] { onButtonMouseOut(m_slider); });
    connect(m_slider, &SliderKnob::grabbed, this, &GameSettingsPanel::onKnobGrabbed);
    // Kept in the box's coordinates, the same ones the knob's x uses, so the two can be subtracted
    // directly.
    connect(m_slider, &SliderKnob::dragged, this,
            [this](QPointF scenePos) { m_pointerX = panelMiddle()->mapFromScene(scenePos).x(); });
    connect(m_slider, &SliderKnob::released, this, &GameSettingsPanel::onKnobReleased);
    connect(m_dragTimer, &Timer::timer, this, &GameSettingsPanel::onDragTick);

    const auto button = [box](const char *name) { return box->childAs<ButtonClip>(QLatin1String(name)); };
    m_userSettingsButton = button("userSettingsButton");
    m_syncButton = button("syncButton");
    wireButton(button("okButton"), [this] { onOkButtonPressed(); });
    wireCloseButton(button("cancelButton"));
    wireEventButton(button("userSettingsButton"), &GameSettingsPanel::showUserSettings);
    wireEventButton(button("changeBackgroundButton"), &GameSettingsPanel::showChangeBackgroundPanel);
    wireButton(button("syncButton"), [this] { onSyncButtonPressed(); });
    m_request = new FormRequest(box->childAs<AdvancedClip>(QStringLiteral("waitingForServerLoader")), this);
    connect(m_request, &FormRequest::answered, this, [this] { showMessage(FormRequest::SUCCESS_TITLE, SYNCED); });
    connect(m_request, &FormRequest::failed, this,
            [this] { showMessage(FormRequest::ERROR_TITLE, FormRequest::CANNOT_CONNECT); });
    // Brings the text and the knob in line with the initial speed, as updateSettings changes
    // nothing while there is no player.
    setSpeed(m_cardMoveSpeed);
}

// Maps the knob's left edge to a speed. The knob can travel the track's width less its own, so
// that range, not the whole track, spans the speeds. If speeds ran from 1 to 10 and the travel
// were 200, a knob 100 from the left would give floor(1 + 9 * 0.5) = 5.
int GameSettingsPanel::speedAt(qreal knobX, qreal knobWidth)
{
    const qreal fraction = (knobX - SettingsPanelDisplay::TRACK_LEFT) / (SettingsPanelDisplay::TRACK_WIDTH - knobWidth);
    return int(std::floor(PlayerOptions::SLOWEST_CARD_MOVE_SPEED + SPEEDS * fraction));
}

// The reverse of speedAt: in the same example speed 5 lies 200 * 4 / 9, about 88.9, from the
// track's left. The product with the real-valued travel comes before the division, so no integer
// division cuts the result.
qreal GameSettingsPanel::knobXOf(int speed, qreal knobWidth)
{
    return SettingsPanelDisplay::TRACK_LEFT
           + (SettingsPanelDisplay::TRACK_WIDTH - knobWidth) * (speed - PlayerOptions::SLOWEST_CARD_MOVE_SPEED) / SPEEDS;
}

// Loads the stored options and so drops any edits not confirmed with OK. Guests do not see the
// user settings and sync buttons.
void GameSettingsPanel::updateSettings()
{
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (!player)
        return;
    for (size_t i = 0; i < OPTIONS.size(); ++i) {
        m_checkBoxes[i]->selected = (*player->options).*OPTIONS[i].field;
        m_checkBoxes[i]->checkbox()->gotoAndStop(m_checkBoxes[i]->selected ? 2 : 1);
    }
    m_userSettingsButton->setVisible(!player->isGuest());
    m_syncButton->setVisible(!player->isGuest());
    setSpeed(player->options->cardMoveSpeed);
}

// Changes the number and its text but leaves the knob alone, which lets a drag move smoothly
// between the places of two speeds; setSpeed also moves the knob.
void GameSettingsPanel::showSpeed(int speed)
{
    m_cardMoveSpeed = speed;
    m_speedText->setText(QStringLiteral("CARD MOVEMENT SPEED (%1)").arg(speed));
}

void GameSettingsPanel::setSpeed(int speed)
{
    showSpeed(speed);
    m_slider->setX(knobXOf(speed, m_slider->width()));
}

void GameSettingsPanel::onKnobGrabbed(QPointF scenePos)
{
    if (!isShowing())
        return;
    m_pointerX = panelMiddle()->mapFromScene(scenePos).x();
    // Remembers where on the knob the pointer took hold, so it does not jump. Grabbed at 130 with
    // the knob at 120, the offset is 10, and a pointer at 150 puts the knob at 140.
    m_grabOffset = m_pointerX - m_slider->x();
    m_dragTimer->start();
}

void GameSettingsPanel::onDragTick()
{
    const qreal knobWidth = m_slider->width();
    // Keeps the whole knob on the track however far the pointer goes. std::clamp needs its lower
    // bound not above the upper one, so the knob must not be wider than the track.
    const qreal x = std::clamp(m_pointerX - m_grabOffset, SettingsPanelDisplay::TRACK_LEFT,
                               SettingsPanelDisplay::TRACK_LEFT + SettingsPanelDisplay::TRACK_WIDTH - knobWidth);
    m_slider->setX(x);
    showSpeed(speedAt(x, knobWidth));
}

void GameSettingsPanel::onKnobReleased()
{
    // A grab made while the panel was not showing never started the timer, so its release must not
    // move anything.
    if (!m_dragTimer->running())
        return;
    m_dragTimer->stop();
    // The knob snaps to the place of the speed it shows.
    setSpeed(m_cardMoveSpeed);
}

// Writes all controls to the player's options before announcing the change, so listeners see the
// complete set. Without a player it just closes.
void GameSettingsPanel::onOkButtonPressed()
{
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (player) {
        for (size_t i = 0; i < OPTIONS.size(); ++i)
            (*player->options).*OPTIONS[i].field = m_checkBoxes[i]->selected;
        player->options->cardMoveSpeed = m_cardMoveSpeed;
        if (sharedObject)
            sharedObject->changed();
    }
    onCloseButtonPressed();
}

void GameSettingsPanel::onSyncButtonPressed()
{
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    if (!player || m_request->isRunning())
        return;
    // The indices are rows of OPTIONS: 0 animations, 1 auto complete, 2 sounds, 3 placeholder
    // numbers. A speed dragged but not yet confirmed with OK is not sent.
    playButtonSound();
    // The boxes as they show now; the speed and theme as kept.
    const auto flag = [this](int index) { return WebService::optionFlag(m_checkBoxes[size_t(index)]->selected); };
    m_request->send(SCRIPT, {{QStringLiteral("username"), player->name},
                             {QStringLiteral("showAnimations"), flag(0)},
                             {QStringLiteral("enableAutoComplete"), flag(1)},
                             {QStringLiteral("playSounds"), flag(2)},
                             {QStringLiteral("showPlaceholderNumbers"), flag(3)},
                             {QStringLiteral("cardMoveSpeed"), QString::number(player->options->cardMoveSpeed)},
                             {QStringLiteral("background"), player->options->background}});
}

// The pop-up is set from outside; until then messages are dropped.
void GameSettingsPanel::showMessage(const QString &title, const QString &text)
{
    if (errorPopUp)
        errorPopUp->showMessage(title, text);
}
