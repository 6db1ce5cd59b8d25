#include "support/DragOrClicksPlay.h"

#include "cardLibrary/Card.h"
#include "cardLibrary/CardEngine.h"
#include "cardLibrary/Placeholder.h"
#include "library/utils/RandomSource.h"
#include "support/CardNotation.h"
#include "support/PlayerAction.h"
#include "support/TableDriver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Line = LineOfCardPlaceholders;

namespace {
const QString DRAGGED = QStringLiteral("the copy played by drags");
const QString CLICKED = QStringLiteral("the copy played by clicks");

bool hasVisibleSlot(const Line *line, int pile)
{
    return pile < static_cast<int>(line->placeholdersDisplay.size())
           && line->placeholdersDisplay[static_cast<size_t>(pile)]->isVisible();
}

// The second click of a two-click move: the pile's top card, or its empty slot.
void clickTarget(TableDriver &driver, Line *line, int pile)
{
    if (Card *top = driver.card(line, pile))
        driver.click(top);
    else
        driver.clickSlot(line, pile);
}

// The end of that second click once its press has taken the top card.
void secondClick(TableDriver &driver, Line *line, int pile, Card *pressedTop)
{
    if (pressedTop)
        driver.release(pressedTop);
    else
        driver.clickSlot(line, pile);
}
} // namespace

DragOrClicksPlay::DragOrClicksPlay(int seed, TableCopy::Factory make, TableCopy::Settings settings)
    : m_seed(seed), m_choices(static_cast<unsigned>(seed))
{
    RandomSource::setGenerator([this] { return std::uniform_real_distribution<double>(0, 1)(m_tableRandom); });
    std::optional<QList<CardRecord>> order;
    // One deal after the other: the count of cards in flight is the program's, not a table's.
    m_dragged = TableCopy::make(make, order, m_tableRandom, seed, settings);
    m_dragged->driver->settle();
    m_clicked = TableCopy::make(make, order, m_tableRandom, seed, settings);
    m_clicked->driver->settle();
}

DragOrClicksPlay::~DragOrClicksPlay()
{
    RandomSource::setGenerator({});
}

DragOrClicksPlay::Counts DragOrClicksPlay::play(int actions, const QString &label)
{
    m_where = label.toStdString() + ", seed " + std::to_string(m_seed);
    m_counts = {};
    CardEngine &table = *m_dragged->engine;
    QSignalSpy lossUndone(&table, &CardEngine::undoGameLost);
    for (int action = 0; action < actions && !table.won(); ++action) {
        if (!compareOneMove(action) || table.won())
            break;
        const PlayerAction next =
            PlayerAction::choose(*m_dragged, m_choices, !table.moveCardsToFinalSlotsAutomatically);
        const std::string what = next.describe(*m_dragged).toStdString();
        const int fromStep = std::max(0, table.undoNumber);
        playOnBoth([&next](TableCopy &copy) { next.perform(copy); }, action);
        if (const QString differs = difference(fromStep); !differs.isEmpty()) {
            ADD_FAILURE() << m_where << ", action " << action << " (" << what
                          << "): the same action leaves the two copies apart\n" << differs.toStdString();
            break;
        }
    }
    m_counts.lossesUndone = static_cast<int>(lossUndone.count());
    return m_counts;
}

void DragOrClicksPlay::playOnBoth(const std::function<void(TableCopy &)> &action, int number)
{
    for (TableCopy *copy : {m_dragged.get(), m_clicked.get()}) {
        m_tableRandom.seed(static_cast<unsigned>(m_seed) * 7919U + static_cast<unsigned>(number));
        action(*copy);
        copy->driver->settle();
    }
}

QString DragOrClicksPlay::difference(int fromStep) const
{
    return TableCopy::difference(*m_dragged, DRAGGED, *m_clicked, CLICKED, fromStep);
}

std::optional<DragOrClicksPlay::Move> DragOrClicksPlay::chooseMove()
{
    const TableDriver &d = *m_dragged->driver;
    auto below = [this](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_choices); };
    // The card: half the time the waste's top card, else any face-up card off the stock.
    std::vector<int> faceUp;
    int wasteTop = -1;
    for (size_t i = 0; i < m_dragged->cards.size(); ++i) {
        const Card *card = m_dragged->cards[i];
        if (card->showingBack() || !card->placeholders || card->placeholders == d.stock())
            continue;
        faceUp.push_back(static_cast<int>(i));
        if (card->placeholders == d.waste() && d.card(d.waste()) == card)
            wasteTop = static_cast<int>(i);
    }
    if (faceUp.empty())
        return std::nullopt;
    const bool fromTheWaste = wasteTop >= 0 && std::uniform_real_distribution<double>(0, 1)(m_choices) < 0.5;
    const int index = fromTheWaste ? wasteTop : faceUp[below(faceUp.size())];
    const Card *card = m_dragged->cards[static_cast<size_t>(index)];
    // The pile: any but the stock and the card's own.
    const std::vector<Line *> lines = d.lines();
    std::vector<Move> moves;
    for (size_t line = 0; line < lines.size(); ++line) {
        for (int pile = 0; lines[line] != d.stock() && pile < lines[line]->numberOfPlaceholders; ++pile) {
            if (lines[line] != card->placeholders || pile != card->currentPlaceholderNumber)
                moves.push_back({index, line, pile});
        }
    }
    return moves[below(moves.size())];
}

