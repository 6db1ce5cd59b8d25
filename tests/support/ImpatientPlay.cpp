#include "support/ImpatientPlay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "library/display/ButtonClip.h"
#include "library/utils/RandomSource.h"
#include "support/CardNotation.h"
#include "support/TableDriver.h"

#include <gtest/gtest.h>

using Line = LineOfCardPlaceholders;

struct ImpatientPlay::Table
{
    std::unique_ptr<CardEngine> engine;
    std::unique_ptr<TableDriver> driver;
    // Every card, in the order the piles held them before the deal: the same
    // index names the same card on both tables.
    std::vector<Card *> cards;
    // The piles just after the deal, on the table without animations.
    QString dealt;
};

ImpatientPlay::ImpatientPlay(int seed, Factory make, Mix mix)
    : m_seed(seed), m_make(std::move(make)), m_mix(mix), m_choices(static_cast<unsigned>(seed))
{
    RandomSource::setGenerator([this] { return std::uniform_real_distribution<double>(0, 1)(m_tableRandom); });
}

ImpatientPlay::~ImpatientPlay()
{
    RandomSource::setGenerator({});
}

std::unique_ptr<ImpatientPlay::Table> ImpatientPlay::makeTable(bool animations)
{
    auto table = std::make_unique<Table>();
    table->engine = m_make();
    CardEngine &engine = *table->engine;
    engine.moveCardsToFinalSlotsAutomatically = m_mix.automaticMoves;
    engine.allCardsRandom = m_order;
    table->driver = std::make_unique<TableDriver>(engine);
    m_tableRandom.seed(static_cast<unsigned>(m_seed));
    engine.setup();
    m_order = engine.allCardsRandom;
    for (Line *line : table->driver->lines()) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            for (Card *card : line->getPlaceholder(pile).toVector())
                table->cards.push_back(card);
        }
    }
    // What the rules shuffle during play draws the same numbers on both tables.
    m_tableRandom.seed(static_cast<unsigned>(m_seed) * 7919U + 1U);
    engine.showAnimations = animations;
    engine.cardMoveSpeed = m_mix.cardMoveSpeed;
    engine.dealCards();
    if (!animations)
        table->dealt = table->driver->piles();
    return table;
}

ImpatientPlay::Action ImpatientPlay::chooseAction(Table &table)
{
    TableDriver &d = *table.driver;
    std::uniform_real_distribution<double> unit(0, 1);
    auto below = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_choices); };
    const std::vector<Line *> lines = d.lines();
    std::vector<int> faceUp;
    for (size_t i = 0; i < table.cards.size(); ++i) {
        if (!table.cards[i]->showingBack())
            faceUp.push_back(static_cast<int>(i));
    }
    auto anyFaceUp = [&] { return faceUp[static_cast<size_t>(below(static_cast<int>(faceUp.size())))]; };
    // The stock takes taps: any press on one of its cards is a tap on the stock.
    auto onCard = [&](Action::Kind kind, int card, int line = -1, int pile = -1) {
        if (table.cards[static_cast<size_t>(card)]->placeholders == d.stock())
            return Action{Action::Click, STOCK_TOP};
        return Action{kind, card, line, pile};
    };
    const std::vector<ButtonClip *> controls = d.controls();
    const std::vector<Placeholder *> loose = d.looseSlots();

    Action action{Action::Background};
    const double roll = unit(m_choices);
    if (!controls.empty() && unit(m_choices) < 0.1) {
        action = {Action::Control, -1, -1, below(static_cast<int>(controls.size()))};
    } else if (roll < 0.33 && !faceUp.empty()) {
        const int line = below(static_cast<int>(lines.size()));
        action = onCard(Action::Drag, anyFaceUp(), line, below(lines[static_cast<size_t>(line)]->numberOfPlaceholders));
    } else if (roll < 0.47 && !faceUp.empty()) {
        action = onCard(Action::Click, anyFaceUp());
    } else if (roll < 0.55 && !faceUp.empty()) {
        action = onCard(Action::DoubleClick, anyFaceUp());
    } else if (roll < 0.69) {
        action = {Action::Click, STOCK_TOP};
    } else if (roll < 0.75) {
        if (!loose.empty() && unit(m_choices) < 0.5) {
            action = {Action::LooseSlot, -1, -1, below(static_cast<int>(loose.size()))};
        } else {
            const int line = below(static_cast<int>(lines.size()));
            action = {Action::Slot, -1, line, below(lines[static_cast<size_t>(line)]->numberOfPlaceholders)};
        }
    } else if (roll < 0.86) {
        action = {Action::Undo};
    } else if (roll < 0.94) {
        action = {Action::Redo};
    } else if (roll < 0.97) {
        action = {Action::Finish};
    } else if (roll < 0.985 && !m_mix.automaticMoves) {
        action = {Action::FinishKey};
    }
    // Often at once, often while the last cards land, sometimes after a pause.
    const double wait = unit(m_choices);
    action.waitMs = wait < 0.35   ? 0
                    : wait < 0.6  ? std::uniform_int_distribution<int>(1, 40)(m_choices)
                    : wait < 0.85 ? std::uniform_int_distribution<int>(40, 200)(m_choices)
                                  : std::uniform_int_distribution<int>(200, 700)(m_choices);
    return action;
}

