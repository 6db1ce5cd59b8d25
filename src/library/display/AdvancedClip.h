#pragma once

#include "library/core/StyleTable.h"

#include <QGraphicsObject>
#include <QStringList>

#include <cmath>
#include <limits>
#include <utility>

// The base of every visual component: a clip with numbered (1-based) and
// labelled frames, named children, an explicit size that it remembers instead
// of scaling to, a draw() hook, and styles looked up in its own table, then in
// the global one.
//
// C++ does not reach an override from a base constructor, so components are
// made with create<T>(...), which runs the first draw() once the object is whole.
class AdvancedClip : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit AdvancedClip(QGraphicsItem *parent = nullptr);

    template<typename T, typename... Args>
    static T *create(Args &&...args)
    {
        T *clip = new T(std::forward<Args>(args)...);
        clip->polish();
        return clip;
    }

    // The first draw; create() calls it. Later calls do nothing.
    void polish();
    bool isPolished() const { return m_polished; }

    static const StyleTable *globalStyleTable;

    void move(qreal x, qreal y) { setPos(x, y); }
    void setActualSize(qreal width, qreal height);

    // The explicit size when one is set, else the measured size of what is drawn.
    qreal width() const;
    qreal height() const;
    void setWidth(qreal width);
    void setHeight(qreal height);
    bool hasExplicitWidth() const { return !std::isnan(m_width); }
    bool hasExplicitHeight() const { return !std::isnan(m_height); }

    qreal alpha() const { return opacity(); }
    void setAlpha(qreal alpha) { setOpacity(alpha); }

    QString styleName() const { return m_styleName; }
    void setStyleName(const QString &styleName);
    QVariant getStyle(const QString &name) const;
    void setStyle(const QString &name, const QVariant &value);
    // Makes one instance of the clip class a style names, or none.
    AdvancedClip *createFromStyle(const QString &name) const;

    // Frames. A clip without frames has one.
    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const { return m_totalFrames; }
    QString currentLabel() const;
    void setFrames(int totalFrames, const QStringList &labels = {});
    const QStringList &frameLabels() const { return m_frameLabels; }
    int frameOfLabel(const QString &label) const;
    virtual void gotoAndStop(int frame);
    virtual void gotoAndStop(const QString &label);

    // Named children: a direct child by its object name, or a dotted path ("bottomBar.okButton").
    QGraphicsObject *child(const QString &path) const;
    template<typename T>
    T *childAs(const QString &path) const
    {
        return qobject_cast<T *>(child(path));
    }
    // Adds a child under a name and returns it.
    template<typename T>
    T *addNamedChild(const QString &name, T *item)
    {
        item->setObjectName(name);
        item->setParentItem(this);
        return item;
    }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void frameChanged(int frame);

protected:
    // Builds or rearranges the look; called at the first polish, after a change
    // of style name and after a change of the explicit width or height.
    virtual void draw() {}
    // The drawn content's own extent, without children; empty in the base.
    virtual QRectF contentRect() const { return {}; }
    // Called after the frame changed.
    virtual void onFrameChanged() {}

private:
    void redraw();

    bool m_polished = false;
    QString m_styleName;
    qreal m_width = std::numeric_limits<qreal>::quiet_NaN();
    qreal m_height = std::numeric_limits<qreal>::quiet_NaN();
    StyleDeclaration m_styleTable;
    int m_currentFrame = 1;
    int m_totalFrames = 1;
    QStringList m_frameLabels;
};
