/*
 * Turns a player's gestures into pointer events for the engine's handlers and reads the resulting
 * table back as text. Gestures build on press() and release(), with positions worked out in table
 * coordinates and mapped to the scene just before the call. Time moves only through advance(), so
 * a caller that wants landed cards runs settle() after a gesture. The text and the checks walk the
 * piles in the order lines() gives.
 */
#include "support/TableDriver.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/Placeholder.h"
#include "cardLibrary/TableSettler.h"
#include "cardLibrary/UndoCard.h"
#include "library/display/ButtonClip.h"
#include "library/utils/Timer.h"
#include "library/utils/TimerService.h"
#include "support/CardNotation.h"

#include <map>

std::vector<TableDriver::Line *> TableDriver::lines() const
{
    std::vector<Line *> result;
    // A game may lack a stock, a waste or columns; leaving those out lets callers use each
    // returned line without a null test.
    for (Line *line : {stock(), waste(), columns()}) {
        if (line)
            result.push_back(line);
    }
    for (Line *line : m_engine.temporarySlots->array)
        result.push_back(line);
    for (Line *line : m_engine.finalSlots->array)
        result.push_back(line);
    return result;
}

Card *TableDriver::card(Line *line, int pile, int index) const
{
    // A missing line or a pile number out of range gives null, so callers can ask about a stock
    // the game may not have.
    if (!line || pile < 0 || pile >= line->numberOfPlaceholders)
        return nullptr;
    const auto &cards = line->getPlaceholder(pile);
    return index < 0 ? cards.tailItem() : cards.getItemAt(index);
}

// Reads the stage instead of the piles, which lets invariantViolations() find a card that no pile
// holds.
std::vector<Card *> TableDriver::allCards() const
{
    std::vector<Card *> cards;
    for (QGraphicsItem *item : m_engine.cardStage->childItems()) {
        if (auto *card = dynamic_cast<Card *>(item))
            cards.push_back(card);
    }
    return cards;
}

std::vector<Placeholder *> TableDriver::looseSlots() const
{
    std::vector<Placeholder *> loose;
    for (QGraphicsItem *item : m_engine.backgroundStage->childItems()) {
        if (auto *slot = dynamic_cast<Placeholder *>(item); slot && !slot->placeholders)
            loose.push_back(slot);
    }
    return loose;
}

std::vector<ButtonClip *> TableDriver::controls() const
{
    std::vector<ButtonClip *> buttons;
    // A depth-first walk with its own stack. Children are pushed in reverse, so of A and B, A is
    // popped first and its whole subtree comes before B; this keeps the order of the buttons
    // fixed.
    std::vector<QGraphicsItem *> open{m_engine.backgroundStage};
    while (!open.empty()) {
        QGraphicsItem *item = open.back();
        open.pop_back();
        if (auto *button = dynamic_cast<ButtonClip *>(item); button && button->isVisible())
            buttons.push_back(button);
        const QList<QGraphicsItem *> children = item->childItems();
        open.insert(open.end(), children.rbegin(), children.rend());
    }
    return buttons;
}

void TableDriver::pressControl(ButtonClip *button)
{
    // As the button reports a tap released over it.
    emit button->clicked();
}

QString TableDriver::history(int fromStep) const
{
    auto place = [this](const Line *line, int pile) {
        return line ? QStringLiteral("%1.%2").arg(lineName(m_engine, line)).arg(pile) : QStringLiteral("-");
    };
    QStringList steps;
    for (int index = std::max(0, fromStep); index < m_engine.undoArray.length(); ++index) {
        QStringList records;
        for (const auto &record : m_engine.undoArray.at(index)) {
            // A record reads as action, an optional /subAction, the card, then from>to, as in
            // "columns.3>foundation1.0". A record without a card leaves that field blank, and a
            // missing line is written "-".
            records << QStringLiteral("%1%2 %3 %4>%5")
                           .arg(record->action,
                                record->subAction.isEmpty() ? QString() : QLatin1Char('/') + record->subAction,
                                record->card ? CardNotation::write(record->card).remove(QLatin1Char('#')) : QString(),
                                place(record->undoPlaceholders, record->undoPlaceholderNumber),
                                place(record->redoPlaceholders, record->redoPlaceholderNumber));
        }
        records.sort();
        steps << QStringLiteral("%1: %2").arg(index).arg(records.join(QStringLiteral(", ")));
    }
    return steps.join(QLatin1Char('\n'));
}

void TableDriver::bringToRest()
{
    m_engine.m_settler->settle();
}

QPointF TableDriver::sceneOf(const QPointF &tablePoint) const
{
    return m_engine.cardStage->mapToScene(tablePoint);
}

