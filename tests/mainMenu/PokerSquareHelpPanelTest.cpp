/*
 * Builds scoring tables without a scene and checks what they hold and paint against literal
 * values. The texts are read back from a table's child items by position, so the expected lists
 * describe what a player sees and not how the rows are stored. Column positions and widths are
 * compared exactly, and row heights are worked out from the texts themselves. The lines are no
 * child items, so one test paints a table into an image and looks at single pixels.
 */
#include "library/display/TextField.h"
#include "mainMenu/CribbageSquareHelpPanel.h"
#include "mainMenu/PokerSquareHelpPanel.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// The table's texts as drawn, row by row (by their y) and left to right.
std::vector<QStringList> drawnRows(const PokerSquareHelpPanel &table, std::vector<qreal> *rowTops = nullptr)
{
    // The outer key is y and the inner key is x, so both maps sort themselves into reading order
    // whatever the order of the child items. Texts form one row only if their y values are exactly
    // equal, and a second text at the same x and y would replace the first.
    std::map<qreal, std::map<qreal, QString>> cells;
    for (QGraphicsItem *item : table.childItems()) {
        // Other kinds of child are passed over: toGraphicsObject() gives null for a plain item,
        // and qobject_cast turns null or another type into null.
        if (auto *text = qobject_cast<TextField *>(item->toGraphicsObject()))
            cells[text->y()][text->x()] = text->text();
    }
    std::vector<QStringList> rows;
    for (const auto &[y, row] : cells) {
        QStringList texts;
        for (const auto &[x, text] : row)
            texts << text;
        rows.push_back(texts);
        if (rowTops)
            rowTops->push_back(y);
    }
    return rows;
}

// Starts at row 1 to leave out the headings. A row with too few texts gives an empty string
// through value(), so it shows up as a mismatch instead of an index out of range.
QStringList column(const std::vector<QStringList> &rows, int index)
{
    QStringList texts;
    for (std::size_t row = 1; row < rows.size(); ++row)
        texts << rows[row].value(index);
    return texts;
}

struct TableCase
{
    const char *name;
    // Each call makes a new table that the caller must delete. The Cribbage entry returns its
    // derived panel through the same base pointer, so one loop serves all three.
    std::function<PokerSquareHelpPanel *()> make;
    QStringList hands;
    QStringList scores;
    qreal descriptionWidth;
    // The three number lists depend on each other. A divider stands at the right edge of its
    // column and the next column begins 8 further on: in the English table 0 + 112 = 112, then 120
    // + 228 = 348, then 356 + 150 = 506, and the last column runs from 514 to 514 + 51 = 565. A
    // changed width therefore moves every later number.
    QList<qreal> widths;
    QList<qreal> columnX;
    QList<qreal> dividerX;
};

std::vector<TableCase> tableCases()
{
    return {
        {"English",
         [] { return AdvancedClip::create<PokerSquareHelpPanel>(nullptr, 565, true); },
         {"Straight Flush", "Four Of A Kind", "Straight", "Full House", "Three Of A Kind", "Flush", "Two Pair",
          "One Pair"},
         {"30", "16", "12", "10", "6", "5", "3", "1"},
         228,
         {112, 228, 150, 51},
         {0, 120, 356, 514},
         {112, 348, 506}},
        {"American",
         [] { return AdvancedClip::create<PokerSquareHelpPanel>(nullptr, 565, false); },
         {"Royal Flush", "Straight Flush", "Four Of A Kind", "Full House", "Flush", "Straight", "Three Of A Kind",
          "Two Pair", "One Pair"},
         {"100", "75", "50", "25", "20", "15", "10", "5", "2"},
         228,
         {112, 228, 150, 51},
         {0, 120, 356, 514},
         {112, 348, 506}},
        {"Cribbage",
         [] { return AdvancedClip::create<CribbageSquareHelpPanel>(nullptr, 565); },
         {"Fifteen", "Pair", "Run", "Flush", "His Nobs"},
         {"2", "2", "1 per card", "1 per card", "1"},
         246,
         {65, 246, 150, 80},
         {0, 73, 327, 485},
         {65, 319, 477}},
    };
}

