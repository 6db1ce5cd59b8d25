#include "support/DeckOrder.h"

#include "support/CardNotation.h"

#include <QStringList>

#include <algorithm>

namespace DeckOrder {
namespace {

CardRecord record(const QString &notation)
{
    const CardNotation::Written written = CardNotation::parse(notation);
    return CardRecord{written.number, written.suit, written.colour};
}

// Every card of the packs, king of spades first, ace of hearts last.
QStringList fillers(int packs)
{
    static const QStringList suits{QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("H")};
    static const QString ranks = QStringLiteral("KQJT98765432A");
    QStringList cards;
    for (int pack = 0; pack < packs; ++pack) {
        for (const QString &suit : suits) {
            for (const QChar rank : ranks)
                cards.append(rank + suit);
        }
    }
    return cards;
}

} // namespace

QList<CardRecord> dealing(const std::map<int, QString> &cardsByDealIndex, int packs)
{
    return dealingFrom(cardsByDealIndex, fillers(packs));
}

QList<CardRecord> dealingFrom(const std::map<int, QString> &cardsByDealIndex, const QStringList &deck)
{
    QList<CardRecord> left;
    for (const QString &card : deck)
        left.append(record(card));
    const int size = static_cast<int>(left.size());
    QList<CardRecord> dealt(size);
    QList<bool> named(size, false);
    for (const auto &[index, notation] : cardsByDealIndex) {
        const CardRecord wanted = record(notation);
        left.removeOne(wanted);
        dealt[index] = wanted;
        named[index] = true;
    }
    int next = 0;
    for (int index = 0; index < size; ++index) {
        if (!named[index])
            dealt[index] = left.at(next++);
    }
    // The table deals its order from the last entry.
    std::reverse(dealt.begin(), dealt.end());
    return dealt;
}

QList<CardRecord> firstDealt(const std::map<int, QString> &cardsByDealIndex, int cards)
{
    const QList<CardRecord> whole = dealing(cardsByDealIndex);
    return whole.mid(whole.size() - cards);
}

QList<CardRecord> acesHigh(QList<CardRecord> order)
{
    for (CardRecord &card : order) {
        if (card.number == 1)
            card.number = 14;
    }
    return order;
}

std::map<int, QString> with(std::map<int, QString> cards, const std::map<int, QString> &more)
{
    cards.insert(more.begin(), more.end());
    return cards;
}

} // namespace DeckOrder
