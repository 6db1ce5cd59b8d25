#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QString>

class QTextLayout;

// A text in a box, always plain text (names and server messages are never
// read as markup). Like the editor's text fields it keeps a 2-unit gutter,
// and with autoSize the box follows the text: without word wrap it takes the
// text's width (growing from the left, the centre or the right), with word
// wrap it keeps its width and takes the text's height.
class TextField : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class AutoSize { None, Left, Center, Right };
    static constexpr qreal GUTTER = 2;

    explicit TextField(QGraphicsItem *parent = nullptr);
    ~TextField() override;

    QString text() const { return m_text; }
    void setText(const QString &text);

    // The system's one family ("Trebuchet MS", with its fallback) at a pixel size.
    void setFontStyle(int pixelSize, bool bold = false);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wordWrap);
    AutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(AutoSize autoSize);

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    void setWidth(qreal width);
    void setHeight(qreal height);
    void setSize(qreal width, qreal height);

    // The laid-out text's own size, without the gutter.
    qreal textWidth() const;
    qreal textHeight() const;
    int numLines() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void relayout();
    void layOutText() const;

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_wordWrap = false;
    AutoSize m_autoSize = AutoSize::None;
    qreal m_width = 100;
    qreal m_height = 20;
    QTextLayout *m_layout;
    mutable bool m_textDue = true;
    mutable qreal m_textWidth = 0;
    mutable qreal m_textHeight = 0;
};
