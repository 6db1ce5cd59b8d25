#pragma once

#include "mainMenu/MainMenu.h"

// The entry class of the mobile edition: the main menu, told its edition.
class velmoraAndroid : public MainMenu
{
    Q_OBJECT

public:
    velmoraAndroid();
};