std::string DragOrClicksPlay::describe(const Move &move) const
{
    const TableDriver &d = *m_dragged->driver;
    const Card *card = m_dragged->cards[static_cast<size_t>(move.card)];
    return QStringLiteral("%1 from %2.%3 onto %4.%5")
        .arg(CardNotation::write(card), d.nameOf(card->placeholders))
        .arg(card->currentPlaceholderNumber)
        .arg(d.nameOf(d.lines()[move.line]))
        .arg(move.pile)
        .toStdString();
}

// Each copy comes to rest before the other acts, as the count of cards in
// flight is the program's, not a table's.
bool DragOrClicksPlay::compareOneMove(int action)
{
    TableDriver &d = *m_dragged->driver;
    TableDriver &c = *m_clicked->driver;
    if (d.selectionPending() || d.clicksJoinTheSelection())
        return true;
    const std::optional<Move> move = chooseMove();
    if (!move)
        return true;
    Card *dragCard = m_dragged->cards[static_cast<size_t>(move->card)];
    Card *clickCard = m_clicked->cards[static_cast<size_t>(move->card)];
    Line *dragLine = d.lines()[move->line];
    Line *clickLine = c.lines()[move->line];
    const int pile = move->pile;
    const std::string where = m_where + ", before action " + std::to_string(action) + ", " + describe(*move);
    const int fromStep = std::max(0, m_dragged->engine->undoNumber);
    const auto agree = [&](const char *what) {
        const QString differs = difference(fromStep);
        if (!differs.isEmpty())
            ADD_FAILURE() << where << " (" << what << "): the copies part\n" << differs.toStdString();
        return differs.isEmpty();
    };

    // The first click must choose the card and change nothing else.
    const QString before = c.piles();
    const int moves = m_clicked->engine->moves;
    c.click(clickCard);
    c.settle();
    if (c.pendingCard() != clickCard || c.piles() != before || m_clicked->engine->moves != moves) {
        d.click(dragCard);
        d.settle();
        return agree("a click that does not choose the card, on both");
    }
    // The second click must meet a target: a top card that the press takes, or an empty pile's slot.
    Card *clickTop = c.card(clickLine, pile);
    if (clickTop)
        c.press(clickTop);
    if (clickTop ? !c.cardsInHand() : !hasVisibleSlot(clickLine, pile)) {
        if (clickTop)
            c.release(clickTop);
        else
            c.releaseOnBackground();
        c.settle();
        d.click(dragCard);
        if (Card *dragTop = d.card(dragLine, pile))
            d.click(dragTop);
        else
            d.releaseOnBackground();
        d.settle();
        return agree("a pile that cannot be chosen, the same clicks on both");
    }

    Line *const clickFrom = clickCard->placeholders;
    const int clickFromPile = clickCard->currentPlaceholderNumber;
    const bool dragTaken = d.drag(dragCard, dragLine, pile);
    if (d.selectionPending()) {
        // The card cannot be dragged: its press and release chose it, as the first click did.
        clickTarget(d, dragLine, pile);
        d.settle();
        secondClick(c, clickLine, pile, clickTop);
        c.settle();
        return agree("a card that cannot be dragged, the same clicks on both");
    }
    d.settle();
    secondClick(c, clickLine, pile, clickTop);
    c.settle();
    const bool clickTaken =
        clickCard->placeholders != clickFrom || clickCard->currentPlaceholderNumber != clickFromPile;
    if (dragTaken != clickTaken) {
        ADD_FAILURE() << where << ": "
                      << (dragTaken ? "a drag takes it, two clicks do not" : "two clicks take it, a drag does not") << "\n"
                      << DRAGGED.toStdString() << ":\n" << d.dump().toStdString() << "\n"
                      << CLICKED.toStdString() << ":\n" << c.dump().toStdString();
        return false;
    }
    if (c.selectionPending()) {
        ADD_FAILURE() << where << ": the second click leaves the card chosen";
        return false;
    }
    m_counts.taken += dragTaken ? 1 : 0;
    return agree(dragTaken ? "taken both ways" : "refused both ways");
}
