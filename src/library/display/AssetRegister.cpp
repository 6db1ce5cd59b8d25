/*
 * Finds a clip or drawing by name, from registered builders or from SVG resources. An SVG file is
 * read once by svg(), which records its size and frame labels; frame() later makes a renderer for
 * each frame on demand, and drawFrame() paints through it. Assets stay in the register once
 * loaded, so the pointers handed out stay good.
 */
#include "library/display/AssetRegister.h"

#include "library/display/SharedPicture.h"
#include "library/display/SvgClip.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>

AssetRegister &AssetRegister::instance()
{
    static AssetRegister assetRegister;
    return assetRegister;
}

void AssetRegister::add(const QString &name, Builder builder)
{
    m_builders.insert(name, std::move(builder));
}

bool AssetRegister::has(const QString &name) const
{
    return m_builders.contains(name) || QFile::exists(svgPath(name));
}

AdvancedClip *AssetRegister::create(const QString &name) const
{
    // A builder takes precedence over an SVG file of the same name.
    if (auto found = m_builders.constFind(name); found != m_builders.constEnd())
        return found.value()();
    if (svg(name))
        return AdvancedClip::create<SvgClip>(name);
    return nullptr;
}

QString AssetRegister::svgPath(const QString &name)
{
    return QStringLiteral(":/assets/%1.svg").arg(name);
}

namespace {
bool isFrameGroup(const QDomElement &element)
{
    return element.tagName() == QLatin1String("g") && element.attribute(QStringLiteral("class")) == QLatin1String("frame");
}

// The size of the document's viewBox; empty when it has none that reads.
QSizeF viewBoxSize(const QDomElement &root)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // Takes spaces or commas as separators: "0 0 120 80" gives 120 by 80.
    const QStringList box = root.attribute(QStringLiteral("viewBox")).split(separators, Qt::SkipEmptyParts);
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF();
}
} // namespace

// Defined here, where QSvgRenderer is a complete type, because destroying the renderers needs it.
AssetRegister::SvgAsset::SvgAsset() = default;
AssetRegister::SvgAsset::~SvgAsset() = default;

QSvgRenderer *AssetRegister::SvgAsset::frame(int index) const
{
    if (index < 0 || index >= frameCount())
        return nullptr;
    std::unique_ptr<QSvgRenderer> &made = renderers[size_t(index)];
    if (made)
        return made.get();
    if (!hasFrameGroups) {
        made = std::make_unique<QSvgRenderer>(source);
        return made.get();
    }
    // A frame gets a document of its own holding everything but the other
    // frames, so that it keeps the document's coordinates.
    QDomDocument document;
    document.setContent(source);
    QDomElement root = document.documentElement();
    int group = 0;
    for (QDomElement element = root.firstChildElement(); !element.isNull();) {
        // Fetched before the removal, since a removed element no longer has siblings.
        const QDomElement next = element.nextSiblingElement();
        // The counter moves on frame groups only, so other elements stay in every frame. For index
        // 1 of three groups, groups 0 and 2 are removed and 1 is kept.
        if (isFrameGroup(element) && group++ != index)
            root.removeChild(element);
        element = next;
    }
    made = std::make_unique<QSvgRenderer>(document.toByteArray());
    return made.get();
}

void AssetRegister::SvgAsset::drawFrame(QPainter *painter, int index, const QRectF &area, qreal ownScale) const
{
    QSvgRenderer *drawing = frame(index);
    if (!drawing)
        return;
    // The asset's address tells apart frames with the same index in different assets.
    const QString key = QStringLiteral("SvgAsset:%1:%2").arg(quintptr(this)).arg(index);
    SharedPicture::draw(painter, area, ownScale, key,
                        [drawing](QPainter &picture, const QRectF &inside) { drawing->render(&picture, inside); });
}

const AssetRegister::SvgAsset *AssetRegister::svg(const QString &name) const
{
    if (auto found = m_svgs.constFind(name); found != m_svgs.constEnd())
        return found.value().get();

    QFile file(svgPath(name));
    // A file that does not open or parse is not remembered, so the next call tries again.
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto asset = std::make_shared<SvgAsset>();
    asset->source = file.readAll();
    QDomDocument document;
    if (!document.setContent(asset->source))
        return nullptr;

    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (isFrameGroup(element))
            asset->labels << element.attribute(QStringLiteral("id"));
    }
    asset->hasFrameGroups = !asset->labels.isEmpty();
    // One empty label stands for the whole document and makes frameCount() 1.
    if (!asset->hasFrameGroups)
        asset->labels << QString();
    // The slots must exist before frame(0) is called below, as it stores its renderer in one of
    // them.
    asset->renderers.resize(size_t(asset->labels.size()));
    asset->size = viewBoxSize(root);
    if (asset->size.isEmpty())
        asset->size = asset->frame(0)->viewBoxF().size();
    // Taken before the move empties the local pointer; the shared pointer in the table keeps the
    // asset at this address.
    const SvgAsset *result = asset.get();
    m_svgs.insert(name, std::move(asset));
    return result;
}
