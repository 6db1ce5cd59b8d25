#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QString>

#include <memory>

class QTextLayout;

// A text in a box, always plain text (names and server messages are never
// read as markup). Like the editor's text fields it keeps a 2-unit gutter,
// and with autoSize the box follows the text: without word wrap it takes the
// text's width (growing from the left, the centre or the right), with word
// wrap it keeps its width and takes the text's height.
//
// The text is measured when its size is first asked for, not at every change,
// and the layout that paints it is made at its first paint: a list of a
// hundred and fifty rows lays out each text once, and keeps layouts only for
// the rows it shows.
class TextField : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class AutoSize { None, Left, Center, Right };
    static constexpr qreal GUTTER = 2;
    static inline const QString FONT_FAMILY = QStringLiteral("Trebuchet MS");

    // "Trebuchet MS" when the system has it, else a free fallback of like shape.
    static QFont trebuchetMS(int pixelSize, bool bold = false);
    // The fallbacks of "Trebuchet MS", which is also made the application's
    // default font: widgets (the text boxes) are laid out in it from their
    // first moment, and no other family is loaded for them.
    static void installFontFallbacks();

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

    qreal width() const;
    qreal height() const;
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
    // Before a change of what the text's size depends on; returns the box's width.
    qreal beginChange();
    // After it: the text is measured anew when next asked, at once where the box's
    // place follows its width (a box that grows from the centre or the right).
    void endChange(qreal widthBefore);
    void measure() const;
    // Lays the text out in the layout given, as the box shows it.
    void layOut(QTextLayout &layout) const;
    static bool movesWithWidth(bool wordWrap, AutoSize autoSize);

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_wordWrap = false;
    AutoSize m_autoSize = AutoSize::None;
    // The box's size; with autoSize it follows the measured text.
    mutable qreal m_width = 100;
    mutable qreal m_height = 20;
    mutable bool m_measured = false;
    mutable qreal m_textWidth = 0;
    mutable qreal m_textHeight = 0;
    mutable int m_lineCount = 0;
    // Made at the first paint after a change.
    std::unique_ptr<QTextLayout> m_layout;
};
