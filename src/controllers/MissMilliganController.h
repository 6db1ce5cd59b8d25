#pragma once

#include "cardLibrary/CardEngine.h"

// Miss Milligan and Giant: two packs; eight columns built down in alternating
// colours, fed by the stock one card a column at a time. In Miss Milligan an
// empty column takes only a king or a run headed by one, and once the stock is
// spent the waiving pile opens: while empty it takes any card or run, nothing
// goes onto its cards, and they may be played back out. Giant's empty columns
// take anything, and it has no waiving pile.
class MissMilliganController : public CardEngine
{
    Q_OBJECT

public:
    explicit MissMilliganController(bool onlyAllowKingInColumn);

    void setSize(qreal width, qreal height) override;

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;
    void onAddTimer() override;
    void applySpecialUndo(UndoCard *record, bool isUndo) override;

private:
    Line *waivingPile() const;

    bool onlyAllowKingInColumn;
};