QPointF TableDriver::centreOf(const Card *card) const
{
    return card->pos() + QPointF(Card::WIDTH / 2.0, Card::HEIGHT / 2.0);
}

void TableDriver::movePointer(const QPointF &tablePoint)
{
    m_engine.onPointerMove(PointerEvent{nullptr, sceneOf(tablePoint), false});
}

void TableDriver::press(Card *card, bool shift)
{
    m_engine.onCardMouseDown(PointerEvent{card, sceneOf(centreOf(card)), shift});
}

void TableDriver::release(Card *card, bool shift)
{
    // Uses the engine's own pointer position, not the card's centre, so that a release after a
    // drag happens where the drag ended.
    m_engine.onCardMouseUp(PointerEvent{card, sceneOf(m_engine.pointerPosition()), shift});
}

void TableDriver::click(Card *card)
{
    press(card);
    release(card);
}

void TableDriver::doubleClick(Card *card)
{
    // As the card reports Qt's press, release, double click, release.
    click(card);
    press(card);
    release(card);
    // The centre is worked out again because the two clicks before may already have moved the
    // card.
    m_engine.onCardDoubleClick(PointerEvent{card, sceneOf(centreOf(card)), false});
}

bool TableDriver::drag(Card *card, Line *line, int pile)
{
    // Noted before the press, because the result compares the card's place at the end with where
    // it started.
    Line *from = card->placeholders;
    const int fromPile = card->currentPlaceholderNumber;
    press(card);
    const auto &target = line->getPlaceholder(pile);
    // The corner is where the dragged card's top left should lie: the pile's origin when it is
    // empty, else one overlap beyond the top card. With a top card at (200, 100), an overlap of 20
    // and direction DOWN, that is (200, 120).
    QPointF corner = line->pileOrigin(pile);
    if (Card *top = target.tailItem(); top && top != card) {
        corner = top->pos();
        if (line->stackDirection == Line::DOWN)
            corner.ry() += line->cardOverlapAmount;
        else if (line->stackDirection == Line::RIGHT)
            corner.rx() += line->cardOverlapAmount;
    }
    // The card is held at its centre, so the pointer must stop half a card right of and below the
    // corner for the card itself to land on it.
    const QPointF grip = centreOf(card) - card->pos();
    movePointer(corner + grip);
    // The clock stands still unless stepped, so a timer with this delay can fire only here, and it
    // has to do so before the release.
    advance(CardEngine::MOVE_TIMER_DELAY);
    release(card);
    return card->placeholders != from || card->currentPlaceholderNumber != fromPile;
}

void TableDriver::clickSlot(Line *line, int pile)
{
    // A line may show fewer slots than it has piles; clicking one that is not shown does nothing.
    if (pile >= static_cast<int>(line->placeholdersDisplay.size()))
        return;
    Placeholder *slot = line->placeholdersDisplay[static_cast<size_t>(pile)];
    const PointerEvent event{slot, slot->mapToScene(QPointF(35, 48)), false};
    if (line == stock())
        m_engine.onTurnoverPilePressed(event);
    else
        m_engine.onAnyPlaceholderPressed(event);
}

void TableDriver::clickLooseSlot(Placeholder *slot)
{
    // As the slot reports a press released over it.
    emit slot->clicked(PointerEvent{slot, slot->mapToScene(QPointF(35, 48)), false});
}

// Call this only on a table with a stock, since the slot branch uses the line directly; tapStock()
// accepts a table without one.
void TableDriver::clickStock()
{
    if (Card *top = card(stock()))
        click(top);
    else
        clickSlot(stock());
}

void TableDriver::tapStock()
{
    Line *line = stock();
    if (!line)
        return;
    // The slot may be null here, so the position comes from the pile's origin and not from the
    // slot.
    Placeholder *slot = line->placeholdersDisplay.empty() ? nullptr : line->placeholdersDisplay.front();
    const QPointF centre = line->pileOrigin(0) + QPointF(Card::WIDTH / 2.0, Card::HEIGHT / 2.0);
    m_engine.onTurnoverPilePressed(PointerEvent{slot, sceneOf(centre), false});
}

void TableDriver::releaseOnBackground()
{
    m_engine.onCardMouseUp(PointerEvent{});
}

void TableDriver::advance(int ms)
{
    TimerService::instance().advance(ms);
}

