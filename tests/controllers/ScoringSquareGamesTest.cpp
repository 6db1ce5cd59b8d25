/*
 * Deals squares of known cards, fills them from the waste and checks the points, the win or loss
 * and the undo. The waste must show the very card that the next play names, so dealInOrder fixes
 * the deck and fillSquare then places the same cards in the same order. Results are read in three
 * ways: the engine's score, its won and lost signals, and the point texts, which lineTexts sorts
 * by their position into one string.
 */
#include "support/CardNotation.h"
#include "support/DeckOrder.h"
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "library/display/TextField.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

namespace {

// Poker Square and Cribbage Square played as a player does: each card dragged
// (or clicked, then its place clicked) from the waste into the square.
class ScoringSquareGamesTest : public RulesFixture
{
protected:
    // The code's table dealt so that the cards come in this order, the first on the waste.
    CardEngine *dealInOrder(const QString &code, const QStringList &cards)
    {
        // Maps a place in the deal to its card: 0 is the first on the waste, 1 the next one drawn.
        // The size passed along with it makes the pack exactly as long as the list.
        std::map<int, QString> byIndex;
        for (int index = 0; index < cards.size(); ++index)
            byIndex[index] = cards.at(index);
        QList<CardRecord> order = DeckOrder::firstDealt(byIndex, static_cast<int>(cards.size()));
        // Only the poker codes need this step; the cribbage order is dealt as it was built.
        if (code.startsWith(QLatin1String("poker")))
            order = DeckOrder::acesHigh(order);
        return deal(code, order);
    }

    // Places the waste's card after card into the square, row by row.
    void fillSquare(const QStringList &rows)
    {
        // The row and the place in it name the slot, so the second card of the third row goes to
        // slots2.1. A list with its last card cut off therefore leaves only the last place open.
        for (int row = 0; row < rows.size(); ++row) {
            const QStringList cards = rows.at(row).split(QLatin1Char(' '));
            for (int place = 0; place < cards.size(); ++place)
                play({{cards.at(place), QStringLiteral("slots%1.%2").arg(row).arg(place), MOVES}});
        }
    }

