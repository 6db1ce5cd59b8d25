/*
 * Deals real games by their code and lets tests name piles and cards in short text. deal() comes
 * first: the other methods work through the `engine` and `driver` of the table dealt last. Text is
 * turned into piles and cards by a few lookups, on which the rest is built: some methods set up
 * positions past the rules, some click or drag and check the invariants after each step, and some
 * run whole lists of cases. Many helpers use ASSERT, which ends just the helper, so a caller
 * carries on after its failure.
 */
#include "support/RulesFixture.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "controllers/ControllerFactory.h"
#include "library/display/SvgClip.h"
#include "library/display/TextField.h"
#include "support/CardNotation.h"
#include "support/DeckOrder.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

// Returns null, with a test failure, for a code that has no rules. Without `order` the engine's
// own shuffle stands. The table is released to adopt(), so the pointer given back is for use and
// not for deleting.
CardEngine *RulesFixture::deal(const QString &code, const std::optional<QList<CardRecord>> &order)
{
    std::unique_ptr<CardEngine> made = ControllerFactory().newInstanceForData(code);
    if (!made) {
        ADD_FAILURE() << "no rules for " << code.toStdString();
        return nullptr;
    }
    // Set before adopt() takes the table over, while the order of the cards can still be chosen.
    if (order)
        made->allCardsRandom = order;
    CardEngine *table = made.release();
    adopt(table);
    return table;
}

