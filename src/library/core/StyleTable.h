#pragma once

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <functional>

class AdvancedClip;

// A style value that names a clip class: a maker of one new instance.
using ClipFactory = std::function<AdvancedClip *()>;
Q_DECLARE_METATYPE(ClipFactory)

// One style declaration: style name → value.
using StyleDeclaration = QHash<QString, QVariant>;

// A table of style declarations keyed by a class (its exact meta-object) or by a style name.
class StyleTable
{
public:
    StyleDeclaration &declaration(const QMetaObject *type) { return m_byClass[type]; }
    StyleDeclaration &declaration(const QString &styleName) { return m_byName[styleName]; }

    const StyleDeclaration *find(const QMetaObject *type) const
    {
        auto found = m_byClass.constFind(type);
        return found == m_byClass.constEnd() ? nullptr : &found.value();
    }
    const StyleDeclaration *find(const QString &styleName) const
    {
        auto found = m_byName.constFind(styleName);
        return found == m_byName.constEnd() ? nullptr : &found.value();
    }

    bool isEmpty() const { return m_byClass.isEmpty() && m_byName.isEmpty(); }
    void clear()
    {
        m_byClass.clear();
        m_byName.clear();
    }

    // A value counts as present only when truthy: none, false, 0, NaN and "" are passed over.
    static bool isTruthy(const QVariant &value);

private:
    QHash<const QMetaObject *, StyleDeclaration> m_byClass;
    QHash<QString, StyleDeclaration> m_byName;
};
