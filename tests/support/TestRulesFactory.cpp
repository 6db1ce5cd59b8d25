/*
 * Gives each accepted game code a new MiniKlondike and counts it; empty or listed codes get null,
 * uncounted.
 */
#include "support/TestRulesFactory.h"

#include "support/MiniKlondike.h"

std::unique_ptr<CardEngine> TestRulesFactory::newInstanceForData(const QVariant &data) const
{
    const QString code = data.toString();
    if (code.isEmpty() || withoutRules.contains(code))
        return nullptr;
    ++made;
    return std::make_unique<MiniKlondike>();
}
