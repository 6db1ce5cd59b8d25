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

// The cards named by deal index with those of `more` added.
std::map<int, QString> with(std::map<int, QString> cards, const std::map<int, QString> &more);

} // namespace DeckOrder
