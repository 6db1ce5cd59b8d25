/*
 * Builds tables that can be played side by side and reports where two of them part. make() sets up
 * an engine, lists its cards by their place before the deal, then deals; the deck order passed
 * from call to call keeps the copies equal. difference() sets the piles, counters and undo steps
 * of two such tables against each other.
 */
#include "support/TableCopy.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "support/TableDriver.h"

using Line = LineOfCardPlaceholders;

// Defined here because the header only forward-declares CardEngine and TableDriver, and unique_ptr
// needs the complete types to delete them.
TableCopy::~TableCopy() = default;

std::unique_ptr<TableCopy> TableCopy::make(const Factory &factory, std::optional<QList<CardRecord>> &order,
                                           std::mt19937 &random, int seed, const Settings &settings)
{
    auto table = std::make_unique<TableCopy>();
    table->engine = factory();
    CardEngine &engine = *table->engine;
    engine.moveCardsToFinalSlotsAutomatically = settings.automaticMoves;
    engine.allCardsRandom = order;
    table->driver = std::make_unique<TableDriver>(engine);
    random.seed(static_cast<unsigned>(seed));
    engine.setup();
    // Kept after setup(), so a first call with no order leaves one for the next call to reuse.
    order = engine.allCardsRandom;
    // Has to run between setup() and dealCards(): index 5 of `cards` then means the same card on
    // every copy, wherever the deal sends it.
    for (Line *line : table->driver->lines()) {
        for (int pile = 0; pile < line->numberOfPlaceholders; ++pile) {
            for (Card *card : line->getPlaceholder(pile).toVector())
                table->cards.push_back(card);
        }
    }
    // What the rules shuffle during play draws the same numbers on every copy.
    random.seed(static_cast<unsigned>(seed) * 7919U + 1U);
    engine.showAnimations = settings.animations;
    engine.cardMoveSpeed = settings.cardMoveSpeed;
    engine.dealCards();
    if (!settings.animations)
        table->dealt = table->driver->piles();
    return table;
}

QString TableCopy::difference(const TableCopy &one, const QString &oneName, const TableCopy &other,
                              const QString &otherName, int fromStep)
{
    const CardEngine &a = *one.engine;
    const CardEngine &b = *other.engine;
    QStringList found;
    if (one.driver->piles() != other.driver->piles())
        found << QStringLiteral("the piles differ");
    auto counter = [&](const char *name, int inOne, int inOther) {
        if (inOne != inOther)
            found << QStringLiteral("%1 %2 %3, %4 %5")
                         .arg(QLatin1String(name))
                         .arg(inOne)
                         .arg(oneName)
                         .arg(inOther)
                         .arg(otherName);
    };
    counter("moves", a.moves, b.moves);
    counter("score", a.score, b.score);
    counter("won", a.won(), b.won());
    counter("undoNumber", a.undoNumber, b.undoNumber);
    const QStringList oneSteps = one.driver->history(fromStep).split(QLatin1Char('\n'));
    const QStringList otherSteps = other.driver->history(fromStep).split(QLatin1Char('\n'));
    // value() gives an empty string past the end, so a missing step counts as a difference:
    // histories of 3 and 5 steps, equal so far, are reported at step 3. Only the first differing
    // step is listed.
    for (qsizetype step = 0; step < std::max(oneSteps.size(), otherSteps.size()); ++step) {
        if (oneSteps.value(step) != otherSteps.value(step)) {
            found << QStringLiteral("undo step %1 differs:\n  %2: %3\n  %4: %5")
                         .arg(fromStep + step)
                         .arg(oneName, oneSteps.value(step), otherName, otherSteps.value(step));
            break;
        }
    }
    if (found.isEmpty())
        return QString();
    return found.join(QLatin1Char('\n')) + QStringLiteral("\n%1:\n").arg(oneName) + one.driver->dump()
           + QStringLiteral("\n%1:\n").arg(otherName) + other.driver->dump();
}
