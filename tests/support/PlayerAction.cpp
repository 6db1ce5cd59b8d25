/*
 * Picks a random action for one table, plays it on a table and puts it into words. The action
 * holds indices and a pause but no pointers: perform() and describe() look the indices up again in
 * the copy they are given. This works as long as the copies keep their cards, lines, loose slots
 * and controls in the same order. perform() does not wait; `waitMs` is there for the caller to let
 * pass afterwards.
 */
#include "support/PlayerAction.h"

#include "cardLibrary/Card.h"
#include "library/display/ButtonClip.h"
#include "support/CardNotation.h"
#include "support/TableCopy.h"
#include "support/TableDriver.h"

PlayerAction PlayerAction::choose(const TableCopy &table, std::mt19937 &choices, bool finishKey)
{
    const TableDriver &d = *table.driver;
    std::uniform_real_distribution<double> unit(0, 1);
    // Both ends of the distribution are included, so below(4) gives 0 to 3, and `count` must be at
    // least 1.
    auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(choices); };
    const std::vector<LineOfCardPlaceholders *> lines = d.lines();
    std::vector<int> faceUp;
    for (size_t i = 0; i < table.cards.size(); ++i) {
        if (!table.cards[i]->showingBack())
            faceUp.push_back(static_cast<int>(i));
    }
    auto anyFaceUp = [&] { return faceUp[static_cast<size_t>(below(static_cast<int>(faceUp.size())))]; };
    // The stock takes taps: any press on one of its cards is a tap on the stock.
    auto onCard = [&](Kind kind, int card, int line = -1, int pile = -1) {
        // A drag loses its target here as well: line and pile stay at -1, and the action becomes a
        // plain click on STOCK_TOP.
        if (table.cards[static_cast<size_t>(card)]->placeholders == d.stock())
            return PlayerAction{Click, STOCK_TOP};
        return PlayerAction{kind, card, line, pile};
    };
    const size_t controls = d.controls().size();
    const size_t loose = d.looseSlots().size();

    // Stays as it is for a roll of 0.985 or more, and from 0.97 on when the finish key is not
    // allowed.
    PlayerAction action{Background};
    // Each draw moves the generator on, so adding, dropping or reordering draws changes what a
    // seed plays. The bounds below are running totals: 0.33 for drags, then 0.14 for clicks, 0.08
    // for double clicks and so on. With no card face up, a roll under 0.55 falls through to the
    // stock tap, so 0.2 taps the stock. A table with controls first gives them one action in ten.
    const double roll = unit(choices);
    if (controls > 0 && unit(choices) < 0.1) {
        action = {Control, -1, -1, below(static_cast<int>(controls))};
    } else if (roll < 0.33 && !faceUp.empty()) {
        const int line = below(static_cast<int>(lines.size()));
        action = onCard(Drag, anyFaceUp(), line, below(lines[static_cast<size_t>(line)]->numberOfPlaceholders));
    } else if (roll < 0.47 && !faceUp.empty()) {
        action = onCard(Click, anyFaceUp());
    } else if (roll < 0.55 && !faceUp.empty()) {
        action = onCard(DoubleClick, anyFaceUp());
    } else if (roll < 0.69) {
        action = {Click, STOCK_TOP};
    } else if (roll < 0.75) {
        if (loose > 0 && unit(choices) < 0.5) {
            action = {LooseSlot, -1, -1, below(static_cast<int>(loose))};
        } else {
            const int line = below(static_cast<int>(lines.size()));
            action = {Slot, -1, line, below(lines[static_cast<size_t>(line)]->numberOfPlaceholders)};
        }
    } else if (roll < 0.86) {
        action = {Undo};
    } else if (roll < 0.94) {
        action = {Redo};
    } else if (roll < 0.97) {
        action = {Finish};
    } else if (roll < 0.985 && finishKey) {
        action = {FinishKey};
    }
    // Often at once, often while the last cards land, sometimes after a pause.
    const double wait = unit(choices);
    // About 35% of the actions have no pause, 25% wait 1 to 40 ms, 25% wait 40 to 200 ms and 15%
    // wait 200 to 700 ms.
    action.waitMs = wait < 0.35   ? 0
                    : wait < 0.6  ? std::uniform_int_distribution<int>(1, 40)(choices)
                    : wait < 0.85 ? std::uniform_int_distribution<int>(40, 200)(choices)
                                  : std::uniform_int_distribution<int>(200, 700)(choices);
    return action;
}

