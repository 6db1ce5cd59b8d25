#pragma once

#include "library/display/AdvancedClip.h"
#include "mainMenu/Styles.h"

// Installs the application's style table for the life of the object, as the
// main menu does at start-up, and puts the previous table back afterwards.
class StylesInstalled
{
public:
    StylesInstalled() : m_previous(AdvancedClip::globalStyleTable)
    {
        Styles styles;
        AdvancedClip::globalStyleTable = &styles.getStyleTable();
    }
    ~StylesInstalled() { AdvancedClip::globalStyleTable = m_previous; }
    StylesInstalled(const StylesInstalled &) = delete;
    StylesInstalled &operator=(const StylesInstalled &) = delete;

private:
    const StyleTable *m_previous;
};
