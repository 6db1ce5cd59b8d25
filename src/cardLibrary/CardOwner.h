#pragma once

class Card;

// What a card needs of the table that owns it: three settings, one question
// and two notices of its moves. The card table implements it; a card can be
// made and tested against this alone.
class CardOwner
{
public:
    virtual ~CardOwner() = default;

    bool showAnimations = false;
    bool playSounds = true;
    // About how many 10 ms steps a card's move takes; the card keeps it within 4 to 20.
    int cardMoveSpeed = 10;

    virtual bool playMoveToFinalSlotsSound(const Card *card) const = 0;
    // An animated move begins; or it ends where the card stands, with no landing to report.
    virtual void cardSetsOff(Card *) {}
    virtual void cardStopsShort(Card *) {}
};
