#pragma once

#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class AdvancedClip;
class QPainter;
class QRectF;
class QSvgRenderer;

// Makes visual assets by name. A name is either registered with a builder
// (composite clips made in code) or is an SVG file of ours, :/assets/<name>.svg.
// In such a file every top-level <g class="frame"> is one frame, its id the
// frame's label; a file without such groups is a single frame.
class AssetRegister
{
public:
    using Builder = std::function<AdvancedClip *()>;

    struct SvgAsset
    {
        SvgAsset();
        ~SvgAsset();

        QSizeF size;
        QStringList labels; // one per frame

        int frameCount() const { return int(labels.size()); }
        // The drawing of a frame, from 0, made the first time it is asked for:
        // a frame that never shows (a hover look in the mobile edition) is never parsed.
        QSvgRenderer *frame(int index) const;
        // Draws a frame into an item's area from the picture of it that every
        // item of that size shares; `ownScale` is the item's own scale.
        void drawFrame(QPainter *painter, int index, const QRectF &area, qreal ownScale) const;

        QByteArray source;
        bool hasFrameGroups = false;
        mutable std::vector<std::unique_ptr<QSvgRenderer>> renderers;
    };

    static AssetRegister &instance();

    void add(const QString &name, Builder builder);
    bool has(const QString &name) const;
    // A new clip for the name, or none when the name is unknown.
    AdvancedClip *create(const QString &name) const;

    // The parsed SVG asset of that name, or none; parsed once and kept.
    const SvgAsset *svg(const QString &name) const;
    static QString svgPath(const QString &name);

private:
    AssetRegister() = default;
    QHash<QString, Builder> m_builders;
    mutable QHash<QString, std::shared_ptr<SvgAsset>> m_svgs;
};
