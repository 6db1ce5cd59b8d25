#include "library/display/TextField.h"

#include "Styles.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

TextField::TextField(QGraphicsItem *parent)
    : QGraphicsObject(parent), m_font(Styles::trebuchetMS(12)), m_layout(new QTextLayout)
{
    relayout();
}

TextField::~TextField()
{
    delete m_layout;
}

void TextField::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    relayout();
}

void TextField::setFontStyle(int pixelSize, bool bold)
{
    setFont(Styles::trebuchetMS(pixelSize, bold));
}

void TextField::setFont(const QFont &font)
{
    m_font = font;
    relayout();
}

void TextField::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TextField::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    relayout();
}

void TextField::setWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    relayout();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    m_autoSize = autoSize;
    relayout();
}

void TextField::setWidth(qreal width)
{
    m_width = width;
    relayout();
}

void TextField::setHeight(qreal height)
{
    prepareGeometryChange();
    m_height = height;
    update();
}

void TextField::setSize(qreal width, qreal height)
{
    m_height = height;
    setWidth(width);
}

qreal TextField::textWidth() const
{
    layOutText();
    return m_textWidth;
}

qreal TextField::textHeight() const
{
    layOutText();
    return m_textHeight;
}

int TextField::numLines() const
{
    layOutText();
    return m_layout->lineCount();
}

// A box of its own size lays its text out when it is drawn or measured, so
// that setting up a field, or a count that changes many times before the next
// frame, lays the text out once; a box that follows its text does so at once.
void TextField::relayout()
{
    prepareGeometryChange();
    m_textDue = true;
    if (m_autoSize != AutoSize::None) {
        layOutText();
        if (!m_wordWrap) {
            qreal newWidth = std::ceil(m_textWidth) + 2 * GUTTER;
            if (m_autoSize == AutoSize::Center)
                setX(x() + (m_width - newWidth) / 2);
            else if (m_autoSize == AutoSize::Right)
                setX(x() + m_width - newWidth);
            m_width = newWidth;
        }
        m_height = std::ceil(m_textHeight) + 2 * GUTTER;
    }
    update();
}

void TextField::layOutText() const
{
    if (!m_textDue)
        return;
    m_textDue = false;
    QString shown = m_text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    m_layout->setText(shown);
    m_layout->setFont(m_font);
    QTextOption option;
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    m_layout->setTextOption(option);

    const qreal lineWidth = m_wordWrap ? std::max<qreal>(1, m_width - 2 * GUTTER) : 1e6;
    m_layout->beginLayout();
    qreal y = 0;
    m_textWidth = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        m_textWidth = std::max(m_textWidth, line.naturalTextWidth());
    }
    m_layout->endLayout();
    m_textHeight = m_text.isEmpty() ? QFontMetricsF(m_font).height() : y;
}

QRectF TextField::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void TextField::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_text.isEmpty())
        return;
    layOutText();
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