RulesFixture::Line *RulesFixture::pileNamed(const QString &name, int *pile) const
{
    static const QRegularExpression pattern(QStringLiteral("^(stock|waste|columns|slots|foundation)(\\d*)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return nullptr;
    const QString kind = match.captured(1);
    const int number = match.captured(2).toInt();
    *pile = match.captured(3).toInt();
    Line *line = nullptr;
    if (kind == QLatin1String("stock"))
        line = driver->stock();
    else if (kind == QLatin1String("waste"))
        line = driver->waste();
    else if (kind == QLatin1String("columns"))
        line = driver->columns();
    else if (kind == QLatin1String("slots"))
        line = driver->temporaryLine(number);
    else
        line = driver->foundation(number);
    return line && *pile < line->numberOfPlaceholders ? line : nullptr;
}

// With more than one pack, several cards can bear the same name. The one on top of its pile wins,
// as that is the copy a player could take by itself; failing that, it is the first in the driver's
// order. Null when none is face up.
Card *RulesFixture::faceUpCard(const QString &notation) const
{
    const QString wanted = notation.toUpper();
    Card *found = nullptr;
    for (Card *card : driver->allCards()) {
        if (card->showingBack() || CardNotation::write(card) != wanted)
            continue;
        const Line *line = card->placeholders;
        if (line && line->getPlaceholder(card->currentPlaceholderNumber).tailItem() == card)
            return card;
        if (!found)
            found = card;
    }
    return found;
}

// A face-up card goes before a face-down one of the same name, which is written with a leading
// "#".
Card *RulesFixture::cardNamed(const QString &notation) const
{
    if (Card *card = faceUpCard(notation))
        return card;
    for (Card *card : driver->allCards()) {
        if (CardNotation::write(card) == QLatin1Char('#') + notation.toUpper())
            return card;
    }
    return nullptr;
}

QString RulesFixture::pileText(const QString &name) const
{
    int pile = 0;
    const Line *line = pileNamed(name, &pile);
    return line ? CardNotation::pile(line, pile) : QStringLiteral("(no pile %1)").arg(name);
}

// Frames count from 1, so frame 1 gives "A", frame 10 "T" and frame 13 "K". A slot whose number is
// hidden gives an empty string, which keeps it apart from a slot that does not exist.
QString RulesFixture::slotRank(const QString &name) const
{
    int pile = 0;
    const Line *line = pileNamed(name, &pile);
    if (!line || pile >= static_cast<int>(line->placeholdersDisplay.size()))
        return QStringLiteral("(no slot %1)").arg(name);
    const AdvancedClip *numbers = line->placeholdersDisplay.at(static_cast<size_t>(pile))->numbers();
    if (!numbers || !numbers->isVisible())
        return QString();
    return QStringLiteral("A23456789TJQK").mid(numbers->currentFrame() - 1, 1);
}

// One group of letters for each foundation, in the order heart, diamond, club, spade whatever the
// order in restrictedSuits, so that the text can be compared. The loop ends at the first index
// without a foundation.
QString RulesFixture::foundationSuits() const
{
    QStringList all;
    for (int index = 0; const Line *foundation = driver->foundation(index); ++index) {
        const QStringList &suits = foundation->restrictedSuits;
        QString letters;
        for (const QString &suit : {Line::HEART, Line::DIAMOND, Line::CLUB, Line::SPADE}) {
            if (suits.contains(suit))
                letters += suit.at(0);
        }
        // A foundation open to the four suits is shortened to "*"; one whose list is empty leaves
        // an empty entry between the spaces.
        all << (letters.size() == 4 ? QStringLiteral("*") : letters);
    }
    return all.join(QLatin1Char(' '));
}

QString RulesFixture::stockInfoText() const
{
    const Line *stock = driver->stock();
    return stock->placeholdersDisplay.empty() ? QString() : stock->placeholdersDisplay.front()->infoText()->text();
}

bool RulesFixture::stockShowsRedealArrow() const
{
    const Line *stock = driver->stock();
    if (stock->placeholdersDisplay.empty() || !stock->showPlaceholders)
        return false;
    const Placeholder *slot = stock->placeholdersDisplay.front();
    const QGraphicsObject *arrow = slot->display()->child(QStringLiteral("redealMark"));
    // Looks from the arrow up to the slot and no further, so a slot that is itself hidden does not
    // make the arrow count as hidden.
    return arrow && arrow->isVisibleTo(slot);
}

QString RulesFixture::foundationRanks() const
{
    QStringList ranks;
    for (int index = 0; driver->foundation(index); ++index)
        ranks << slotRank(QStringLiteral("foundation%1").arg(index));
    return ranks.join(QLatin1Char(' '));
}

// Searches the items that share the stock's parent. "absent" tells a game without the prompt from
// one whose prompt is merely "hidden".
QString RulesFixture::prompt() const
{
    for (QGraphicsItem *item : driver->stock()->parentItem()->childItems()) {
        if (auto *clip = dynamic_cast<SvgClip *>(item);
            clip && clip->assetName() == QLatin1String("ChooseFoundationStarterCardText"))
            return clip->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    return QStringLiteral("absent");
}

// Moves cards onto a pile without asking the rules, face up and in the order written, so the last
// one named ends on top. The cards come from wherever they lie on the table.
void RulesFixture::put(const QString &cards, const QString &name)
{
    int pile = 0;
    Line *line = pileNamed(name, &pile);
    ASSERT_NE(line, nullptr) << "no pile " << name.toStdString();
    for (const QString &notation : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString wanted = notation.toUpper();
        Card *card = nullptr;
        for (Card *each : driver->allCards()) {
            // Cards already on the target are passed over. In a game of two packs, naming a card
            // twice thus brings both copies instead of picking up the first one again.
            const bool onTarget = each->placeholders == line && each->currentPlaceholderNumber == pile;
            if (!onTarget && CardNotation::write(each).remove(QLatin1Char('#')) == wanted) {
                card = each;
                break;
            }
        }
        ASSERT_NE(card, nullptr) << "no " << notation.toStdString() << " off " << name.toStdString();
        // Taken out of its old pile before it is added to the new one, so that no card is held by
        // two piles.
        card->placeholders->removeCards({card});
        if (card->showingBack())
            card->turnover();
        line->addCard(card, pile, false, -1, true, false);
    }
}

int RulesFixture::stockCount() const
{
    return driver->stock()->getPlaceholder(0).length();
}

int RulesFixture::wasteCount() const
{
    return driver->waste()->getPlaceholder(0).length();
}

void RulesFixture::clickStock(int times)
{
    for (int click = 0; click < times; ++click)
        driver->clickStock();
}

// Writes the places of the piles as one line, parts divided by " | ": the stock, the waste if
// there is one, the columns as "first to last by step", the slots, and the foundations last
// wherever they stand in lines(). The step is the distance between the first two columns, so a
// game with columns needs at least two.
QString RulesFixture::layout() const
{
    auto at = [](const Line *line, int pile) {
        const QPointF origin = line->pileOrigin(pile);
        return QStringLiteral("%1,%2").arg(origin.x()).arg(origin.y());
    };
    const TableDriver &d = *driver;
    QStringList parts{QStringLiteral("stock ") + at(d.stock(), 0)};
    if (d.waste())
        parts << QStringLiteral("waste ") + at(d.waste(), 0);
    if (const Line *columns = d.columns()) {
        const int last = columns->numberOfPlaceholders - 1;
        parts << QStringLiteral("columns %1 to %2 by %3")
                     .arg(at(columns, 0), at(columns, last))
                     .arg(columns->pileOrigin(1).x() - columns->pileOrigin(0).x());
    }
    QStringList foundations;
    for (Line *line : d.lines()) {
        if (!line->groupOfPlaceholders)
            continue;
        // Foundations and temporary slots are both grouped lines with a number in their group. A
        // line is a foundation when the driver gives back that very line for its number.
        if (line == d.foundation(line->currentGroupPlaceholderNumber)) {
            foundations << at(line, 0);
            continue;
        }
        QStringList piles;
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
            piles << at(line, pile);
        parts << QStringLiteral("slots%1 ").arg(line->currentGroupPlaceholderNumber) + piles.join(QLatin1Char(' '));
    }
    parts << QStringLiteral("foundations ") + foundations.join(QLatin1Char(' '));
    return parts.join(QStringLiteral(" | "));
}

void RulesFixture::checkLayouts(const std::vector<LayoutCase> &cases)
{
    for (const LayoutCase &row : cases) {
        SCOPED_TRACE(row.code);
        deal(QString::fromLatin1(row.code));
        EXPECT_EQ(layout(), QString::fromLatin1(row.layout));
    }
}

namespace {

// The stock slot's text once `used` turn-backs are used.
QString redealsLeft(const StockCase &row, int used)
{
    // Empty when turn-backs are unlimited (negative), when there are none, and once they are used
    // up. With 2 allowed, the text goes from "Redeals: 2" to "Redeals: 1" to nothing.
    return row.redeals > 0 && row.redeals > used ? QStringLiteral("Redeals: %1").arg(row.redeals - used) : QString();
}

} // namespace

// Deals the stock out and turns the waste back until no turn-back is left, checking the slot's
// text and arrow on the way, then clicks once more to see that nothing happens.
void RulesFixture::checkTurnBacks(const StockCase &row)
{
    SCOPED_TRACE(row.code);
    CardEngine *table = deal(QString::fromLatin1(row.code));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(stockInfoText(), redealsLeft(row, 0));
    EXPECT_EQ(stockShowsRedealArrow(), row.redeals != 0);
    // Unlimited turn-backs cannot be used up, so three stand for them. The loop makes one pass
    // more than there are turn-backs: with 2 allowed, the stock is dealt out three times.
    const int turnBacks = row.redeals < 0 ? 3 : row.redeals;
    for (int pass = 0; pass <= turnBacks; ++pass) {
        // Division rounded up, as the last click may bring fewer cards: 24 cards by 3 take 8
        // clicks, and 23 cards take 8 as well.
        clickStock((row.stock + row.perClick - 1) / row.perClick);
        ASSERT_EQ(stockCount(), 0);
        ASSERT_EQ(wasteCount(), row.stock);
        EXPECT_EQ(stockShowsRedealArrow(), pass < turnBacks || row.redeals < 0) << "while a turn back is left";
        // The last pass stops with the waste full and the stock empty, which is the position the
        // checks after the loop need.
        if (pass == turnBacks)
            break;
        // `pass` turn-backs are used at this point; the text changes with the click that follows.
        EXPECT_EQ(stockInfoText(), redealsLeft(row, pass)) << "shown until the waste is turned back";
        driver->clickStock();
        ASSERT_EQ(stockCount(), row.stock) << "turn back " << pass + 1;
        EXPECT_TRUE(driver->card(driver->stock())->showingBack());
    }
    if (row.redeals < 0)
        return;
    EXPECT_EQ(stockInfoText(), QString());
    const int moves = table->moves;
    driver->clickStock();
    EXPECT_EQ(stockCount(), 0) << "no turn back left";
    EXPECT_EQ(table->moves, moves) << "a click on the empty stock counts nothing";
}

// Meant for games that allow a turn-back: without one the click changes nothing and the test stops
// at the comparison of the piles.
void RulesFixture::checkTurnBackUndoneAndRedone(const StockCase &row)
{
    SCOPED_TRACE(row.code);
    CardEngine *table = deal(QString::fromLatin1(row.code));
    ASSERT_NE(table, nullptr);
    clickStock((row.stock + row.perClick - 1) / row.perClick);
    const QString before = driver->piles();
    driver->clickStock();
    const QString after = driver->piles();
    ASSERT_NE(after, before);
    const int moves = table->moves;
    table->undo();
    EXPECT_EQ(driver->piles(), before);
    EXPECT_EQ(stockInfoText(), redealsLeft(row, 0));
    EXPECT_TRUE(stockShowsRedealArrow()) << "the turn back is there to take again";
    table->redo();
    EXPECT_EQ(driver->piles(), after);
    EXPECT_EQ(stockInfoText(), redealsLeft(row, 1));
    // The undo and the redo each count as a move, so 25 moves become 27.
    EXPECT_EQ(table->moves, moves + 2);
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// `before` is the text of the piles taken before the step, which the caller has already made. The
// step must be a single one for the undo, or one undo will not lead back to it.
void RulesFixture::checkUndoAndRedoOfTheLastStep(const QString &before)
{
    const QString after = driver->piles();
    driver->engine().undo();
    EXPECT_EQ(driver->piles(), before) << "the undo";
    driver->engine().redo();
    EXPECT_EQ(driver->piles(), after) << "the redo";
    EXPECT_EQ(driver->invariantViolations(), QString());
}

// Each token is "stock" or the name of a face-up card. The table settles after each click, so that
// the next token is looked up among cards at rest, and the first failure ends the sequence.
void RulesFixture::clicks(const QString &tokens)
{
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        SCOPED_TRACE(token.toStdString());
        if (token == QLatin1String("stock")) {
            driver->clickStock();
        } else {
            Card *card = faceUpCard(token);
            ASSERT_NE(card, nullptr) << "no face-up " << token.toStdString() << "\n" << driver->dump().toStdString();
            driver->click(card);
        }
        driver->settle();
        ASSERT_EQ(driver->invariantViolations(), QString());
    }
}

// Lays a whole position: the piles named get their cards from bottom to top, "#" marking those
// face down, and the cards not named go to `rest`. `rest` must name a real pile even when no card
// is left over for it.
void RulesFixture::lay(const std::map<QString, QString> &piles, const QString &rest)
{
    // The table passes through half-built positions here, empty ones among them, which must not be
    // judged as a win or a loss.
    driver->withoutOutcomeTests([&] {
        std::vector<Card *> left = driver->allCards();
        for (Card *card : left)
            card->placeholders->removeCards({card});
        auto place = [](Card *card, Line *line, int pile, bool faceDown) {
            line->addCard(card, pile, false, -1, true, false);
            if (card->showingBack() != faceDown)
                card->turnover();
        };
        std::vector<Card *> named;
        for (const auto &[name, cards] : piles) {
            for (const QString &notation : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString wanted = notation.mid(notation.startsWith(QLatin1Char('#')) ? 1 : 0).toUpper();
                // A card that has been found is replaced by null in `left`. A second mention in a
                // game of two packs then finds the other copy, and what remains is the rest.
                auto found = std::find_if(left.begin(), left.end(), [&](Card *card) {
                    return card && CardNotation::write(card).remove(QLatin1Char('#')) == wanted;
                });
                ASSERT_NE(found, left.end()) << "no " << notation.toStdString() << " left to lay";
                named.push_back(*found);
                *found = nullptr;
            }
        }
        int restPile = 0;
        Line *restLine = pileNamed(rest, &restPile);
        ASSERT_NE(restLine, nullptr) << rest.toStdString();
        // Laid before the named cards and face up. Should `rest` also be one of the named piles,
        // the leftover cards lie beneath the named ones.
        for (Card *card : left) {
            if (card)
                place(card, restLine, restPile, false);
        }
        // `named` was filled by walking the same map in the same order, so stepping through it
        // again pairs each card with its own notation.
        auto next = named.begin();
        for (const auto &[name, cards] : piles) {
            int pile = 0;
            Line *line = pileNamed(name, &pile);
            ASSERT_NE(line, nullptr) << name.toStdString();
            for (const QString &notation : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                place(*next++, line, pile, notation.startsWith(QLatin1Char('#')));
        }
    });
}

QString RulesFixture::origin(const Line *line, int pile)
{
    const QPointF at = line->pileOrigin(pile);
    return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

// Tries each step as a drag. A step that should move must end with the card on the very pile
// named; for the others it is enough that the driver reports no move. The table settles in
// between, so the card's place is read after it has landed.
void RulesFixture::play(const Steps &steps)
{
    for (const Step &step : steps) {
        SCOPED_TRACE((step.card + QStringLiteral(" onto ") + step.target).toStdString());
        Card *card = faceUpCard(step.card);
        int pile = 0;
        Line *target = pileNamed(step.target, &pile);
        ASSERT_NE(card, nullptr) << "no face-up " << step.card.toStdString() << "\n" << driver->dump().toStdString();
        ASSERT_NE(target, nullptr) << "no pile " << step.target.toStdString();
        const bool moved = driver->drag(card, target, pile);
        driver->settle();
        if (step.outcome == MOVES) {
            EXPECT_TRUE(moved && card->placeholders == target && card->currentPlaceholderNumber == pile)
                << "refused\n" << driver->dump().toStdString();
        } else {
            EXPECT_FALSE(moved) << "moved\n" << driver->dump().toStdString();
        }
        ASSERT_EQ(driver->invariantViolations(), QString());
    }
}

void RulesFixture::place(Card *card, Line *line, int pile)
{
    card->placeholders->removeCards({card});
    if (card->showingBack())
        card->turnover();
    line->addCard(card, pile, false, -1, true, false);
}

// Makes the last move of a game, as a drag onto `home` or as a click when `home` is null, and
// expects one win signal, the final score and a table closed to further play.
void RulesFixture::expectWinningPlay(Card *last, Line *home, int score)
{
    ASSERT_NE(last, nullptr);
    // The spy has to be there before the move, since it counts only signals sent while it exists.
    QSignalSpy won(engine.get(), &CardEngine::gameWon);
    if (home)
        ASSERT_TRUE(driver->drag(last, home, 0)) << driver->dump().toStdString();
    else
        driver->click(last);
    driver->settle();
    EXPECT_TRUE(engine->won()) << driver->dump().toStdString();
    EXPECT_EQ(won.count(), 1);
    EXPECT_EQ(engine->score, score);
    EXPECT_FALSE(engine->allowInteraction());
}

void RulesFixture::playCases(const std::vector<MoveCase> &cases)
{
    for (const MoveCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Each case is dealt anew from a known order, so that no case depends on how the one
        // before it ended.
        ASSERT_NE(deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt, row.packs)), nullptr);
        play(row.steps);
    }
}

void RulesFixture::playClickCases(const std::vector<ClickCase> &cases)
{
    for (const ClickCase &row : cases) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt));
        ASSERT_NE(table, nullptr);
        clicks(QString::fromLatin1(row.clicks));
        // Only the piles named in the case are compared, by their full text.
        for (const auto &[name, cards] : row.piles)
            EXPECT_EQ(pileText(name), cards) << name.toStdString() << "\n" << driver->dump().toStdString();
        EXPECT_EQ(table->moves, row.moves);
        EXPECT_FALSE(driver->selectionPending()) << "a pair move leaves nothing pending";
    }
}

