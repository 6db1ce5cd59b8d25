#pragma once

#include "library/panels/Panel.h"

#include <array>

class CheckBox;
class FormRequest;
class OkPopUpPanel;
class SliderKnob;
class TextField;
class Timer;

// The options that govern play: animations, automatic completion, sounds,
// the numbers on empty pile slots and the card movement speed. OK keeps them
// in the player's options, Cancel leaves them; a named player can also store
// them on the web service. It leads to the mail settings and to the
// background chooser. Its owners load it with updateSettings before showing it.
class GameSettingsPanel : public Panel
{
    Q_OBJECT

public:
    static inline const QString SCRIPT = QStringLiteral("changeGameSettings.php");
    static inline const QString SYNCED = QStringLiteral("Your settings have been updated on the server");
    static constexpr int DRAG_INTERVAL = 10;

    explicit GameSettingsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent = nullptr);

    OkPopUpPanel *errorPopUp = nullptr;

    // Loads the check boxes, the speed and the buttons of a named player from the current player.
    void updateSettings();
    // The speed the slider shows, not yet kept.
    int cardMoveSpeed() const { return m_cardMoveSpeed; }

    // The speed at a knob position of the box, and the knob position of a speed.
    static int speedAt(qreal knobX, qreal knobWidth);
    static qreal knobXOf(int speed, qreal knobWidth);

    CheckBox *checkBox(int index) const { return m_checkBoxes[size_t(index)]; }
    SliderKnob *slider() const { return m_slider; }

signals:
    void showUserSettings();
    void showChangeBackgroundPanel();

private:
    struct Option
    {
        const char *checkBox;
        const char *label;
        bool PlayerOptions::*field;
        bool clickSound;
    };
    static const std::array<Option, 4> OPTIONS;

    // The value and its label; setSpeed also puts the knob in its place.
    void showSpeed(int speed);
    void setSpeed(int speed);
    void onKnobGrabbed(QPointF scenePos);
    void onDragTick();
    void onKnobReleased();
    void onOkButtonPressed();
    void onSyncButtonPressed();
    void showMessage(const QString &title, const QString &text);

    std::array<CheckBox *, 4> m_checkBoxes{};
    SliderKnob *m_slider;
    TextField *m_speedText;
    AdvancedClip *m_userSettingsButton;
    AdvancedClip *m_syncButton;
    FormRequest *m_request;
    Timer *m_dragTimer;
    int m_cardMoveSpeed = 10;
    // The pointer's x less the knob's, in the box, at the press; and the pointer's x now.
    qreal m_grabOffset = 0;
    qreal m_pointerX = 0;
};
