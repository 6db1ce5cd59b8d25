/*
 * Runs a layer's opening and closing: each emits its start and middle signals at once, then either
 * plays the bound effect or goes straight to the finish handler, which emits the end signal. A
 * bound effect reports back through effectFinished, so both routes end in the same handler. While
 * an effect runs, the layer and its siblings are drawn from pictures.
 */
#include "library/display/StagePanel.h"

#include "library/effects/Effect.h"
#include "library/effects/LayerPicture.h"

#include <QGraphicsScene>

StagePanel::StagePanel(QGraphicsItem *parent) : SkinnableAdvancedClip(parent)
{
}

// The slot is a reference to the member, so one body serves both effects. The old effect is
// disconnected and loses its target before the new one is bound; null just empties the slot.
void StagePanel::bind(Effect *&slot, Effect *effect, void (StagePanel::*handler)())
{
    if (effect == slot)
        return;
    if (slot) {
        disconnect(slot, &Effect::effectFinished, this, nullptr);
        slot->setTarget(nullptr);
    }
    slot = effect;
    if (effect) {
        effect->setTarget(this);
        connect(effect, &Effect::effectFinished, this, handler);
    }
}

void StagePanel::setOpenEffect(Effect *effect)
{
    bind(m_openEffect, effect, &StagePanel::onOpenEffectFinished);
}

void StagePanel::setCloseEffect(Effect *effect)
{
    bind(m_closeEffect, effect, &StagePanel::onCloseEffectFinished);
}

void StagePanel::openPanel()
{
    setVisible(true);
    emit panelOpenedStart();
    emit panelOpened();
    if (m_openEffect && showEffects)
        playEffect(m_openEffect);
    else
        onOpenEffectFinished();
}

void StagePanel::closePanel()
{
    emit panelClosedStart();
    emit panelClosed();
    if (m_closeEffect && showEffects)
        playEffect(m_closeEffect);
    else
        onCloseEffectFinished();
}

void StagePanel::playEffect(Effect *effect)
{
    setEffectRunning(true);
    effect->play();
}

void StagePanel::setEffectRunning(bool running)
{
    // Set before the siblings are asked, as this layer is among them. With two layers moving, the
    // first to finish still finds the other's flag set, and the pictures stay until the second
    // ends.
    m_effectRunning = running;
    // The window repaints all that a moving layer covers, every frame, the
    // layers under it too: while one layer moves, every layer beside it is
    // drawn from its pictures.
    QList<StagePanel *> layers;
    for (QGraphicsItem *item : parentItem() ? parentItem()->childItems() : QList<QGraphicsItem *>{this}) {
        if (auto *layer = qobject_cast<StagePanel *>(item->toGraphicsObject()))
            layers << layer;
    }
    const bool moving = std::any_of(layers.begin(), layers.end(), [](const StagePanel *layer) {
        return layer->m_effectRunning;
    });
    for (StagePanel *layer : layers)
        LayerPicture::setDrawnFromPictures(layer, moving);
}

void StagePanel::onOpenEffectFinished()
{
    setEffectRunning(false);
    emit panelOpenedEnd();
}

void StagePanel::onCloseEffectFinished()
{
    setEffectRunning(false);
    // Hidden only now, so that the closing effect can be seen, yet before listeners hear of the
    // end.
    setVisible(false);
    emit panelClosedEnd();
}

QVariant StagePanel::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This notice also comes with a null scene, on removal, which must not use up the one call.
    if (change == ItemSceneHasChanged && !m_addedToStage && value.value<QGraphicsScene *>()) {
        m_addedToStage = true;
        onAddedToStage();
    }
    return SkinnableAdvancedClip::itemChange(change, value);
}
