#pragma once

#include "library/display/DialogDisplay.h"

// The look of a dialog that lists short entries under a title: a term (or a
// key) in bold at the left and what it means beside it, optionally in
// sections, then `closeButton` on a bottom bar. Subclasses add the entries
// in their constructor and call finish().
class GlossaryDisplay : public DialogDisplay
{
    Q_OBJECT

public:
    static constexpr qreal BAR_HEIGHT = 44;

    GlossaryDisplay(const QString &title, qreal boxWidth, qreal termWidth, QGraphicsItem *parent = nullptr);

protected:
    void addIntroduction(const QString &text);
    void addSection(const QString &caption);
    void addEntry(const QString &term, const QString &meaning);
    // Puts the bottom bar under the last entry and fits the box to it.
    void finish();

private:
    TextField *addText(const QString &text, qreal x, qreal width, bool bold, const QColor &colour);

    qreal m_termWidth;
    qreal m_y;
    int m_entries = 0;
};
