/*
 * Lays out a titled dialog from the top down with one running height, m_y, which each added text
 * moves on. The box begins at a provisional height of 200, and only finish gives it the real one.
 */
#include "mainMenu/GlossaryDisplay.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/TextField.h"
#include "library/panels/PanelText.h"

namespace {
constexpr qreal SECTION_GAP = 8;
// Lines of one entry after another share their gutters, so a long list still fits a low window.
constexpr qreal ROW_OVERLAP = TextField::GUTTER;
const QColor MEANING(255, 255, 255, 191);
} // namespace

GlossaryDisplay::GlossaryDisplay(const QString &title, qreal boxWidth, qreal termWidth, QGraphicsItem *parent)
    : DialogDisplay(boxWidth, 200, parent), m_termWidth(termWidth), m_y(DialogLook::HEADER_HEIGHT + 8)
{
    addTitle(QStringLiteral("headerText"), boxWidth - 2 * DialogLook::MARGIN)->setText(title);
}

TextField *GlossaryDisplay::addText(const QString &text, qreal x, qreal width, bool bold, const QColor &colour)
{
    // The field starts one gutter to the left, so that the letters themselves begin at x.
    return PanelText::paragraph(box(), text, x - TextField::GUTTER, m_y, width, bold, colour);
}

void GlossaryDisplay::addIntroduction(const QString &text)
{
    const qreal width = boxBackground()->width() - 2 * DialogLook::MARGIN + 2 * TextField::GUTTER;
    m_y += addText(text, DialogLook::MARGIN, width, false, DialogLook::BODY)->height() + SECTION_GAP / 2;
}

void GlossaryDisplay::addSection(const QString &caption)
{
    // The gap parts a section from the entries above it; a caption before the first entry needs
    // none.
    if (m_entries > 0)
        m_y += SECTION_GAP;
    m_y += addText(caption, DialogLook::MARGIN, m_termWidth, true, DialogLook::TITLE)->height() - ROW_OVERLAP;
}

void GlossaryDisplay::addEntry(const QString &term, const QString &meaning)
{
    const qreal meaningX = DialogLook::MARGIN + m_termWidth;
    const qreal meaningWidth = boxBackground()->width() - DialogLook::MARGIN - meaningX + 2 * TextField::GUTTER;
    const qreal termHeight = addText(term, DialogLook::MARGIN, m_termWidth, true, DialogLook::BODY)->height();
    // The taller cell sets the row's height, so a meaning of several lines pushes the next entry
    // down.
    m_y += std::max(termHeight, addText(meaning, meaningX, meaningWidth, false, MEANING)->height()) - ROW_OVERLAP;
    ++m_entries;
}

void GlossaryDisplay::finish()
{
    AdvancedClip *bar = addBottomBar(BAR_HEIGHT);
    // The last row gave up an overlap for a follower that never came; it is added back here.
    bar->setY(m_y + ROW_OVERLAP);
    placeButtons({addButton(box(), QStringLiteral("closeButton"), QStringLiteral("Close"))},
                 boxBackground()->width() - DialogLook::MARGIN, bar->y() + BAR_HEIGHT / 2);
    boxBackground()->setHeight(bar->y() + bar->height());
}
