#pragma once

#include "library/display/AdvancedClip.h"

class DialogBackdrop;
class DialogBoxBackground;
class DialogButton;
class TextField;

// The editor clip of a dialog, the base of every dialog's look: the child
// `background` (the window-wide backdrop) and the child `panel` (the inner
// box, whose own child `background` has a frame per theme). Subclasses put
// their controls into box() with the makers below, so every dialog looks alike.
class DialogDisplay : public AdvancedClip
{
    Q_OBJECT

public:
    explicit DialogDisplay(qreal boxWidth, qreal boxHeight, QGraphicsItem *parent = nullptr);

    DialogBackdrop *backdrop() const { return m_backdrop; }
    AdvancedClip *box() const { return m_box; }
    DialogBoxBackground *boxBackground() const { return m_boxBackground; }

    // A title in the header band: 18 px bold white, one line.
    TextField *addTitle(const QString &name, qreal width);
    // Body text below the header: 14 px white at 85 %, wrapping and growing downward.
    TextField *addBodyText(const QString &name, qreal x, qreal y, qreal width);
    // A bar of the box's width for the dialog's buttons.
    AdvancedClip *addBottomBar(qreal height = 33, const QString &name = QStringLiteral("bottomBar"));
    // A standard button in `parent` (the box or a bar), placed with placeButtons.
    DialogButton *addButton(AdvancedClip *parent, const QString &name, const QString &label);
    // Lines buttons up left to right, 10 apart, the last ending at rightEdge, centred on middleY.
    static void placeButtons(const QList<DialogButton *> &buttons, qreal rightEdge, qreal middleY);

private:
    DialogBackdrop *m_backdrop;
    AdvancedClip *m_box;
    DialogBoxBackground *m_boxBackground;
};
