#pragma once

#include "cardLibrary/CardEngine.h"

// Mrs Mop: Simple Simon's rules with two packs, all 104 cards dealt face up to
// thirteen columns of eight; complete suits go to eight foundations.
class MrsMopController : public CardEngine
{
    Q_OBJECT

public:
    MrsMopController();

protected:
    void setupSubclass() override;
    bool checkIfWon() override;
};
