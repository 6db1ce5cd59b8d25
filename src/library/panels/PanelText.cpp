/*
 * Makes the text fields for running paragraphs, set up in one place so that they share size,
 * wrapping and pointer behaviour; the parent item owns the result.
 */
#include "library/panels/PanelText.h"

#include "library/display/TextField.h"

TextField *PanelText::paragraph(QGraphicsItem *parent, const QString &text, qreal x, qreal y, qreal width, bool bold,
                                const QColor &colour)
{
    auto *field = new TextField(parent);
    field->setFontStyle(SIZE, bold);
    field->setColor(colour);
    field->setWordWrap(true);
    field->setWidth(width);
    field->setAutoSize(TextField::AutoSize::Left);
    // Accepting no buttons lets a press go on to the item underneath.
    field->setAcceptedMouseButtons(Qt::NoButton);
    field->setText(text);
    field->setPos(x, y);
    return field;
}
