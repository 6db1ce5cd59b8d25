#pragma once

#include "library/display/SkinnableAdvancedClip.h"

class Effect;

// A full-window layer that opens and closes as a whole, optionally through an
// effect, announcing each stage of its opening and closing.
class StagePanel : public SkinnableAdvancedClip
{
    Q_OBJECT

public:
    static inline const QString PANEL_OPENED_START = QStringLiteral("panelOpenedStart");
    static inline const QString PANEL_OPENED = QStringLiteral("panelOpened");
    static inline const QString PANEL_OPENED_END = QStringLiteral("panelOpenedEnd");
    static inline const QString PANEL_CLOSED_START = QStringLiteral("panelClosedStart");
    static inline const QString PANEL_CLOSED = QStringLiteral("panelClosed");
    static inline const QString PANEL_CLOSED_END = QStringLiteral("panelClosedEnd");

    explicit StagePanel(QGraphicsItem *parent = nullptr);

    Effect *openEffect() const { return m_openEffect; }
    void setOpenEffect(Effect *effect);
    Effect *closeEffect() const { return m_closeEffect; }
    void setCloseEffect(Effect *effect);

    // When false the layer opens and closes at once, even with effects set.
    bool showEffects = true;

    void openPanel();
    void closePanel();

signals:
    void panelOpenedStart();
    void panelOpened();
    void panelOpenedEnd();
    void panelClosedStart();
    void panelClosed();
    void panelClosedEnd();

protected:
    virtual void onOpenEffectFinished();
    virtual void onCloseEffectFinished();
    void onCloseButtonPressed() { closePanel(); }
    // Runs once, when the layer is first put on a scene; overriders call the base first.
    virtual void onAddedToStage() {}

    template<typename Layer>
    Layer *addSubPanel(bool visible = true, qreal x = 0, qreal y = 0)
    {
        Layer *layer = AdvancedClip::create<Layer>();
        layer->setParentItem(this);
        layer->setPos(x, y);
        layer->setVisible(visible);
        connect(layer, &StagePanel::panelClosedStart, this, [this, layer] { onSubPanelClosedStart(layer); });
        connect(layer, &StagePanel::panelClosedEnd, this, [this, layer] { onSubPanelClosedEnd(layer); });
        connect(layer, &StagePanel::panelOpenedStart, this, [this, layer] { onSubPanelOpenedStart(layer); });
        connect(layer, &StagePanel::panelOpenedEnd, this, [this, layer] { onSubPanelOpenedEnd(layer); });
        return layer;
    }
    virtual void onSubPanelClosedStart(StagePanel *) {}
    virtual void onSubPanelClosedEnd(StagePanel *) {}
    virtual void onSubPanelOpenedStart(StagePanel *) {}
    virtual void onSubPanelOpenedEnd(StagePanel *) {}

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void bind(Effect *&slot, Effect *effect, void (StagePanel::*handler)());
    void playEffect(Effect *effect);
    // While an effect runs, the layer (and every layer beside it) is drawn from pictures of what it holds.
    void setEffectRunning(bool running);

    Effect *m_openEffect = nullptr;
    Effect *m_closeEffect = nullptr;
    bool m_addedToStage = false;
    bool m_effectRunning = false;
};
