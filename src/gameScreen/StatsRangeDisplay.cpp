/*
 * Builds one range with its track, arrow and four texts, all measured from the track's origin and
 * span. Values and the arrow's x are left to StatsPanel::updateRenderer, which reads origin() and
 * span() back to place the arrow.
 */
#include "gameScreen/StatsRangeDisplay.h"

#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"

namespace {
constexpr int TEXT_SIZE = 12;
constexpr qreal TRACK_Y = 29;
} // namespace

StatsRangeDisplay::StatsRangeDisplay(qreal origin, qreal span, QGraphicsItem *parent)
    : AdvancedClip(parent), m_origin(origin), m_span(span)
{
    // Leaves origin units free on both sides of the track: 2 * 20 + 100 = 140.
    setActualSize(2 * origin + span, HEIGHT);
    const qreal half = span / 2;
    addText(QStringLiteral("nameText"), origin, 0, span, Qt::AlignLeft, true)->setColor(DialogLook::BODY);
    auto *track = AdvancedClip::create<FilledBox>(QColor(255, 255, 255, 77), 1.5);
    track->setParentItem(this);
    track->setActualSize(span, 3);
    track->setPos(origin, TRACK_Y);
    auto *arrow = addNamedChild(QStringLiteral("arrow"), AdvancedClip::create<SvgClip>(QStringLiteral("icons/StatsArrow")));
    // Stands 2 units above the track, whatever the arrow's height.
    arrow->setY(TRACK_Y - arrow->height() - 2);
    addText(QStringLiteral("lowText"), origin, TRACK_Y + 5, half, Qt::AlignLeft, false);
    addText(QStringLiteral("highText"), origin + half, TRACK_Y + 5, half, Qt::AlignRight, false);
    addText(QStringLiteral("averageText"), origin, TRACK_Y + 22, span, Qt::AlignLeft, true);
}

TextField *StatsRangeDisplay::addText(const QString &name, qreal x, qreal y, qreal width, Qt::Alignment alignment,
                                      bool bold)
{
    auto *text = addNamedChild(name, new TextField);
    text->setFontStyle(TEXT_SIZE, bold);
    text->setColor(Qt::white);
    // Wider by a gutter on each side and moved left by one, so that the text itself, not the
    // field's edge, lines up with x.
    text->setSize(width + 2 * TextField::GUTTER, TEXT_SIZE + 8);
    text->setAlignment(alignment);
    text->setAcceptedMouseButtons(Qt::NoButton);
    text->setPos(x - TextField::GUTTER, y);
    return text;
}
