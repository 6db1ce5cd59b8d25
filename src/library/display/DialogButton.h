#pragma once

#include "library/display/ButtonClip.h"

class TextField;

// The standard dialog button: a rounded label button, frames 1 normal, 2 hover, 3 disabled.
class DialogButton : public ButtonClip
{
    Q_OBJECT

public:
    static constexpr qreal MIN_WIDTH = 88;
    // How far beyond its drawing a finger still hits the button.
    static constexpr qreal TOUCH_MARGIN = 6;

    explicit DialogButton(const QString &label, QGraphicsItem *parent = nullptr);

    QString label() const;
    void setLabel(const QString &label);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void draw() override;
    void onFrameChanged() override;

private:
    TextField *m_label;
};
