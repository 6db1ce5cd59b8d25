#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QGraphicsDropShadowEffect;
class QGraphicsObject;
class Timer;

// The two glows of a card or a pile slot: the hover glow and the selection
// glow, one at a time on the target item, fading out by 0.1 alpha every 10 ms.
class HighlightGlow : public QObject
{
    Q_OBJECT

public:
    static constexpr QRgb HIGHLIGHT_COLOUR = 0x00CCFF;
    static constexpr QRgb SELECTED_COLOUR = 0xFF6600;
    static constexpr int FADE_DELAY = 10;

    explicit HighlightGlow(QGraphicsObject *target);

    void showHighlight();
    void showSelectedHighlight();
    void hideHighlight();

    // The glow on the target now: its colour (alpha included), or an invalid colour.
    QColor shownColour() const;
    bool fading() const;

private:
    enum class Kind { None, Hover, Selected };

    void show(Kind kind);
    void fadeStep();
    void apply();
    void remove();

    QGraphicsObject *m_target;
    Timer *m_fadeTimer = nullptr;
    Kind m_current = Kind::None;
    double m_alpha = 0;
    QPointer<QGraphicsDropShadowEffect> m_effect;
};