void TableDriver::withoutOutcomeTests(const std::function<void()> &change)
{
    // The earlier state is put back instead of simply opening the table, so a nested call or an
    // already closed table stays closed afterwards.
    const bool open = m_engine.m_allowInteraction;
    m_engine.m_allowInteraction = false;
    change();
    // Has to be cleared before the table opens again, or the skipped tests would still count as
    // due.
    m_engine.m_outcomeTestMissed = false;
    m_engine.m_allowInteraction = open;
}

void TableDriver::settle()
{
    // The clock ticks for good once play has begun; still means no card, deal or glow in motion.
    for (int spent = 0; spent < 60000; spent += 10) {
        // Tested before each 10 ms step, so a table already at rest advances by the final 120 ms
        // alone. The loop gives up after 60000 ms, which keeps a table that never rests from
        // hanging the test.
        if (Card::NUMBER_OF_CARDS_MOVING() == 0 && !m_engine.addTimer->running() && !m_engine.moveTimer->running()) {
            advance(120); // lets the last glows fade
            return;
        }
        advance(10);
        if (spent == 2000)
            qWarning("still moving after 3 s:\n%s", qPrintable(dump()));
    }
}

// Needs a line that is not null; history() writes "-" itself for a missing one. Whatever is
// neither stock, waste, columns nor foundation is named as slots, numbered within its group.
QString TableDriver::lineName(const CardEngine &engine, const Line *line)
{
    if (line == engine.turnoverPile)
        return QStringLiteral("stock");
    if (line == engine.discardPile)
        return QStringLiteral("waste");
    if (line == engine.columns)
        return QStringLiteral("columns");
    if (line->groupOfPlaceholders == engine.finalSlots)
        return QStringLiteral("foundation%1").arg(line->currentGroupPlaceholderNumber);
    return QStringLiteral("slots%1").arg(line->currentGroupPlaceholderNumber);
}

// Empty piles get a row too, so the text of two tables can be compared as a whole, as
// TableCopy::difference() does.
QString TableDriver::piles() const
{
    QStringList rows;
    for (Line *line : lines()) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile)
            rows << QStringLiteral("%1.%2: %3").arg(lineName(m_engine, line)).arg(pile).arg(CardNotation::pile(line, pile));
    }
    return rows.join(QLatin1Char('\n'));
}

QString TableDriver::dump() const
{
    return piles()
           + QStringLiteral("\nmoves=%1 score=%2 time=%3 undoNumber=%4 steps=%5 gate=%6 moving=%7")
                 .arg(m_engine.moves)
                 .arg(m_engine.score)
                 .arg(m_engine.time)
                 .arg(m_engine.undoNumber)
                 .arg(m_engine.undoArray.length())
                 .arg(m_engine.allowInteraction() ? QStringLiteral("open") : QStringLiteral("closed"))
                 .arg(Card::NUMBER_OF_CARDS_MOVING());
}

// Checks from two sides: the piles are walked to count each card and test its back reference, then
// the stage's cards are looked up in those counts. A card on the stage but in no pile shows up as
// 0, one held twice as 2.
QString TableDriver::invariantViolations(bool still) const
{
    QStringList problems;
    std::map<Card *, int> seen;
    for (Line *line : lines()) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            for (auto node = line->getPlaceholder(pile).head(); node; node = node->next()) {
                Card *card = node->item;
                ++seen[card];
                if (card->placeholders != line || card->currentPlaceholderNumber != pile)
                    problems << QStringLiteral("%1 lies in %2.%3 but names another pile")
                                    .arg(CardNotation::write(card), lineName(m_engine, line))
                                    .arg(pile);
            }
        }
    }
    const std::vector<Card *> cards = allCards();
    int animations = 0;
    for (Card *card : cards) {
        const int count = seen.count(card) ? seen[card] : 0;
        if (count != 1)
            problems << QStringLiteral("%1 lies in %2 piles").arg(CardNotation::write(card)).arg(count);
        animations += card->animationsRunning();
    }
    // The loop above sees only cards on the stage; comparing with the deck size catches one that
    // has left it.
    if (m_engine.allCardsRandom && static_cast<int>(cards.size()) != m_engine.allCardsRandom->size())
        problems << QStringLiteral("%1 cards on the table for a deck of %2").arg(cards.size()).arg(m_engine.allCardsRandom->size());
    if (animations != Card::NUMBER_OF_CARDS_MOVING())
        problems << QStringLiteral("moving count %1 for %2 running animations").arg(Card::NUMBER_OF_CARDS_MOVING()).arg(animations);
    if (still && Card::NUMBER_OF_CARDS_MOVING() != 0)
        problems << QStringLiteral("the table is still but the moving count is %1").arg(Card::NUMBER_OF_CARDS_MOVING());
    return problems.join(QLatin1Char('\n'));
}