    // The points beside the rows, top to bottom, and above the columns, left to right.
    QString lineTexts() const
    {
        // The texts carry no mark of their line, so they are told apart by position alone. Every
        // text field on the piles' layer is taken, which means that another text put there would
        // change the result.
        std::vector<const TextField *> texts;
        for (QGraphicsItem *item : driver->stock()->parentItem()->childItems()) {
            if (auto *text = dynamic_cast<const TextField *>(item))
                texts.push_back(text);
        }
        // Without a text there is no greatest or least element to dereference below.
        if (texts.empty())
            return QStringLiteral("(no texts)");
        // The row texts stand in one column at the far right, so they share the greatest x.
        const qreal rowX = (*std::max_element(texts.begin(), texts.end(), [](auto *a, auto *b) { return a->x() < b->x(); }))->x();
        // The column texts stand in one line at the top, so they share the least y.
        const qreal columnY = (*std::min_element(texts.begin(), texts.end(), [](auto *a, auto *b) { return a->y() < b->y(); }))->y();
        std::vector<const TextField *> rows, columns;
        // The match on x is exact: a row text slightly out of its column is counted among the
        // column texts, where its y is then held against columnY.
        for (const TextField *text : texts)
            (text->x() == rowX ? rows : columns).push_back(text);
        // The child items do not come in reading order, so each group is sorted along its own
        // direction.
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        std::sort(columns.begin(), columns.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        QStringList parts;
        for (const auto *group : {&rows, &columns}) {
            QStringList points;
            for (const TextField *text : *group) {
                // A misplaced text gives a string that no expected value equals, so the layout is
                // checked along with the points.
                if (group == &columns && text->y() != columnY)
                    return QStringLiteral("(a text out of line)");
                points << text->text();
            }
            parts << points.join(QLatin1Char(' '));
        }
        return QStringLiteral("rows ") + parts.at(0) + QStringLiteral(" | columns ") + parts.at(1);
    }
};

// Hands that total exactly the target and one point less.
const QStringList ENGLISH_70 = {"2S 3S 4S 5S 6S", "2H 3H 4H 5H 6H", "7D 9D JD KD AD", "8C TD QC AC 3D",
                                "9C JC KC 4D 7C"};
// By rows: two straight flushes at 30, two pairs at 3 and the eights at 1 make 64. The pair at the
// top of each of the five columns adds 1, which gives 69.
const QStringList ENGLISH_69 = {"2S 3S 4S 5S 6S", "2H 3H 4H 5H 6H", "7D 7C JD JC AD", "8C 8D QC AC 3D",
                                "9C TD KC 4D QD"};
// Two straight flushes at 75, two flushes at 20 and a pair at 2 in each of the five columns make
// 200. The four of clubs in the last row is what makes its flush.
const QStringList AMERICAN_200 = {"2S 3S 4S 5S 6S", "2H 3H 4H 5H 6H", "7D 9D JD KD AD", "8C TD QC AC 3D",
                                  "9C JC KC 4C 7C"};
// The columns bring 162: four tens, four sixes and four eights at 50 each, three sevens at 10 and
// two kings at 2. The rows add a straight at 15, a flush at 20 and a pair of fives at 2, which
// gives 199.
const QStringList AMERICAN_199 = {"7S 9S TS 6S 8D", "JC KC TC 3C 8C", "5H KH 5C 6C 8S", "7H 2D TH 6D 3D",
                                  "7D 4H TD 6H 8H"};
// The starter last.
const QStringList CRIBBAGE_61 = {"AD 3S TH 5S", "6D 3H 6H 5H", "QS 5D JS QD", "4H 7D 8H 8C", "QH"};
const QStringList CRIBBAGE_60 = {"AD 7D 6C 5S", "TD 4H 6H 5H", "2S QH 3S JS", "3C JD KH QD", "KC"};

// The points are the game's score: as large and as white as the bars' texts,
// the widest of them whole in its box, and no box over a place of the square.
TEST_F(ScoringSquareGamesTest, ThePointsReadLikeTheBarsTextsClearOfTheSquare)
{
    for (const char *code : {"pokerSquareEnglish", "pokerSquareAmerican", "cribbageSquare"}) {
        SCOPED_TRACE(code);
        deal(QString::fromLatin1(code));
        QGraphicsItem *layer = driver->stock()->parentItem();
        std::vector<QRectF> places;
        int rows = 0;
        // The loop ends at the first row number that has no line, which leaves the number of rows
        // in the counter.
        for (; Line *line = driver->temporaryLine(rows); ++rows) {
            for (const Placeholder *slot : line->placeholdersDisplay)
                places.push_back(slot->mapRectToItem(layer, slot->boundingRect()));
        }
        // With no rows found, the overlap check would have nothing to compare and would pass.
        ASSERT_GT(rows, 0);
        int texts = 0;
        for (QGraphicsItem *item : layer->childItems()) {
            auto *text = dynamic_cast<TextField *>(item);
            if (!text)
                continue;
            ++texts;
            EXPECT_EQ(text->font().pixelSize(), 14);
            EXPECT_TRUE(text->font().bold());
            EXPECT_EQ(text->color(), QColor(Qt::white));
            // The widest text is set before the box is measured, because the zeros of a new deal
            // would fit almost anywhere.
            text->setText(QStringLiteral("100"));
            EXPECT_LE(text->textWidth() + 2 * TextField::GUTTER, text->width()) << "the highest line score fits";
            // Texts and places are both mapped to the layer, since rectangles from different items
            // can only be compared in one coordinate system.
            const QRectF box = text->mapRectToItem(layer, text->boundingRect());
            for (const QRectF &place : places)
                EXPECT_FALSE(box.intersects(place)) << "a point text over a place at " << place.x() << "," << place.y();
        }
        EXPECT_EQ(texts, 2 * rows) << "one beside each row, one above each column";
    }
}

TEST_F(ScoringSquareGamesTest, TheWastesCardGoesIntoAnEmptyPlaceAndTheNextComesByItself)
{
    // Of the 25 cards one lies on the waste after the deal, which leaves 24 in the stock.
    CardEngine *table = deal(QStringLiteral("pokerSquareEnglish"),
                             DeckOrder::acesHigh(DeckOrder::firstDealt({{0, "9H"}, {1, "9S"}, {2, "KD"}, {3, "AC"}}, 25)));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("9H"));
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 24);
    // The pattern finds a card, at the start or after a space, that is written without the # of a
    // face-down card.
    EXPECT_FALSE(pileText(QStringLiteral("stock")).contains(QRegularExpression(QStringLiteral("(^| )[^#]"))))
        << "the stock lies face down";
    EXPECT_EQ(lineTexts(), QStringLiteral("rows 0 0 0 0 0 | columns 0 0 0 0 0"));

