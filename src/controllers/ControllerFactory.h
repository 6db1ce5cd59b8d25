#pragma once

#include "library/core/IFactory.h"

#include <QString>

#include <memory>
#include <vector>

class CardEngine;

// Makes the rules object of a game from its nameCode. Every code maps to one
// rules class and fixed constructor arguments in one table, in the source file.
class ControllerFactory : public IFactory<CardEngine>
{
public:
    // A new rules object for the code, or none for any value that is not
    // exactly one of the registered codes (case and blanks count).
    std::unique_ptr<CardEngine> newInstanceForData(const QVariant &data) const override;

    // The codes whose rules object can be made.
    static std::vector<QString> registeredCodes();

    // A code whose rules class is not built yet, with the class and the
    // arguments (as written in the table) that its row will take.
    struct PendingRules
    {
        const char *nameCode;
        const char *className;
        const char *arguments;
    };
    static const std::vector<PendingRules> &notBuiltYet();
};
