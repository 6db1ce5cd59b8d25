#pragma once

#include "cardLibrary/CardEngine.h"
#include "library/core/IFactory.h"

#include <QStringList>

// Stands in for the game registry while the rules classes are being written:
// every game code but those listed gets the suite's small Klondike-like table.
class TestRulesFactory : public IFactory<CardEngine>
{
public:
    std::unique_ptr<CardEngine> newInstanceForData(const QVariant &data) const override;

    // Codes that get no rules object, as a code not built yet does.
    QStringList withoutRules;
    mutable int made = 0;
};
