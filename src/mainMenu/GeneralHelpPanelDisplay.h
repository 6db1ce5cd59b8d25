#pragma once

#include "mainMenu/GlossaryDisplay.h"

// The terminology page: the words the help pages use for the parts of the
// table and the ways cards are played.
class GeneralHelpPanelDisplay : public GlossaryDisplay
{
    Q_OBJECT

public:
    explicit GeneralHelpPanelDisplay(QGraphicsItem *parent = nullptr);
};
