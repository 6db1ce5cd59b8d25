/*
 * Builds a scoring table from text fields and paints the lines between them. The constructor only
 * stores the width and the choice of hands; draw() later passes them to setup(), which places the
 * texts and records the table's size. The column positions come from the headings, so the texts
 * and the painted dividers agree as long as both use the same widths.
 */
#include "mainMenu/PokerSquareHelpPanel.h"

#include "library/display/TextField.h"
#include "library/panels/PanelText.h"

#include <QPainter>

namespace {
// The names, descriptions and examples down to PAIR_OF_FOURS are shared by both score lists, so a
// change here shows in the two tables.
const QString STRAIGHT_FLUSH = QStringLiteral("Straight Flush");
const QString FOUR_OF_A_KIND = QStringLiteral("Four Of A Kind");
const QString STRAIGHT = QStringLiteral("Straight");
const QString FULL_HOUSE = QStringLiteral("Full House");
const QString THREE_OF_A_KIND = QStringLiteral("Three Of A Kind");
const QString FLUSH = QStringLiteral("Flush");
const QString TWO_PAIR = QStringLiteral("Two Pair");
const QString ONE_PAIR = QStringLiteral("One Pair");

const QString SUIT_SEQUENCE = QStringLiteral("5 cards in suit sequence");
const QString FOUR_SAME = QStringLiteral("4 cards of the same rank");
const QString SEQUENCE_NOT_SUIT = QStringLiteral("5 cards in sequence but not suit");
const QString THREE_PLUS_TWO = QStringLiteral("3 cards of the same rank plus 2 cards of the same rank");
const QString THREE_SAME = QStringLiteral("3 cards of the same rank");
const QString FIVE_SAME_SUIT = QStringLiteral("5 cards of the same suit");
const QString TWO_PAIRS = QStringLiteral("2 pairs of cards with the same rank");
const QString ONE_PAIR_SAME = QStringLiteral("1 pair of cards with the same rank");

// Each example has five cards and fits one hand only: HEARTS leaves out the 2, which would
// otherwise make it a straight flush.
const QString LOW_STRAIGHT_FLUSH = QStringLiteral("A,2,3,4,5 of hearts");
const QString FOUR_NINES = QStringLiteral("9,9,9,9,8");
const QString RUN_TO_EIGHT = QStringLiteral("4,5,6,7,8");
const QString NINES_OVER_EIGHTS = QStringLiteral("9,9,9,8,8");
const QString THREE_FOURS = QStringLiteral("4,4,4,6,7");
const QString HEARTS = QStringLiteral("A,3,4,5,8 of hearts");
const QString FOURS_AND_SIXES = QStringLiteral("4,4,6,6,7");
const QString PAIR_OF_FOURS = QStringLiteral("4,4,6,7,9");
} // namespace

const QList<PokerSquareHelpPanel::Hand> &PokerSquareHelpPanel::dataEnglish()
{
    // Rows appear in list order, highest score first. Here a straight (12) stands above a full
    // house (10) and a flush (5).
    static const QList<Hand> hands{
        {STRAIGHT_FLUSH, SUIT_SEQUENCE, LOW_STRAIGHT_FLUSH, QStringLiteral("30")},
        {FOUR_OF_A_KIND, FOUR_SAME, FOUR_NINES, QStringLiteral("16")},
        {STRAIGHT, SEQUENCE_NOT_SUIT, RUN_TO_EIGHT, QStringLiteral("12")},
        {FULL_HOUSE, THREE_PLUS_TWO, NINES_OVER_EIGHTS, QStringLiteral("10")},
        {THREE_OF_A_KIND, THREE_SAME, THREE_FOURS, QStringLiteral("6")},
        {FLUSH, FIVE_SAME_SUIT, HEARTS, QStringLiteral("5")},
        {TWO_PAIR, TWO_PAIRS, FOURS_AND_SIXES, QStringLiteral("3")},
        {ONE_PAIR, ONE_PAIR_SAME, PAIR_OF_FOURS, QStringLiteral("1")},
    };
    return hands;
}

