#pragma once

#include "cardLibrary/CardRecord.h"

#include <QList>
#include <QString>

#include <map>

// Deck orders for tests that need chosen cards in chosen places: a card named
// for a deal index is dealt at that index (index 0 is the first card dealt,
// the last entry of allCardsRandom). Every other index gets the remaining
// cards of the packs from the king of spades downwards (spades, clubs,
// diamonds, hearts; king to ace), so unnamed indices get high spades first.
namespace DeckOrder {

QList<CardRecord> dealing(const std::map<int, QString> &cardsByDealIndex, int packs = 1);

// The same for a deck of the given cards ("TS 9S ... AC"), which fill the
// unnamed indices in the order listed; the order is as long as the deck.
QList<CardRecord> dealingFrom(const std::map<int, QString> &cardsByDealIndex, const QStringList &deck);

// Only the first `cards` deal indices of dealing(): the order of a game that
// plays fewer cards than the pack holds.
QList<CardRecord> firstDealt(const std::map<int, QString> &cardsByDealIndex, int cards);

// The order with its aces numbered 14, as the games that play aces high make them.
QList<CardRecord> acesHigh(QList<CardRecord> order);

// The cards named by deal index with those of `more` added.
std::map<int, QString> with(std::map<int, QString> cards, const std::map<int, QString> &more);

} // namespace DeckOrder