void RulesFixture::checkLossCases(const std::vector<LossCase> &cases)
{
    for (const LossCase &row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(deal(QString::fromLatin1(row.code)), nullptr);
        lay(row.position, QString::fromLatin1(row.rest));
        // Set after the deal and the laying, so that it applies to the very position the loss test
        // is asked about.
        driver->setRedealsUsed(row.redealsUsed);
        EXPECT_EQ(driver->lossTest(), row.lost) << driver->piles().toStdString();
    }
}

// The clicks in `before` lead up to the position and those in `action` are what is undone and
// redone. However many clicks `action` holds, they must make one undo step, as a single undo has
// to restore piles and score.
void RulesFixture::checkRoundTrips(const std::vector<RoundTripCase> &cases)
{
    for (const RoundTripCase &row : cases) {
        SCOPED_TRACE(row.name);
        CardEngine *table = deal(QString::fromLatin1(row.code), DeckOrder::dealing(row.dealt));
        ASSERT_NE(table, nullptr);
        clicks(QString::fromLatin1(row.before));
        const QString before = driver->piles();
        const int score = table->score;
        clicks(QString::fromLatin1(row.action));
        const QString after = driver->piles();
        const int scoreAfter = table->score;
        // An action without effect would pass the checks below without testing anything.
        ASSERT_NE(after, before) << "the action did nothing";
        table->undo();
        driver->settle();
        EXPECT_EQ(driver->piles(), before);
        EXPECT_EQ(table->score, score);
        table->redo();
        driver->settle();
        EXPECT_EQ(driver->piles(), after);
        EXPECT_EQ(table->score, scoreAfter);
        EXPECT_EQ(driver->invariantViolations(), QString());
    }
}

