/*
 * Shows the requirements text that fits the device. The constructor maps the system's name and the
 * edition to an entry, looks the entry up in a fixed table, puts the text into the display's
 * description field and then stacks the box's parts under it. The two static steps, entryFor and
 * requirements, use no panel state and can be called on their own.
 */
#include "mainMenu/SystemRequirementsPanel.h"

#include "library/core/GlobalVars.h"
#include "library/display/ButtonClip.h"
#include "library/display/TextField.h"
#include "mainMenu/SystemRequirementsPanelDisplay.h"

#include <QMap>
#include <QSysInfo>

namespace {
const QString WINDOWS = QStringLiteral("windows");
const QString MAC = QStringLiteral("mac");
const QString LINUX = QStringLiteral("linux");
const QString ANDROID = QStringLiteral("android");
const QString WEB = QStringLiteral("web");
const QString DESKTOP = QStringLiteral("desktop");

// Operating system, then edition; within an entry the lines are parted by a backslash and "n".
const QMap<QString, QMap<QString, QString>> &requirementsTree()
{
    // Built on the first call and kept for the rest of the run. Linux has only a web entry and
    // Android only a desktop one, so entryFor must not return the opposite pairs.
    static const QMap<QString, QMap<QString, QString>> tree{
        {WINDOWS,
         {{WEB, QStringLiteral("Processor: 1 GHz dual core or faster.\\nOS: Windows 10 or 11.\\nRAM: 2 GB.\\n"
                               "Graphics: WebGL 2.0.\\nBrowser: Chrome, Edge or Firefox of 2022 or later.\\n"
                               "WebAssembly: version 1.0, in the browser; no plug-in needed.")},
          {DESKTOP, QStringLiteral("Processor: 1 GHz dual core or faster, 64-bit.\\nOS: Windows 10 or 11, 64-bit.\\n"
                                   "RAM: 2 GB.\\nGraphics: OpenGL 2.1 or Direct3D 11.")}}},
        {MAC,
         {{WEB, QStringLiteral("Processor: Intel 64-bit or Apple silicon.\\nOS: macOS 10.14 or later.\\nRAM: 2 GB.\\n"
                               "Graphics: WebGL 2.0.\\nBrowser: Safari 15, Chrome or Firefox of 2022 or later.\\n"
                               "WebAssembly: version 1.0, in the browser; no plug-in needed.")},
          {DESKTOP, QStringLiteral("Processor: Intel 64-bit or Apple silicon.\\nOS: macOS 10.14 or later.\\n"
                                   "RAM: 2 GB.\\nGraphics: Metal or OpenGL 2.1.")}}},
        {LINUX,
         {{WEB, QStringLiteral("Processor: 1 GHz dual core or faster.\\nOS: a 64-bit Linux of 2020 or later.\\n"
                               "RAM: 2 GB.\\nGraphics: WebGL 2.0.\\nBrowser: Chrome or Firefox of 2022 or later.\\n"
                               "WebAssembly: version 1.0, in the browser; no plug-in needed.")}}},
        {ANDROID,
         {{DESKTOP, QStringLiteral("Processor: ARM or x86, 1 GHz dual core or faster.\\nOS: Android 6.0 or later.\\n"
                                   "RAM: 1 GB.")}}},
    };
    return tree;
}
} // namespace

SystemRequirementsPanel::SystemRequirementsPanel(std::shared_ptr<SharedObject> sharedObject, QGraphicsItem *parent)
    : Panel(std::move(sharedObject), false, parent)
{
    // The display has to be set first, as the lines below look up its children through
    // panelMiddle().
    setPanel(AdvancedClip::create<SystemRequirementsPanelDisplay>());
    wireCloseButton(panelMiddle()->childAs<ButtonClip>(QStringLiteral("closeButton")));
    panelMiddle()->childAs<TextField>(QStringLiteral("descriptionText"))
        ->setText(requirements(entryFor(QSysInfo::productType(), GlobalVars::VERSION)));
    // Comes after the text is set, since the description's height decides where everything below
    // it goes.
    layOut();
}

SystemRequirementsPanel::Entry SystemRequirementsPanel::entryFor(const QString &operatingSystem,
                                                                 const QString &edition)
{
    // Every edition other than the web one counts as desktop, the phone's included.
    const bool web = edition == GlobalVars::WEB_VERSION;
    const QString kind = web ? WEB : DESKTOP;
    // Systems are matched by the start of the name, whatever its case: "macos" begins with "mac",
    // while "osx" does not and needs its own comparison below.
    if (operatingSystem.startsWith(WINDOWS, Qt::CaseInsensitive))
        return {WINDOWS, kind};
    // Qt names the Mac "macos" (older versions "osx").
    if (operatingSystem.startsWith(MAC, Qt::CaseInsensitive)
        || operatingSystem.compare(QStringLiteral("osx"), Qt::CaseInsensitive) == 0)
        return {MAC, kind};
    // There is no desktop entry for the other systems: the phone's stands for them.
    return web ? Entry{LINUX, WEB} : Entry{ANDROID, DESKTOP};
}

QString SystemRequirementsPanel::requirements(const Entry &entry)
{
    // A pair that is not in the table gives an empty text rather than an error, because value()
    // returns a default at both levels.
    QString text = requirementsTree().value(entry.operatingSystem).value(entry.edition);
    // The table holds a backslash and an "n" as two characters; here they become one real line
    // break.
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// Stacks the parts from top to bottom, each step reading the position set just before, so the
// order matters. With the description at y 50 and 100 high, the note goes to 160; a note 40 high
// puts the bar at 214, the button at 216 and, with the bar 31 high, the background's height at
// 245.
void SystemRequirementsPanel::layOut()
{
    AdvancedClip *box = panelMiddle();
    auto *description = box->childAs<TextField>(QStringLiteral("descriptionText"));
    auto *note = box->childAs<TextField>(QStringLiteral("noteText"));
    auto *bar = box->childAs<AdvancedClip>(QStringLiteral("bottomBar"));
    note->setY(description->y() + description->height() + 10);
    bar->setY(note->y() + note->height() + 14);
    // The button is a child of the box, not of the bar, so it does not follow the bar and has to
    // be moved with it.
    box->child(QStringLiteral("closeButton"))->setY(bar->y() + 2);
    box->childAs<AdvancedClip>(QStringLiteral("background"))->setHeight(bar->y() + bar->height());
}
