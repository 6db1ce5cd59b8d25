#pragma once

#include <QColor>
#include <QString>

class QGraphicsItem;
class TextField;

// The paragraphs of the help page and the information dialogs: 14 px, and
// never taking the pointer (a press on a text scrolls the page under it).
class PanelText
{
public:
    static constexpr int SIZE = 14;

    PanelText() = delete;

    // Word-wrapped to a width, growing downward to fit.
    static TextField *paragraph(QGraphicsItem *parent, const QString &text, qreal x, qreal y, qreal width,
                                bool bold = true, const QColor &colour = Qt::white);
};
