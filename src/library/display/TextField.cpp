/*
 * Lays out, measures and paints plain text in a box. Setters that can alter the text's size run
 * between beginChange and endChange, which drop the measurement and the kept layout. The size
 * getters and boundingRect then measure on demand, through a throwaway layout, and store the
 * results in mutable fields. Painting builds its own layout with the same routine and keeps it
 * until the next such change. Colour and alignment only ask for a repaint, since line breaks and
 * sizes do not depend on them.
 */
#include "library/display/TextField.h"

#include "library/display/DialogLook.h"

#include <QGuiApplication>

#include <QPainter>
#include <QTextLayout>

#include <cmath>

TextField::TextField(QGraphicsItem *parent) : QGraphicsObject(parent), m_font(trebuchetMS(12))
{
}

TextField::~TextField() = default;

QFont TextField::trebuchetMS(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({FONT_FAMILY, QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void TextField::installFontFallbacks()
{
    QFont::insertSubstitutions(FONT_FAMILY, {QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(trebuchetMS(DialogLook::BODY_SIZE));
}

qreal TextField::beginChange()
{
    // The scene must be told while the old rectangle still stands, so this comes before the caller
    // touches a field.
    prepareGeometryChange();
    // A box that moves with its width is always measured, so this is its width.
    return m_width;
}

// Keeps the centre or the right edge in place by shifting x. A box at x 100 that grows from 40 to
// 60 wide moves to x 90 when centred and to x 80 when right-sized.
void TextField::endChange(qreal widthBefore)
{
    // Cleared first, or measure() below would return early with the old width.
    m_measured = false;
    m_layout.reset();
    if (movesWithWidth(m_wordWrap, m_autoSize)) {
        measure();
        if (m_autoSize == AutoSize::Center)
            setX(x() + (widthBefore - m_width) / 2);
        else
            setX(x() + widthBefore - m_width);
    }
    update();
}

bool TextField::movesWithWidth(bool wordWrap, AutoSize autoSize)
{
    // With word wrap the width is given rather than measured, so the box has no reason to shift.
    return !wordWrap && (autoSize == AutoSize::Center || autoSize == AutoSize::Right);
}

void TextField::setText(const QString &text)
{
    if (text == m_text)
        return;
    const qreal before = beginChange();
    m_text = text;
    endChange(before);
}

void TextField::setFontStyle(int pixelSize, bool bold)
{
    setFont(trebuchetMS(pixelSize, bold));
}

void TextField::setFont(const QFont &font)
{
    const qreal before = beginChange();
    m_font = font;
    endChange(before);
}

void TextField::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextField::setWordWrap(bool wordWrap)
{
    // A box that starts to move with its width moves from the width it has now.
    if (movesWithWidth(wordWrap, m_autoSize))
        measure();
    const qreal before = beginChange();
    m_wordWrap = wordWrap;
    endChange(before);
}

void TextField::setAutoSize(AutoSize autoSize)
{
    // Measured under the old mode, so that the shift starts from the present width: a box 100 wide
    // set to Right, whose text needs 64, moves 36 to the right.
    if (movesWithWidth(m_wordWrap, autoSize))
        measure();
    const qreal before = beginChange();
    m_autoSize = autoSize;
    endChange(before);
}

// With auto-size and no word wrap, the next measurement replaces this width by the text's own.
void TextField::setWidth(qreal width)
{
    const qreal before = beginChange();
    m_width = width;
    endChange(before);
}

void TextField::setHeight(qreal height)
{
    // The height plays no part in line breaking, so the measurement and the layout are kept.
    prepareGeometryChange();
    m_height = height;
    update();
}

void TextField::setSize(qreal width, qreal height)
{
    const qreal before = beginChange();
    m_height = height;
    m_width = width;
    endChange(before);
}

qreal TextField::width() const
{
    measure();
    return m_width;
}

qreal TextField::height() const
{
    measure();
    return m_height;
}

qreal TextField::textWidth() const
{
    measure();
    return m_textWidth;
}

qreal TextField::textHeight() const
{
    measure();
    return m_textHeight;
}

int TextField::numLines() const
{
    measure();
    return m_lineCount;
}

void TextField::layOut(QTextLayout &layout) const
{
    QString shown = m_text;
    // QTextLayout does not break lines at newline characters, only at the line separator, so they
    // are swapped before the text is set.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(m_font);
    QTextOption option;
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);

    // Wrapped lines get the box less a gutter on each side, 96 for a box of 100, and at least 1
    // however narrow the box is.
    const qreal lineWidth = m_wordWrap ? std::max<qreal>(1, m_width - 2 * GUTTER) : 1e6;
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
}

void TextField::measure() const
{
    if (m_measured)
        return;
    m_measured = true;
    QTextLayout layout;
    layOut(layout);
    m_lineCount = layout.lineCount();
    m_textWidth = 0;
    qreal y = 0;
    for (int i = 0; i < m_lineCount; ++i) {
        const QTextLine line = layout.lineAt(i);
        m_textWidth = std::max(m_textWidth, line.naturalTextWidth());
        y += line.height();
    }
    // Empty text counts as high as a line of its font, so an auto-sized box keeps room for one.
    m_textHeight = m_text.isEmpty() ? QFontMetricsF(m_font).height() : y;

    // Text 57.3 wide and 14.2 high gives an unwrapped box of 62 by 19: each size is rounded up,
    // then gains both gutters. With None the box stays as set.
    if (m_autoSize != AutoSize::None) {
        if (!m_wordWrap)
            m_width = std::ceil(m_textWidth) + 2 * GUTTER;
        m_height = std::ceil(m_textHeight) + 2 * GUTTER;
    }
}

QRectF TextField::boundingRect() const
{
    measure();
    return QRectF(0, 0, m_width, m_height);
}

void TextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    measure();
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>();
        layOut(*m_layout);
    }
    painter->setPen(m_color);
    painter->setClipRect(boundingRect(), Qt::IntersectClip); // within any clip of a scrolling view
    const qreal inner = m_width - 2 * GUTTER;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        QTextLine line = m_layout->lineAt(i);
        qreal offset = 0;
        if (m_alignment & Qt::AlignHCenter)
            offset = (inner - line.naturalTextWidth()) / 2;
        else if (m_alignment & Qt::AlignRight)
            offset = inner - line.naturalTextWidth();
        line.draw(painter, QPointF(GUTTER + offset, GUTTER));
    }
}