// Plays each case twice, without and with animations, as a win can come at once or after the last
// card has landed. The position is dealt and laid again for the second run, because the first has
// ended the game.
void RulesFixture::checkWins(const std::vector<WinningCase> &cases, int score)
{
    for (const WinningCase &row : cases) {
        for (const bool animations : {false, true}) {
            SCOPED_TRACE(std::string(row.code) + " " + row.clicks + (animations ? " with animations" : ""));
            CardEngine *table = deal(QString::fromLatin1(row.code));
            ASSERT_NE(table, nullptr);
            lay(row.position, QString::fromLatin1(row.rest));
            driver->setRedealsUsed(row.redealsUsed);
            table->showAnimations = animations;
            // Made after the position is laid, so that the counts cover the clicks alone.
            QSignalSpy won(table, &CardEngine::gameWon);
            QSignalSpy lost(table, &CardEngine::gameLost);
            clicks(QString::fromLatin1(row.clicks));
            EXPECT_EQ(won.count(), 1);
            EXPECT_EQ(lost.count(), 0);
            EXPECT_EQ(table->score, score);
            EXPECT_FALSE(table->allowInteraction());
        }
    }
}

// Tells whether a click on the card changed the move count. It returns by hand when the card is
// missing, as ASSERT cannot be used in a function that returns a value.
bool RulesFixture::clickCounts(const QString &notation)
{
    Card *card = faceUpCard(notation);
    EXPECT_NE(card, nullptr) << "no face-up " << notation.toStdString() << "\n" << driver->dump().toStdString();
    if (!card)
        return false;
    const int moves = engine->moves;
    driver->click(card);
    driver->settle();
    EXPECT_EQ(driver->invariantViolations(), QString());
    return engine->moves != moves;
}