    // The refused card stays on the waste and can still be placed elsewhere. Two cards placed and
    // one on the waste leave 25 - 3 = 22 in the stock.
    play({{"9H", "slots0.0", MOVES}, {"9S", "slots0.0", REFUSED}, {"9S", "slots0.4", MOVES}});
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("KD")) << "drawn face up";
    EXPECT_EQ(driver->stock()->getPlaceholder(0).length(), 22);
    EXPECT_EQ(lineTexts(), QStringLiteral("rows 1 0 0 0 0 | columns 0 0 0 0 0")) << "a pair counts in a line of two";
    EXPECT_EQ(table->score, 1);
    // The refused drag is not counted.
    EXPECT_EQ(table->moves, 2);

    // A placed card stays; a click on the waste's card and then on a place puts it there.
    play({{"9H", "slots1.0", REFUSED}});
    driver->click(faceUpCard(QStringLiteral("KD")));
    driver->clickSlot(driver->temporaryLine(2), 3);
    EXPECT_EQ(pileText(QStringLiteral("slots2.3")), QStringLiteral("KD"));
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("AC"));

    // The stock takes no click and never turns back.
    const QString before = driver->piles();
    // Both the stock's slot and its top card are clicked, so that neither way draws a card.
    driver->clickStock();
    driver->click(driver->card(driver->stock()));
    EXPECT_EQ(driver->piles(), before);
    EXPECT_EQ(table->moves, 3);

    // One undo takes back the placement and the card it drew.
    table->undo();
    EXPECT_EQ(pileText(QStringLiteral("waste")), QStringLiteral("KD"));
    // The ace had been drawn face up by the placement, so the undo must also turn it face down
    // again.
    EXPECT_EQ(CardNotation::write(driver->card(driver->stock())), QStringLiteral("#AC"));
    EXPECT_EQ(pileText(QStringLiteral("slots2.3")), QString());
    table->redo();
    EXPECT_EQ(driver->piles(), before);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// One full square with the score and the outcome it must give. The cards are pointed to, not held,
// so they must be lists that outlive the table of verdicts, as the constants above do.
struct Verdict
{
    const char *name;
    const char *code;
    const QStringList *cards;
    int score;
    bool won;
};

// Each pair of squares lies on both sides of a target, 70, 200 or 61, so a limit that is off by
// one point fails. Every square is played without and with animations, and must end the same way.
TEST_F(ScoringSquareGamesTest, TheFullSquareGetsOneVerdictAtTheTarget)
{
    const std::vector<Verdict> verdicts = {
        {"english 70", "pokerSquareEnglish", &ENGLISH_70, 70, true},
        {"english 69", "pokerSquareEnglish", &ENGLISH_69, 69, false},
        {"american 200", "pokerSquareAmerican", &AMERICAN_200, 200, true},
        {"american 199", "pokerSquareAmerican", &AMERICAN_199, 199, false},
        {"cribbage 61", "cribbageSquare", &CRIBBAGE_61, 61, true},
        {"cribbage 60", "cribbageSquare", &CRIBBAGE_60, 60, false},
    };
    for (const Verdict &row : verdicts) {
        for (const bool animated : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (animated ? ", animated" : ""));
            // A copy, because taking the starter off the shared list would leave the animated pass
            // one card short.
            QStringList rows = *row.cards;
            // Wrapped so that the characters are compared and not the two pointers.
            const bool cribbage = QLatin1String(row.code) == QLatin1String("cribbageSquare");
            const QString starter = cribbage ? rows.takeLast() : QString();
            // The order runs row by row, 25 cards for poker and 16 for cribbage, with the starter
            // as the seventeenth.
            QStringList order = rows.join(QLatin1Char(' ')).split(QLatin1Char(' '));
            if (cribbage)
                order << starter;
            CardEngine *table = dealInOrder(QString::fromLatin1(row.code), order);
            table->showAnimations = animated;
            // The spies listen before the first card is placed, so a verdict given too early is
            // counted as well.
            QSignalSpy won(table, &CardEngine::gameWon);
            QSignalSpy lost(table, &CardEngine::gameLost);
            fillSquare(rows);
            // Cards may still be on their way in the animated pass.
            driver->settle();
            EXPECT_EQ(table->score, row.score) << lineTexts().toStdString();
            // Exactly one signal of one kind is expected: a second verdict fails, and so does a
            // win together with a loss.
            EXPECT_EQ(won.count(), row.won ? 1 : 0);
            EXPECT_EQ(lost.count(), row.won ? 0 : 1);
            if (cribbage) {
                EXPECT_EQ(pileText(QStringLiteral("waste")), starter) << "the starter is turned up";
            }
        }
    }
}

