#pragma once

// Makes the card table's assets creatable by name: the 52 faces
// ("Card" + rank + plural suit + "Display", as Card12HeartsDisplay), the back
// CardBackDisplay, the stack backing CardBackground, and the pile slots
// (CardPlaceholderDisplay, the stock's, the waste's, the any-card foundation's
// and "CardPlaceholder" + suit + "Display"). The card table makes one before
// any card or pile exists; making more is harmless.
class ResourceImporter
{
public:
    ResourceImporter();
};