// The moments at which a second tap on the stock may fall. The tests for them capture this object
// and read the engine when called, so they follow the table dealt last.
std::vector<RedealTap> RulesFixture::redealTaps() const
{
    return {
        {"with the redeal's own tap", [] { return true; }},
        {"between the gathering and the new deal",
         [this] {
             // The gathering is over when nothing moves and the stock holds each card not yet
             // scored, taking one point for one card gone: 52 cards and a score of 4 make 48. This
             // needs allCardsRandom to be filled.
             return Card::NUMBER_OF_CARDS_MOVING() == 0
                    && driver->stock()->getPlaceholder(0).length() == engine->allCardsRandom->size() - engine->score;
         }},
    };
}

// Starts a redeal and taps the stock again at the moment given. Animations are switched on so that
// the redeal takes time and there is a moment in between.
bool RulesFixture::redealWithASecondTap(const RedealTap &tap)
{
    engine->showAnimations = true;
    driver->clickStock();
    // Moves the clock on by 1 at a time so as not to step over a short moment, and gives up after
    // 5000.
    for (int waited = 0; !tap.now() && waited < 5000; ++waited)
        driver->advance(1);
    // Noted before the second tap, which can change what the test looks at. The tap is made even
    // when the moment did not come; the caller learns of it from the result.
    const bool came = tap.now();
    driver->tapStock();
    driver->settle();
    return came;
}

