/*
 * Builds a scrolling grid of theme thumbnails once the panel is on stage and keeps one of them
 * selected, marked by its glow. Each showing selects the player's stored theme and remembers it as
 * the one to go back to. A click moves the selection and then emits changeBackground, so a
 * listener that reads selectedBackground() finds the new theme. Nothing here writes to the
 * player's options.
 */
#include "accounts/ChangeBackgroundPanel.h"

#include "accounts/BackgroundThumbnail.h"
#include "accounts/ChangeBackgroundPanelDisplay.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"

ChangeBackgroundPanel::ChangeBackgroundPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : ScrollablePanel(std::move(sharedObject), parent)
{
}

AdvancedClip *ChangeBackgroundPanel::createPanel()
{
    return AdvancedClip::create<ChangeBackgroundPanelDisplay>();
}

void ChangeBackgroundPanel::onAddedToStage()
{
    ScrollablePanel::onAddedToStage();
    AdvancedClip *box = panelMiddle();
    box->childAs<TextField>(QStringLiteral("headerText"))->setText(QStringLiteral("CHANGE BACKGROUND"));

    // One thumbnail per theme of the box's own background, left to right, wrapping at the view's width.
    const auto *themes = box->childAs<AdvancedClip>(QStringLiteral("background"));
    AdvancedClip *content = scrollerContent();
    qreal x = GAP;
    qreal y = GAP;
    // Frames count from 1 but the label list from 0, hence frame - 1 below. With GAP 22 and WIDTH
    // 253, a row's thumbnails start at x = 22, 297 and 572, and the third stays in the row only if
    // the view is at least 825 wide.
    for (int frame = 1; frame <= themes->totalFrames(); ++frame) {
        if (x + BackgroundThumbnail::WIDTH > VIEW_WIDTH) {
            x = GAP;
            y += BackgroundThumbnail::HEIGHT + GAP;
        }
        const QString theme = themes->frameLabels().value(frame - 1);
        auto *thumbnail = content->addNamedChild(theme, AdvancedClip::create<BackgroundThumbnail>(theme));
        thumbnail->setPos(x, y);
        connect(thumbnail, &ButtonClip::clicked, this, [this, thumbnail] {
            if (!isShowing())
                return;
            select(thumbnail);
            emit changeBackground();
        });
        m_backgrounds.insert(theme, thumbnail);
        x += BackgroundThumbnail::WIDTH + GAP;
    }
    // Down to the top of the next free row, so that a full last row keeps a margin below it.
    content->setActualSize(VIEW_WIDTH, y + BackgroundThumbnail::HEIGHT + GAP);

    AdvancedClip *bar = bottomBar();
    wireCloseButton(bar->childAs<ButtonClip>(QStringLiteral("okButton")));
    wireButton(bar->childAs<ButtonClip>(QStringLiteral("cancelButton")), [this] { onCancelButtonPressed(); });
}

// Before the thumbnails exist there is nothing to select, so an early call stops after the base
// class. The map gives null for an unknown theme, which leads to the default one.
void ChangeBackgroundPanel::setShown(bool shown)
{
    ScrollablePanel::setShown(shown);
    if (!shown || m_backgrounds.isEmpty())
        return;
    const std::shared_ptr<PlayerRecord> player = currentPlayer();
    BackgroundThumbnail *stored = player ? m_backgrounds.value(player->options->background) : nullptr;
    select(stored ? stored : m_backgrounds.value(PlayerOptions().background));
    m_openingBackground = m_selectedBackground;
}

// The old glow goes off before the new one comes on, so selecting the same thumbnail again leaves
// it glowing. Null clears the selection.
void ChangeBackgroundPanel::select(BackgroundThumbnail *thumbnail)
{
    if (m_selectedBackground)
        m_selectedBackground->setGlowing(false);
    m_selectedBackground = thumbnail;
    if (m_selectedBackground)
        m_selectedBackground->setGlowing(true);
}

void ChangeBackgroundPanel::onCancelButtonPressed()
{
    // The selection must be back on the opening theme before the signal, since listeners read it
    // from there.
    select(m_openingBackground);
    emit changeBackground();
    onCloseButtonPressed();
}