TEST_F(ScoringSquareGamesTest, CribbageShowsNoPointsBeforeTheStarterAndLosesThemWithIt)
{
    QStringList rows = CRIBBAGE_60;
    const QString starter = rows.takeLast();
    CardEngine *table = dealInOrder(QStringLiteral("cribbageSquare"),
                                    rows.join(QLatin1Char(' ')).split(QLatin1Char(' ')) << starter);
    QSignalSpy lost(table, &CardEngine::gameLost);
    QSignalSpy undoLost(table, &CardEngine::undoGameLost);
    // The last card of the last row, here the queen of diamonds.
    const QString last = rows.last().split(QLatin1Char(' ')).takeLast();
    QStringList allButLast = rows;
    // Keeps the fields 0 to 2 of the last row, so fifteen cards are placed and only slots3.3 stays
    // open.
    allButLast.last() = allButLast.last().section(QLatin1Char(' '), 0, 2);
    fillSquare(allButLast);
    EXPECT_EQ(table->score, 0) << "pairs and fifteens wait for the starter";
    EXPECT_EQ(lineTexts(), QStringLiteral("rows 0 0 0 0 | columns 0 0 0 0"));

    // This one placement fills the square, turns up the starter, scores all the lines and gives
    // the verdict.
    play({{last, "slots3.3", MOVES}});
    EXPECT_EQ(table->score, 60);
    EXPECT_NE(lineTexts(), QStringLiteral("rows 0 0 0 0 | columns 0 0 0 0"));
    EXPECT_EQ(lost.count(), 1);

    table->undo();
    // The loss is taken back with a signal of its own, not just by resetting the score.
    EXPECT_EQ(undoLost.count(), 1);
    EXPECT_EQ(pileText(QStringLiteral("waste")), last);
    // The whole stock is compared: the starter is its only card and lies face down again.
    EXPECT_EQ(pileText(QStringLiteral("stock")), QStringLiteral("#") + starter);
    EXPECT_EQ(table->score, 0);
    EXPECT_EQ(lineTexts(), QStringLiteral("rows 0 0 0 0 | columns 0 0 0 0"));
}

// The cards are chosen so that the lines differ in their points, and a row or column left out or
// read in the wrong order shows.
TEST_F(ScoringSquareGamesTest, EveryRowAndColumnIsScoredWithTheStarter)
{
    const QStringList rows = {"JH 5S 2C 4D", "7S KC 9D 6H", "8C QS 3D AH", "6C 2D TS 8S"};
    const QString starter = QStringLiteral("3H");
    dealInOrder(QStringLiteral("cribbageSquare"), rows.join(QLatin1Char(' ')).split(QLatin1Char(' ')) << starter);
    fillSquare(rows);
    // Rows: J+5, the run 2-3-4-5 and the jack of hearts, 7; 9+6, 2; the threes, 2; nothing.
    // Columns: 7+8, the run 6-7-8 and the jack of hearts, 6; 5+K, 5+Q and Q+2+3, 6; the threes, 2; 6+A+8, 2.
    EXPECT_EQ(lineTexts(), QStringLiteral("rows 7 2 2 0 | columns 6 6 2 2"));
    // Each card counts once in its row and once in its column: 7+2+2+0 = 11 and 6+6+2+2 = 16 make
    // 27.
    EXPECT_EQ(engine->score, 27);
}

} // namespace
