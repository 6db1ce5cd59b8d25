#pragma once

#include "mainMenu/PokerSquareHelpPanel.h"

// The scoring table of Cribbage Square: the poker table's drawing with the
// cribbage hands and columns of their own widths.
class CribbageSquareHelpPanel : public PokerSquareHelpPanel
{
    Q_OBJECT

public:
    static const QList<Hand> &dataCribbage();

    CribbageSquareHelpPanel(std::shared_ptr<SharedObject> sharedObject, qreal width, QGraphicsItem *parent = nullptr);

protected:
    // Always the cribbage hands, whatever list it is given.
    void setup(qreal width, const QList<Hand> &hands) override;
};
