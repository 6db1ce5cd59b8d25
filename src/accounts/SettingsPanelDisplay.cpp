/*
 * Lays out the settings panel from top to bottom: check boxes, the speed slider, a row of buttons
 * with the loader, and the closing button bar. `cursor` gives the height reached so far and `skip`
 * moves it on, so each block must skip its own height before the next is placed.
 */
#include "accounts/SettingsPanelDisplay.h"

#include "accounts/SliderKnob.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"
#include "library/display/WaitingLoaderDisplay.h"

#include <cmath>

SettingsPanelDisplay::SettingsPanelDisplay(QGraphicsItem *parent)
    : FormDisplay(BOX_WIDTH, QStringLiteral("SETTINGS"), parent)
{
    for (const char *name : {"animationsCheckbox", "autoCompleteCheckbox", "soundsCheckbox",
                             "showPlaceholderNumbersCheckbox"})
        addCheckboxRow(QLatin1String(name), QString());
    skip(4);

    auto *speed = box()->addNamedChild(QStringLiteral("cardMovementSpeedText"),
                                       new Label(QString(), DialogLook::BODY_SIZE, true, DialogLook::BODY));
    // Moved left by the text's gutter, so that the letters and not the label's edge line up with
    // the track.
    speed->setPos(TRACK_LEFT - TextField::GUTTER, cursor());
    skip(speed->height() + 8);

    // Added before the knob, so that the knob is drawn on top of it.
    auto *track = box()->addNamedChild(QStringLiteral("sliderTrack"),
                                       AdvancedClip::create<FilledBox>(QColor(255, 255, 255, 90), 2));
    auto *knob = box()->addNamedChild(QStringLiteral("slider"), AdvancedClip::create<SliderKnob>(QStringLiteral("SliderKnob")));
    track->setActualSize(TRACK_WIDTH, 4);
    // Centres the 4 high track on the knob, at a whole offset: for a knob 21 high, 17 / 2 = 8.5
    // becomes 8.
    track->setPos(TRACK_LEFT, cursor() + std::floor((knob->height() - 4) / 2));
    knob->setPos(TRACK_LEFT, cursor());
    skip(knob->height() + 14);

    const qreal middle = cursor() + DialogLook::BUTTON_HEIGHT / 2;
    QList<DialogButton *> buttons{addButton(box(), QStringLiteral("userSettingsButton"), QStringLiteral("Mail settings")),
                                  addButton(box(), QStringLiteral("changeBackgroundButton"), QStringLiteral("Background")),
                                  addButton(box(), QStringLiteral("syncButton"), QStringLiteral("Save online"))};
    // Starts one gap short because the loop adds a gap before every button, the first included.
    // Widths of 100, 90 and 80 give the margin + 290, the right edge of the row.
    qreal right = DialogLook::MARGIN - 10;
    for (DialogButton *button : buttons)
        right += 10 + button->width();
    placeButtons(buttons, right, middle);
    addLoader(box(), right + 10, middle);
    skip(DialogLook::BUTTON_HEIGHT + 6);

    addButtonBar({{QStringLiteral("okButton"), QStringLiteral("OK")},
                  {QStringLiteral("cancelButton"), QStringLiteral("Cancel")}},
                 false);
}
