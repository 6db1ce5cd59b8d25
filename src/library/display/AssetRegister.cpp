#include "library/display/AssetRegister.h"

#include "library/display/SvgClip.h"

#include <QDomDocument>
#include <QFile>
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

const AssetRegister::SvgAsset *AssetRegister::svg(const QString &name) const
{
    if (auto found = m_svgs.constFind(name); found != m_svgs.constEnd())
        return found.value().get();

    QFile file(svgPath(name));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return nullptr;

    auto asset = std::make_shared<SvgAsset>();
    QDomElement root = document.documentElement();
    std::vector<QDomElement> frameGroups;
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (element.tagName() == QLatin1String("g")
            && element.attribute(QStringLiteral("class")) == QLatin1String("frame"))
            frameGroups.push_back(element);
    }

    if (frameGroups.empty()) {
        asset->frames.push_back(std::make_unique<QSvgRenderer>(document.toByteArray()));
        asset->labels << QString();
    } else {
        // Each frame gets a document of its own holding everything but the other frames,
        // so every frame keeps the document's coordinates.
        for (const QDomElement &keep : frameGroups) {
            QDomDocument single = document.cloneNode(true).toDocument();
            QDomElement singleRoot = single.documentElement();
            for (QDomElement element = singleRoot.firstChildElement(); !element.isNull();) {
                QDomElement next = element.nextSiblingElement();
                if (element.tagName() == QLatin1String("g")
                    && element.attribute(QStringLiteral("class")) == QLatin1String("frame")
                    && element.attribute(QStringLiteral("id")) != keep.attribute(QStringLiteral("id")))
                    singleRoot.removeChild(element);
                element = next;
            }
            asset->frames.push_back(std::make_unique<QSvgRenderer>(single.toByteArray()));
            asset->labels << keep.attribute(QStringLiteral("id"));
        }
    }
    asset->size = asset->frames.front()->viewBoxF().size();
    const SvgAsset *result = asset.get();
    m_svgs.insert(name, std::move(asset));
    return result;
}