const QList<PokerSquareHelpPanel::Hand> &PokerSquareHelpPanel::dataAmerican()
{
    // A royal flush has its own row here, and a flush (20) stands above a straight (15), so the
    // shared rows come in another order than in dataEnglish().
    static const QList<Hand> hands{
        {QStringLiteral("Royal Flush"), QStringLiteral("5 cards in suit sequence 10 to A"),
         QStringLiteral("10,J,Q,K,A of hearts"), QStringLiteral("100")},
        {STRAIGHT_FLUSH, SUIT_SEQUENCE, LOW_STRAIGHT_FLUSH, QStringLiteral("75")},
        {FOUR_OF_A_KIND, FOUR_SAME, FOUR_NINES, QStringLiteral("50")},
        {FULL_HOUSE, THREE_PLUS_TWO, NINES_OVER_EIGHTS, QStringLiteral("25")},
        {FLUSH, FIVE_SAME_SUIT, HEARTS, QStringLiteral("20")},
        {STRAIGHT, SEQUENCE_NOT_SUIT, RUN_TO_EIGHT, QStringLiteral("15")},
        {THREE_OF_A_KIND, THREE_SAME, THREE_FOURS, QStringLiteral("10")},
        {TWO_PAIR, TWO_PAIRS, FOURS_AND_SIXES, QStringLiteral("5")},
        {ONE_PAIR, ONE_PAIR_SAME, PAIR_OF_FOURS, QStringLiteral("2")},
    };
    return hands;
}

PokerSquareHelpPanel::PokerSquareHelpPanel(std::shared_ptr<SharedObject> sharedObject, qreal width, bool english,
                                           QGraphicsItem *parent)
    : SimplePanel(std::move(sharedObject), parent),
      headings{{QStringLiteral("Hand"), 112},
               {QStringLiteral("Description"), 0},
               {QStringLiteral("Example"), 150},
               {QStringLiteral("Score"), 51}},
      m_width(width),
      m_english(english)
{
    // Opacity passes down to child items, so it dims more than what paint() draws.
    setOpacity(0.5);
}

void PokerSquareHelpPanel::draw()
{
    // Drawn once, when the table is whole, so that a subclass's setup is the one that runs.
    if (m_rect.isNull())
        setup(m_width, m_english ? dataEnglish() : dataAmerican());
}

// A heading width of 0 is a marker, not a size. Until setup() has worked out m_descriptionWidth
// the column counts as 0 wide, so columnX() and dividerX() give the final places only after that.
qreal PokerSquareHelpPanel::columnWidth(const Heading &heading) const
{
    return heading.width == 0 ? m_descriptionWidth : heading.width;
}

QList<qreal> PokerSquareHelpPanel::columnX() const
{
    QList<qreal> xs;
    qreal x = 0;
    for (const Heading &heading : headings) {
        xs << x;
        x += columnWidth(heading) + GAP;
    }
    return xs;
}

// A divider stands where a column ends, at the start of the gap, and the last column has none. For
// a table 600 wide, the default headings give dividers at 112, 383 and 541, while the texts start
// at 0, 120, 391 and 549.
QList<qreal> PokerSquareHelpPanel::dividerX() const
{
    QList<qreal> xs;
    qreal x = 0;
    for (qsizetype column = 0; column + 1 < headings.size(); ++column) {
        x += columnWidth(headings[column]);
        xs << x;
        x += GAP;
    }
    return xs;
}

TextField *PokerSquareHelpPanel::addText(const QString &text, qreal x, qreal y, qreal width)
{
    return PanelText::paragraph(this, text, x, y, width);
}

void PokerSquareHelpPanel::setup(qreal width, const QList<Hand> &hands)
{
    // The description column takes the rest, so that the last column ends at the table's width.
    qreal taken = -GAP;
    // Starting at minus one GAP leaves gaps only between columns. The default headings take 112 +
    // 0 + 150 + 51 + 3 * 8 = 337, so a width of 600 leaves 263 for the description.
    for (const Heading &heading : headings)
        taken += heading.width + GAP;
    m_descriptionWidth = width - taken;

    // Needs m_descriptionWidth, so it must come after the line above.
    const QList<qreal> xs = columnX();
    // A row is as high as its tallest text, so a description that wraps pushes the next row down.
    // The texts must come in heading order and not outnumber the headings, since each one indexes
    // both lists.
    auto addRow = [&](const QStringList &texts, qreal y) {
        qreal height = 0;
        for (qsizetype column = 0; column < texts.size(); ++column)
            height = std::max(height, addText(texts[column], xs[column], y, columnWidth(headings[column]))->height());
        return height;
    };

    QStringList titles;
    for (const Heading &heading : headings)
        titles << heading.text;
    m_headerHeight = addRow(titles, 0);
    qreal y = m_headerHeight;
    for (const Hand &hand : hands)
        y += addRow({hand.name, hand.description, hand.example, hand.score}, y);

    // contentRect() returns m_rect, and Qt must be told before an item's bounds change, or the
    // scene keeps using the old ones. A set m_rect also tells draw() that the table exists.
    prepareGeometryChange();
    m_rect = QRectF(0, 0, width, y);
    setActualSize(width, y);
}

void PokerSquareHelpPanel::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    // The header line lies on the top edge of the first hand's row and takes no height of its own.
    painter->drawRect(QRectF(0, m_headerHeight, m_rect.width(), LINE));
    for (qreal x : dividerX())
        painter->drawRect(QRectF(x, 0, LINE, m_rect.height()));
}
