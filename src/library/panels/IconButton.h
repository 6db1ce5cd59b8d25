#pragma once

#include "library/display/AssetRegister.h"
#include "library/display/ButtonClip.h"

// A button drawn from one of our SVG icons, showing the icon's frame of the
// button's frame. It reports the pointer like any ButtonClip; who wants hover
// frames hooks them. It draws the icon itself rather than holding an SvgClip:
// the game list has three in each of its hundred and fifty rows.
class IconButton : public ButtonClip
{
    Q_OBJECT

public:
    explicit IconButton(const QString &assetName, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override;
    void onFrameChanged() override { update(); }

private:
    const AssetRegister::SvgAsset *m_asset;
};