void ImpatientPlay::perform(Table &table, const Action &action)
{
    TableDriver &d = *table.driver;
    CardEngine &engine = *table.engine;
    Card *card = action.card >= 0 ? table.cards[static_cast<size_t>(action.card)] : nullptr;
    Line *line = action.line >= 0 ? d.lines()[static_cast<size_t>(action.line)] : nullptr;
    if (action.card == STOCK_TOP) {
        d.tapStock();
        return;
    }
    switch (action.kind) {
    case Action::Drag:
        d.drag(card, line, action.pile);
        break;
    case Action::Click:
        d.click(card);
        break;
    case Action::DoubleClick:
        d.doubleClick(card);
        break;
    case Action::Slot:
        d.clickSlot(line, action.pile);
        break;
    case Action::LooseSlot:
        d.clickLooseSlot(d.looseSlots()[static_cast<size_t>(action.pile)]);
        break;
    case Action::Control:
        d.pressControl(d.controls()[static_cast<size_t>(action.pile)]);
        break;
    case Action::Undo:
        engine.undo();
        break;
    case Action::Redo:
        engine.redo();
        break;
    case Action::Finish:
        engine.addAnyCardsPossibleToFinalSlots(true);
        break;
    case Action::FinishKey:
        engine.addAnyCardsPossibleToFinalSlots(false);
        break;
    case Action::Background:
        d.releaseOnBackground();
        break;
    }
}

QString ImpatientPlay::describe(Table &table, const Action &action) const
{
    TableDriver &d = *table.driver;
    const QString card = action.card == STOCK_TOP ? QStringLiteral("the stock")
                         : action.card >= 0
                             ? CardNotation::write(table.cards[static_cast<size_t>(action.card)]).remove(QLatin1Char('#'))
                             : QString();
    const QString pile = action.line >= 0 ? QStringLiteral("%1.%2").arg(d.nameOf(d.lines()[static_cast<size_t>(action.line)])).arg(action.pile)
                                          : QString();
    const QString wait = QStringLiteral(", then %1 ms").arg(action.waitMs);
    switch (action.kind) {
    case Action::Drag:
        return QStringLiteral("drag %1 onto %2").arg(card, pile) + wait;
    case Action::Click:
        return QStringLiteral("click %1").arg(card) + wait;
    case Action::DoubleClick:
        return QStringLiteral("double click %1").arg(card) + wait;
    case Action::Slot:
        return QStringLiteral("press the slot of %1").arg(pile) + wait;
    case Action::LooseSlot:
        return QStringLiteral("press loose slot %1").arg(action.pile) + wait;
    case Action::Control:
        return QStringLiteral("press button %1").arg(d.controls()[static_cast<size_t>(action.pile)]->objectName()) + wait;
    case Action::Undo:
        return QStringLiteral("undo") + wait;
    case Action::Redo:
        return QStringLiteral("redo") + wait;
    case Action::Finish:
        return QStringLiteral("finish button") + wait;
    case Action::FinishKey:
        return QStringLiteral("finish key") + wait;
    case Action::Background:
        return QStringLiteral("release on the background") + wait;
    }
    return QString();
}

QString ImpatientPlay::difference(Table &animated, Table &still)
{
    const CardEngine &a = *animated.engine;
    const CardEngine &b = *still.engine;
    QStringList found;
    if (animated.driver->piles() != still.driver->piles())
        found << QStringLiteral("the piles differ");
    auto counter = [&found](const char *name, int withAnimations, int without) {
        if (withAnimations != without)
            found << QStringLiteral("%1 %2 with animations, %3 without").arg(QLatin1String(name)).arg(withAnimations).arg(without);
    };
    counter("moves", a.moves, b.moves);
    counter("score", a.score, b.score);
    counter("won", a.won(), b.won());
    counter("undoNumber", a.undoNumber, b.undoNumber);
    const QStringList withSteps = animated.driver->history().split(QLatin1Char('\n'));
    const QStringList withoutSteps = still.driver->history().split(QLatin1Char('\n'));
    for (qsizetype step = 0; step < std::max(withSteps.size(), withoutSteps.size()); ++step) {
        if (withSteps.value(step) != withoutSteps.value(step)) {
            found << QStringLiteral("undo step %1 differs:\n  with animations: %2\n  without: %3")
                         .arg(step)
                         .arg(withSteps.value(step), withoutSteps.value(step));
            break;
        }
    }
    if (found.isEmpty())
        return QString();
    return found.join(QLatin1Char('\n')) + QStringLiteral("\nwith animations:\n") + animated.driver->dump()
           + QStringLiteral("\nwithout:\n") + still.driver->dump();
}

