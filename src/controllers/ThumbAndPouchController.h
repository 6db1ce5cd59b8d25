#pragma once

#include "cardLibrary/CardEngine.h"
#include "controllers/TriangleDeal.h"

// Thumb and Pouch: Klondike's table and triangle deal with no redeal; columns
// are built down in any other suit, and an empty column takes any card or run.
class ThumbAndPouchController : public CardEngine
{
    Q_OBJECT

public:
    ThumbAndPouchController();

protected:
    void setupSubclass() override;
    void addCardStart(int index, Card *card) override;

private:
    TriangleDeal m_triangle;
};
