#pragma once

#include "support/RulesFixture.h"

// Rules tests of the builder games: positions set up by hand on a dealt table,
// and the texts the piles show.
class BuilderRulesFixture : public RulesFixture
{
protected:
    // Lifts each card of the list ("QH JS") out of wherever it lies, without a
    // record, and lays it face up on the named pile, in list order.
    void place(const QString &cards, const QString &pileName);
    // The info text under a pile's slot ("Next - 3"), and whether it shows.
    QString infoText(const QString &pileName) const;
    bool infoShown(const QString &pileName) const;
    // The number of cards on each pile of the line ("3 0 1"); the stock is "stock".
    QString counts(const QString &lineName) const;
};