void ImpatientPlay::play(int actions, const QString &label)
{
    m_where = label.toStdString() + ", seed " + std::to_string(m_seed) + ", automatic moves "
              + (m_mix.automaticMoves ? "on" : "off") + ", speed " + std::to_string(m_mix.cardMoveSpeed);
    m_actions.clear();
    m_order.reset();

    std::unique_ptr<Table> animated = makeTable(true);
    TableDriver &a = *animated->driver;
    for (int i = 0; i < actions && !animated->engine->won(); ++i) {
        const Action action = chooseAction(*animated);
        m_actions.push_back(action);
        const std::string what = describe(*animated, action).toStdString();
        perform(*animated, action);
        a.advance(action.waitMs);
        const QString problems = a.invariantViolations(false);
        ASSERT_TRUE(problems.isEmpty()) << m_where << ", action " << i << " (" << what << "):\n"
                                        << problems.toStdString() << "\n" << a.dump().toStdString();
    }
    a.settle();
    ASSERT_EQ(a.invariantViolations(), QString()) << m_where << ", at rest after the last action";

    std::unique_ptr<Table> still = makeTable(false);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        perform(*still, m_actions[i]);
        const QString problems = still->driver->invariantViolations();
        ASSERT_TRUE(problems.isEmpty()) << m_where << ", without animations, action " << i << " ("
                                        << describe(*still, m_actions[i]).toStdString() << "):\n"
                                        << problems.toStdString();
    }
    if (const QString differs = difference(*animated, *still); !differs.isEmpty()) {
        animated.reset();
        still.reset();
        QString firstDifference;
        const int first = firstDivergentAction(&firstDifference);
        if (first < 0)
            FAIL() << m_where << ": the tables differ only once the last cards have landed\n" << differs.toStdString();
        std::unique_ptr<Table> shown = makeTable(false);
        std::string before;
        for (int i = std::max(0, first - 4); i < first; ++i)
            before += "\n  " + std::to_string(i) + ": " + describe(*shown, m_actions[static_cast<size_t>(i)]).toStdString();
        FAIL() << m_where << ": the same actions leave another table with animations than without, first after action "
               << first << " (" << describe(*shown, m_actions[static_cast<size_t>(first)]).toStdString()
               << "); the actions before it:" << before << "\n" << firstDifference.toStdString();
    }

    // Step by step back to the deal and forward again, the two tables alike at every step.
    CardEngine &withAnimations = *animated->engine;
    CardEngine &without = *still->engine;
    if (withAnimations.won())
        return; // a win drops the undo steps
    while (withAnimations.undoNumber >= 0) {
        withAnimations.undo();
        a.settle();
        without.undo();
        const QString differs = difference(*animated, *still);
        ASSERT_TRUE(differs.isEmpty()) << m_where << ": undo all, back to step " << without.undoNumber << ":\n"
                                       << differs.toStdString();
    }
    EXPECT_EQ(a.piles(), still->dealt) << m_where << ": undo all does not give back the dealt table";
    while (withAnimations.undoNumber + 1 < withAnimations.undoArray.length()) {
        withAnimations.redo();
        a.settle();
        without.redo();
        const QString differs = difference(*animated, *still);
        ASSERT_TRUE(differs.isEmpty()) << m_where << ": redo all, at step " << without.undoNumber << ":\n"
                                       << differs.toStdString();
    }
    EXPECT_EQ(a.invariantViolations(), QString()) << m_where;
}

QString ImpatientPlay::differenceAfter(int count)
{
    std::unique_ptr<Table> animated = makeTable(true);
    for (int i = 0; i < count; ++i) {
        perform(*animated, m_actions[static_cast<size_t>(i)]);
        animated->driver->advance(m_actions[static_cast<size_t>(i)].waitMs);
    }
    // As the next action would meet it.
    animated->driver->bringToRest();
    std::unique_ptr<Table> still = makeTable(false);
    for (int i = 0; i < count; ++i)
        perform(*still, m_actions[static_cast<size_t>(i)]);
    return difference(*animated, *still);
}

int ImpatientPlay::firstDivergentAction(QString *firstDifference)
{
    int agree = 0;
    int differ = static_cast<int>(m_actions.size());
    *firstDifference = differenceAfter(differ);
    if (firstDifference->isEmpty())
        return -1;
    while (differ - agree > 1) {
        const int middle = (agree + differ) / 2;
        if (const QString found = differenceAfter(middle); !found.isEmpty()) {
            differ = middle;
            *firstDifference = found;
        } else {
            agree = middle;
        }
    }
    return differ - 1;
}
