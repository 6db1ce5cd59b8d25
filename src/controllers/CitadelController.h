#pragma once

#include "controllers/BeleagueredCastleController.h"

// Citadel: Beleaguered Castle in which every dealt card that fits a foundation
// goes there at once; the row whose turn it was then gets no card in that pass.
class CitadelController : public BeleagueredCastleController
{
    Q_OBJECT

public:
    CitadelController();

protected:
    void addCardStart(int index, Card *card) override;
};
