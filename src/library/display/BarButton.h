#pragma once

#include "library/display/ButtonClip.h"

class SvgClip;
class TextField;

// A button of a screen's bar: a 24 × 24 line icon or an upper-case label,
// with a faint rounded highlight under the pointer. Its frames follow its kind:
// Plain 1 normal, 2 hover; Disableable also 3 disabled (the content at 40 %);
// Toggle 1 off, 2 off hover, 3 on, 4 on hover (on shows a filled backing and
// the icon's second frame). The owner moves the frames; the button only draws them.
class BarButton : public ButtonClip
{
    Q_OBJECT

public:
    enum class Kind { Plain, Disableable, Toggle };

    static constexpr qreal HEIGHT = 33;
    // Wide enough for a fingertip.
    static constexpr qreal ICON_BUTTON_WIDTH = 44;
    static constexpr qreal ICON_SIZE = 24;
    static constexpr qreal LABEL_PADDING = 12;

    explicit BarButton(Kind kind = Kind::Plain, QGraphicsItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    // An asset of assets/icons, such as "UndoIcon".
    void setIcon(const QString &iconName);
    void setLabel(const QString &label);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void onFrameChanged() override;

private:
    void showFrameContent();

    Kind m_kind;
    SvgClip *m_icon = nullptr;
    TextField *m_label = nullptr;
};
