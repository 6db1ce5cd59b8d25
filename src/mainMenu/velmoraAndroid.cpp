/*
 * Starts the main menu with the mobile version value and adds nothing else.
 */
#include "mainMenu/velmoraAndroid.h"

#include "library/core/GlobalVars.h"

velmoraAndroid::velmoraAndroid() : MainMenu(GlobalVars::MOBILE_VERSION)
{
}
