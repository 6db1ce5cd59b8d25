#pragma once

#include "library/display/AdvancedClip.h"
#include "library/display/AssetRegister.h"

// A clip drawn from one of our SVG assets, one frame per frame group. With an
// explicit size the drawing is stretched to it (backdrops, bars).
class SvgClip : public AdvancedClip
{
    Q_OBJECT

public:
    explicit SvgClip(const QString &assetName, QGraphicsItem *parent = nullptr);

    QString assetName() const { return m_assetName; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF contentRect() const override;

private:
    QString m_assetName;
    const AssetRegister::SvgAsset *m_asset;
};
