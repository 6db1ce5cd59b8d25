/*
 * Builds a score table in one constructor run, from top to bottom: a backdrop, a title, a row of
 * headings, the frame rows and two buttons. A running y carries the layout down from the first
 * row, so a taller row or an added gap shifts what follows. The backdrop gets its height last,
 * once y is final. The point cells and the buttons are registered under names, by which other code
 * finds them to write texts or answer clicks.
 */
#include "controllers/BowlingStatsWindow.h"

#include "library/display/DialogBoxBackground.h"
#include "library/display/DialogButton.h"
#include "library/display/DialogLook.h"
#include "library/display/FilledBox.h"
#include "library/display/Label.h"
#include "library/display/TextField.h"

namespace {

constexpr qreal MARGIN = 10;
constexpr qreal HEADER_HEIGHT = 28;
constexpr qreal HEADINGS_Y = 32;
constexpr qreal FIRST_ROW_Y = 50;
constexpr qreal ROW_HEIGHT = 22;
constexpr qreal BONUS_GAP = 6;
constexpr qreal BUTTON_GAP = 6;
constexpr int TEXT_SIZE = 12;
constexpr int HEADING_SIZE = 10;
constexpr int COUNTED_FRAMES = 10;

// The sheet's columns: the frame's number, its two balls, its points.
struct Column
{
    qreal x;
    qreal width;
    Qt::Alignment alignment;
};
// The gutter is taken off the left edge so that the text, not its field, lines up with the margin.
// POINTS gains the same gutter on the right: 161 - 86 - 10 = 65, plus the gutter.
constexpr Column NUMBER{MARGIN - TextField::GUTTER, 20, Qt::AlignLeft};
constexpr Column BALL1{32, 24, Qt::AlignHCenter};
constexpr Column BALL2{58, 24, Qt::AlignHCenter};
constexpr Column POINTS{86, BowlingStatsWindow::WIDTH - 86 - MARGIN + TextField::GUTTER, Qt::AlignHCenter};

const QColor DIM(255, 255, 255, 128);
const QColor BAND(255, 255, 255, 10);
const QColor RULE(255, 255, 255, 31);

TextField *text(QGraphicsItem *parent, const Column &column, qreal y, const QString &value, int size,
                const QColor &colour)
{
    auto *field = new TextField(parent);
    field->setFontStyle(size, true);
    field->setColor(colour);
    field->setAlignment(column.alignment);
    field->setSize(column.width, size + 6);
    field->setPos(column.x, y);
    // With no mouse buttons accepted, a press on the text goes to whatever lies beneath it.
    field->setAcceptedMouseButtons(Qt::NoButton);
    field->setText(value);
    return field;
}

FilledBox *band(QGraphicsItem *parent, qreal y, qreal height, const QColor &colour)
{
    auto *box = AdvancedClip::create<FilledBox>(colour);
    box->setParentItem(parent);
    box->setActualSize(BowlingStatsWindow::WIDTH - 2 * MARGIN, height);
    box->setPos(MARGIN, y);
    box->setAcceptedMouseButtons(Qt::NoButton);
    return box;
}

} // namespace

BowlingStatsWindow::BowlingStatsWindow(QGraphicsItem *parent) : AdvancedClip(parent)
{
    // Parented before the other children: siblings of equal z stack in the order they were added,
    // so the backdrop stays behind the text and bands.
    auto *box = AdvancedClip::create<DialogBoxBackground>();
    box->headerHeight = HEADER_HEIGHT;
    box->setParentItem(this);

    auto *title = new Label(QStringLiteral("SCORE SHEET"), DialogLook::BODY_SIZE, true, DialogLook::TITLE, this);
    title->setPos(MARGIN - TextField::GUTTER, std::floor((HEADER_HEIGHT - title->height()) / 2));

    text(this, NUMBER, HEADINGS_Y, QStringLiteral("#"), HEADING_SIZE, DIM);
    text(this, BALL1, HEADINGS_Y, QStringLiteral("1ST"), HEADING_SIZE, DIM);
    text(this, BALL2, HEADINGS_Y, QStringLiteral("2ND"), HEADING_SIZE, DIM);
    text(this, POINTS, HEADINGS_Y, QStringLiteral("POINTS"), HEADING_SIZE, DIM);

    // Ten rows of 22 take y from 50 to 270, the gap lifts it to 276, and the two bonus rows end at
    // 320.
    qreal y = FIRST_ROW_Y;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        if (frame == COUNTED_FRAMES + 1) {
            // The bonus frames only add to the tenth.
            band(this, y + BONUS_GAP / 2 - 0.5, 1, RULE);
            y += BONUS_GAP;
        }
        // Odd rows get a stripe. It has to be added before the row's text, or it would be painted
        // over it.
        if (frame % 2 == 1)
            band(this, y, ROW_HEIGHT, BAND);
        // text() makes a field of size + 6, here 18, so in a row of 22 it starts 2 below the top.
        // A change to that 6 must be made in both places.
        const qreal textY = y + (ROW_HEIGHT - TEXT_SIZE - 6) / 2;
        const QColor &colour = frame > COUNTED_FRAMES ? DIM : DialogLook::BODY;
        text(this, NUMBER, textY, QString::number(frame), TEXT_SIZE, DIM);
        const QString name = QStringLiteral("frame%1").arg(frame);
        const QString none = QStringLiteral("-");
        const bool first = frame == 1;
        addNamedChild(name + QStringLiteral("Ball1Points"),
                      text(this, BALL1, textY, first ? QStringLiteral("0") : none, TEXT_SIZE, colour));
        addNamedChild(name + QStringLiteral("Ball2Points"), text(this, BALL2, textY, none, TEXT_SIZE, colour));
        addNamedChild(name + QStringLiteral("Points"),
                      text(this, POINTS, textY, first ? QStringLiteral("0") : none, TEXT_SIZE, colour));
        y += ROW_HEIGHT;
    }

    y += BUTTON_GAP + 4;
    for (const auto &[name, label] : {std::pair{QStringLiteral("rollBallButton"), QStringLiteral("Roll ball")},
                                      std::pair{QStringLiteral("nextFrameButton"), QStringLiteral("Next frame")}}) {
        auto *button = addNamedChild(name, AdvancedClip::create<DialogButton>(label));
        button->setWidth(WIDTH - 2 * MARGIN);
        button->setPos(MARGIN, y);
        y += DialogLook::BUTTON_HEIGHT + BUTTON_GAP;
    }
    // The loop leaves one BUTTON_GAP below the last button, which is exchanged here for the bottom
    // margin.
    box->setActualSize(WIDTH, y - BUTTON_GAP + MARGIN);
    setActualSize(WIDTH, box->height());
}
