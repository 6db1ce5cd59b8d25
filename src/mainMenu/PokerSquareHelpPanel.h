#pragma once

#include "library/panels/SimplePanel.h"

#include <QList>

class TextField;

// The scoring table of a Poker Square game, drawn once and never changed: a
// header row, a line under it, one row per hand and a line between columns.
// The description column takes whatever width the others leave.
class PokerSquareHelpPanel : public SimplePanel
{
    Q_OBJECT

public:
    struct Hand
    {
        QString name;
        QString description;
        QString example;
        QString score; // shown as written; the table counts nothing
    };
    struct Heading
    {
        QString text;
        qreal width; // 0: the column that takes the width left over
    };

    static constexpr qreal GAP = 8;
    static constexpr qreal LINE = 1;

    static const QList<Hand> &dataEnglish();
    static const QList<Hand> &dataAmerican();

    PokerSquareHelpPanel(std::shared_ptr<SharedObject> sharedObject, qreal width, bool english,
                         QGraphicsItem *parent = nullptr);

    qreal descriptionWidth() const { return m_descriptionWidth; }
    // Where each column's texts start, left to right.
    QList<qreal> columnX() const;
    // Where the lines between the columns stand.
    QList<qreal> dividerX() const;
    qreal headerHeight() const { return m_headerHeight; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // Lays the table out for a width from a list of hands.
    virtual void setup(qreal width, const QList<Hand> &hands);
    void draw() override;
    QRectF contentRect() const override { return m_rect; }

    QList<Heading> headings;

private:
    qreal columnWidth(const Heading &heading) const;
    TextField *addText(const QString &text, qreal x, qreal y, qreal width);

    qreal m_width;
    bool m_english;
    qreal m_descriptionWidth = 0;
    qreal m_headerHeight = 0;
    QRectF m_rect;
};
