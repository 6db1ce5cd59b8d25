#include "library/display/StagePanel.h"

#include "library/effects/Effect.h"

#include <QGraphicsScene>

StagePanel::StagePanel(QGraphicsItem *parent) : SkinnableAdvancedClip(parent)
{
}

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
        m_openEffect->play();
    else
        onOpenEffectFinished();
}

void StagePanel::closePanel()
{
    emit panelClosedStart();
    emit panelClosed();
    if (m_closeEffect && showEffects)
        m_closeEffect->play();
    else
        onCloseEffectFinished();
}

void StagePanel::onOpenEffectFinished()
{
    emit panelOpenedEnd();
}

void StagePanel::onCloseEffectFinished()
{
    setVisible(false);
    emit panelClosedEnd();
}

QVariant StagePanel::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneHasChanged && !m_addedToStage && value.value<QGraphicsScene *>()) {
        m_addedToStage = true;
        onAddedToStage();
    }
    return SkinnableAdvancedClip::itemChange(change, value);
}
