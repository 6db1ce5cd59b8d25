#pragma once

#include "library/panels/Panel.h"

// What the program needs of the device it runs on, for this operating system
// and edition; chosen once, when the panel is made.
class SystemRequirementsPanel : public Panel
{
    Q_OBJECT

public:
    struct Entry
    {
        QString operatingSystem; // windows, mac, linux or android
        QString edition;         // web or desktop
        bool operator==(const Entry &) const = default;
    };

    explicit SystemRequirementsPanel(std::shared_ptr<SharedObject> sharedObject = {}, QGraphicsItem *parent = nullptr);

    // The entry for an operating system's name (QSysInfo::productType()) and an edition (GlobalVars::VERSION).
    static Entry entryFor(const QString &operatingSystem, const QString &edition);
    // The entry's lines, each on a line of its own.
    static QString requirements(const Entry &entry);

private:
    void layOut();
};
