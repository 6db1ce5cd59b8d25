/*
 * The constructor only hands GlobalVars::MOBILE_VERSION to the MainMenu constructor.
 */
#include "velmoraAndroid.h"

#include "GlobalVars.h"

velmoraAndroid::velmoraAndroid() : MainMenu(GlobalVars::MOBILE_VERSION)
{
}
