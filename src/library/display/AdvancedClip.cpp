/*
 * Holds a clip's size, style and frame state and turns changes of it into redraws or notices. Size
 * and style name setters store the value and call draw() again, but only once polish() has run the
 * first draw. Style lookups go from the clip's own table to the global one, and frame changes all
 * end in the numbered gotoAndStop.
 */
#include "library/display/AdvancedClip.h"

namespace {
const StyleTable &emptyTable()
{
    static const StyleTable table;
    return table;
}
} // namespace

const StyleTable *AdvancedClip::globalStyleTable = &emptyTable();

AdvancedClip::AdvancedClip(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    // Components are not reached by the keyboard's tab order.
    setFlag(QGraphicsItem::ItemIsFocusable, false);
}

void AdvancedClip::polish()
{
    if (m_polished)
        return;
    m_polished = true;
    draw();
}

// Before the first draw a setter only stores its value, so that draw() does not run on a
// half-configured clip; polish() then draws with everything set so far.
void AdvancedClip::redraw()
{
    if (m_polished)
        draw();
}

void AdvancedClip::setActualSize(qreal width, qreal height)
{
    setWidth(width);
    setHeight(height);
}

qreal AdvancedClip::width() const
{
    if (hasExplicitWidth())
        return m_width;
    return (contentRect() | childrenBoundingRect()).width();
}

qreal AdvancedClip::height() const
{
    if (hasExplicitHeight())
        return m_height;
    return (contentRect() | childrenBoundingRect()).height();
}

void AdvancedClip::setWidth(qreal width)
{
    if (width == m_width) // NaN never equals, so writing NaN always redraws
        return;
    // The scene must hear of the change while boundingRect() still gives the old size, or its
    // index and repainting go wrong.
    prepareGeometryChange();
    m_width = width;
    redraw();
}

void AdvancedClip::setHeight(qreal height)
{
    if (height == m_height)
        return;
    prepareGeometryChange();
    m_height = height;
    redraw();
}

void AdvancedClip::setStyleName(const QString &styleName)
{
    if (styleName == m_styleName)
        return;
    m_styleName = styleName;
    redraw();
}

QVariant AdvancedClip::getStyle(const QString &name) const
{
    QVariant own = m_styleTable.value(name);
    if (StyleTable::isTruthy(own))
        return own;
    // The class lookup uses the exact meta-object, so a subclass does not pick up what is declared
    // for its base. With a style name set, the name's declaration comes first and the class's
    // serves as fallback.
    const StyleDeclaration *declaration = m_styleName.isNull()
                                              ? globalStyleTable->find(metaObject())
                                              : globalStyleTable->find(m_styleName);
    if (declaration) {
        QVariant global = declaration->value(name);
        if (StyleTable::isTruthy(global))
            return global;
    }
    if (!m_styleName.isNull()) {
        if (const StyleDeclaration *ofClass = globalStyleTable->find(metaObject()))
            return ofClass->value(name);
    }
    return {};
}

void AdvancedClip::setStyle(const QString &name, const QVariant &value)
{
    // Does not redraw: a style set after the first draw shows when something next calls draw() or
    // reads the style.
    m_styleTable.insert(name, value);
}

AdvancedClip *AdvancedClip::createFromStyle(const QString &name) const
{
    QVariant value = getStyle(name);
    if (!value.canConvert<ClipFactory>())
        return nullptr;
    ClipFactory factory = value.value<ClipFactory>();
    return factory ? factory() : nullptr;
}

QString AdvancedClip::currentLabel() const
{
    return m_frameLabels.value(m_currentFrame - 1);
}

void AdvancedClip::setFrames(int totalFrames, const QStringList &labels)
{
    m_totalFrames = std::max(1, totalFrames);
    m_frameLabels = labels;
    // The new total is already stored, as gotoAndStop clamps to it. A clip on frame 5 that is cut
    // to 3 frames goes back to frame 1, not to frame 3.
    if (m_currentFrame > m_totalFrames)
        gotoAndStop(1);
}

int AdvancedClip::frameOfLabel(const QString &label) const
{
    int index = m_frameLabels.indexOf(label);
    // Frames count from 1, which leaves 0 free to mean an unknown label; gotoAndStop then stays
    // where it is.
    return index < 0 ? 0 : index + 1;
}

void AdvancedClip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, m_totalFrames);
    if (frame == m_currentFrame)
        return;
    m_currentFrame = frame;
    update();
    // The subclass hook runs before the signal, so listeners find the clip already adjusted to the
    // new frame.
    onFrameChanged();
    emit frameChanged(frame);
}

void AdvancedClip::gotoAndStop(const QString &label)
{
    if (int frame = frameOfLabel(label))
        gotoAndStop(frame);
}

namespace {
QGraphicsObject *namedChild(const QGraphicsItem *parent, QStringView name)
{
    for (QGraphicsItem *item : parent->childItems()) {
        // Only graphics objects carry a name; plain items are passed over, and the first match
        // wins.
        QGraphicsObject *object = item->toGraphicsObject();
        if (object && object->objectName() == name)
            return object;
    }
    return nullptr;
}
} // namespace

QGraphicsObject *AdvancedClip::child(const QString &path) const
{
    if (!path.contains(QLatin1Char('.')))
        return namedChild(this, path); // the common case, without splitting the path
    const QGraphicsItem *parent = this;
    QGraphicsObject *found = nullptr;
    for (QStringView name : QStringView(path).split(QLatin1Char('.'))) {
        found = namedChild(parent, name);
        if (!found)
            return nullptr;
        parent = found;
    }
    return found;
}

QRectF AdvancedClip::boundingRect() const
{
    QRectF content = contentRect();
    // A missing dimension comes from the content: an explicit width of 200 over content of 50 by
    // 30 gives 200 by 30, from the content's top left corner. Children are not counted here,
    // unlike in width() and height().
    if (hasExplicitWidth() || hasExplicitHeight()) {
        qreal w = hasExplicitWidth() ? m_width : content.width();
        qreal h = hasExplicitHeight() ? m_height : content.height();
        return QRectF(content.topLeft(), QSizeF(w, h));
    }
    return content;
}

void AdvancedClip::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