// With null the two taps are made one after the other, each left to settle; otherwise the second
// falls within the redeal. Returns three texts: the piles with the move count, then the piles
// after one undo and after two, so that both ways of tapping can be compared.
QStringList RulesFixture::redealTappedTwice(const RedealTap *tap)
{
    if (tap) {
        EXPECT_TRUE(redealWithASecondTap(*tap)) << "the moment never came";
    } else {
        for (int tapped = 0; tapped < 2; ++tapped) {
            driver->tapStock();
            driver->settle();
        }
    }
    QStringList tables{driver->piles() + QStringLiteral("\nmoves ") + QString::number(engine->moves)};
    for (int undo = 0; undo < 2; ++undo) {
        engine->undo();
        driver->settle();
        tables << driver->piles();
    }
    EXPECT_EQ(driver->invariantViolations(), QString());
    return tables;
}

// Makes one step for each card, in the order written, all onto the same target and all expected to
// be accepted.
Steps eachOnto(const QString &cards, const QString &target)
{
    Steps steps;
    for (const QString &card : cards.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        steps.push_back({card, target, MOVES});
    return steps;
}

// Strings the parts together in the order given, so that a long play can be written in pieces.
Steps join(std::initializer_list<Steps> parts)
{
    Steps steps;
    for (const Steps &part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}