TEST(PokerSquareHelpPanelTest, EachTableListsItsHandsInOrderInItsColumns)
{
    for (const TableCase &c : tableCases()) {
        SCOPED_TRACE(c.name);
        // No parent or scene owns the table here, so the unique_ptr has to delete it.
        std::unique_ptr<PokerSquareHelpPanel> table(c.make());
        EXPECT_EQ(table->descriptionWidth(), c.descriptionWidth);
        EXPECT_EQ(table->columnX(), c.columnX);
        EXPECT_EQ(table->dividerX(), c.dividerX);
        EXPECT_EQ(c.columnX.last() + c.widths.last(), 565) << "the last column ends where the table does";
        EXPECT_EQ(table->opacity(), 0.5);

        const std::vector<QStringList> rows = drawnRows(*table);
        // One row more than there are hands, for the headings. It is an ASSERT because rows[0] is
        // read next.
        ASSERT_EQ(rows.size(), std::size_t(c.hands.size() + 1));
        EXPECT_EQ(rows[0], QStringList({"Hand", "Description", "Example", "Score"}));
        EXPECT_EQ(column(rows, 0), c.hands);
        EXPECT_EQ(column(rows, 3), c.scores);
        for (QGraphicsItem *item : table->childItems()) {
            auto *text = qobject_cast<TextField *>(item->toGraphicsObject());
            // indexOf() gives -1 for an x that is no column start, and the ASSERT below stops the
            // test before that is used as an index into the widths.
            const int index = int(c.columnX.indexOf(text->x()));
            ASSERT_GE(index, 0) << text->text().toStdString() << " stands at a column's x";
            EXPECT_EQ(text->width(), c.widths[index]) << "as wide as its column";
            EXPECT_EQ(text->font().pixelSize(), 14);
            EXPECT_TRUE(text->font().bold());
            EXPECT_EQ(text->acceptedMouseButtons(), Qt::NoButton);
        }
    }
}

TEST(PokerSquareHelpPanelTest, RowsAreWrittenAsTheyAreShown)
{
    std::unique_ptr<PokerSquareHelpPanel> american(AdvancedClip::create<PokerSquareHelpPanel>(nullptr, 565, false));
    std::unique_ptr<PokerSquareHelpPanel> cribbage(AdvancedClip::create<CribbageSquareHelpPanel>(nullptr, 565));
    // Row 0 holds the headings, so index 1 is the first hand and index 4 the fourth.
    EXPECT_EQ(drawnRows(*american)[1],
              QStringList({"Royal Flush", "5 cards in suit sequence 10 to A", "10,J,Q,K,A of hearts", "100"}));
    EXPECT_EQ(drawnRows(*american)[4], QStringList({"Full House", "3 cards of the same rank plus 2 cards of the same rank",
                                                    "9,9,9,8,8", "25"}));
    EXPECT_EQ(drawnRows(*cribbage)[5],
              QStringList({"His Nobs", "Jack of the same suit as the starter",
                           "6,7,8,9,J of hearts (the starter is the 5  of hearts)", "1"}));
}

TEST(PokerSquareHelpPanelTest, ARowIsAsTallAsItsTallestTextAndTheLinesRunThroughTheWholeTable)
{
    std::unique_ptr<PokerSquareHelpPanel> table(AdvancedClip::create<PokerSquareHelpPanel>(nullptr, 565, true));
    std::map<qreal, qreal> rowHeights; // top → tallest text
    const TextField *fullHouse = nullptr;
    for (QGraphicsItem *item : table->childItems()) {
        auto *text = qobject_cast<TextField *>(item->toGraphicsObject());
        // A y seen for the first time starts with height 0, so the maximum is right from the first
        // text of a row on.
        rowHeights[text->y()] = std::max(rowHeights[text->y()], text->height());
        if (text->text().startsWith(QStringLiteral("3 cards of the same rank plus")))
            fullHouse = text;
    }
    // Walks the rows from the top down, adding up heights. A gap or an overlap between two rows
    // shows as a y that differs from the sum so far, and the final sum must be the table's height.
    qreal top = 0;
    for (const auto &[y, height] : rowHeights) {
        EXPECT_EQ(y, top) << "each row starts where the one above ends";
        top += height;
    }
    EXPECT_EQ(table->height(), top);
    EXPECT_EQ(rowHeights.begin()->second, table->headerHeight());
    ASSERT_NE(fullHouse, nullptr);
    // Makes sure the description really wraps at this width; without a second line the height
    // check below would prove little.
    EXPECT_GE(fullHouse->numLines(), 2);
    EXPECT_EQ(rowHeights[fullHouse->y()], fullHouse->height()) << "the two-line description sets the row's height";

    // Wider and taller than the table, so the pixel just past the right end of the header line, at
    // x 565, still lies within the image.
    QImage image(600, int(table->height()) + 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Calling paint() directly draws only the table's own lines: the child texts are left out and
    // the item opacity of 0.5 is not applied, so a line pixel is pure white on the black ground.
    table->paint(&painter, &option, nullptr);
    painter.end();
    const int last = int(table->height()) - 1;
    for (qreal x : table->dividerX()) {
        EXPECT_EQ(image.pixel(int(x), 0), qRgb(255, 255, 255)) << x;
        EXPECT_EQ(image.pixel(int(x), last), qRgb(255, 255, 255)) << x;
    }
    const int line = int(table->headerHeight());
    EXPECT_EQ(image.pixel(0, line), qRgb(255, 255, 255));
    // A line of 565 pixels from x 0 covers 0 to 564, so 564 is its last white pixel and 565 is
    // black again.
    EXPECT_EQ(image.pixel(564, line), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(565, line), qRgb(0, 0, 0)) << "the header line is 565 long";
    // x 20 lies inside the first column, well left of its divider at 112, so only a horizontal
    // line could colour this pixel.
    EXPECT_EQ(image.pixel(20, line + 30), qRgb(0, 0, 0)) << "no line between the body rows";
}

} // namespace
