#pragma once

#include "cardLibrary/CardEngine.h"

// Freecell and Baker's Game: the whole pack dealt face up round eight columns,
// four free cells of one card each, the foundations at the top right. Columns
// are built down in alternating colours (Freecell) or in suit (Baker's Game);
// a run moves when the free cells and empty columns could carry it card by card.
class FreecellController : public CardEngine
{
    Q_OBJECT

public:
    explicit FreecellController(bool alternatingColours);

protected:
    void setupSubclass() override;

private:
    QString buildMoveStackOption;
};