void PlayerAction::perform(TableCopy &table) const
{
    TableDriver &d = *table.driver;
    CardEngine &engine = *table.engine;
    Card *chosen = card >= 0 ? table.cards[static_cast<size_t>(card)] : nullptr;
    LineOfCardPlaceholders *chosenLine = line >= 0 ? d.lines()[static_cast<size_t>(line)] : nullptr;
    // STOCK_TOP is negative and so leaves `chosen` null. It has to be dealt with before the
    // switch, where its kind, Click, would pass that null on.
    if (card == STOCK_TOP) {
        d.tapStock();
        return;
    }
    switch (kind) {
    case Drag:
        d.drag(chosen, chosenLine, pile);
        break;
    case Click:
        d.click(chosen);
        break;
    case DoubleClick:
        d.doubleClick(chosen);
        break;
    case Slot:
        d.clickSlot(chosenLine, pile);
        break;
    case LooseSlot:
        d.clickLooseSlot(d.looseSlots()[static_cast<size_t>(pile)]);
        break;
    case Control:
        d.pressControl(d.controls()[static_cast<size_t>(pile)]);
        break;
    case Undo:
        engine.undo();
        break;
    case Redo:
        engine.redo();
        break;
    case Finish:
        engine.addAnyCardsPossibleToFinalSlots(true);
        break;
    case FinishKey:
        engine.addAnyCardsPossibleToFinalSlots(false);
        break;
    case Background:
        d.releaseOnBackground();
        break;
    }
}

QString PlayerAction::describe(const TableCopy &table) const
{
    const TableDriver &d = *table.driver;
    // The mark of a face-down card is taken off, so that the wording stays the same whichever side
    // the card shows by now.
    const QString named = card == STOCK_TOP ? QStringLiteral("the stock")
                          : card >= 0
                              ? CardNotation::write(table.cards[static_cast<size_t>(card)]).remove(QLatin1Char('#'))
                              : QString();
    // A line and its pile read as the line's name, a dot and the pile's index from 0; the text
    // stays empty for actions without a line.
    const QString place =
        line >= 0 ? QStringLiteral("%1.%2").arg(d.nameOf(d.lines()[static_cast<size_t>(line)])).arg(pile) : QString();
    const QString wait = QStringLiteral(", then %1 ms").arg(waitMs);
    switch (kind) {
    case Drag:
        return QStringLiteral("drag %1 onto %2").arg(named, place) + wait;
    case Click:
        return QStringLiteral("click %1").arg(named) + wait;
    case DoubleClick:
        return QStringLiteral("double click %1").arg(named) + wait;
    case Slot:
        return QStringLiteral("press the slot of %1").arg(place) + wait;
    case LooseSlot:
        return QStringLiteral("press loose slot %1").arg(pile) + wait;
    case Control:
        return QStringLiteral("press button %1").arg(d.controls()[static_cast<size_t>(pile)]->objectName()) + wait;
    case Undo:
        return QStringLiteral("undo") + wait;
    case Redo:
        return QStringLiteral("redo") + wait;
    case Finish:
        return QStringLiteral("finish button") + wait;
    case FinishKey:
        return QStringLiteral("finish key") + wait;
    case Background:
        return QStringLiteral("release on the background") + wait;
    }
    // Reached only by a kind that is none of the enumerators, as each of them returns above.
    return QString();
}
