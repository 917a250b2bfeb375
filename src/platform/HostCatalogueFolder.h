#pragma once
// Where the host keeps the message catalogues: the HelpPath key names the
// help file of the device type (value named by its sysObjectID), and the
// catalogues lie in that file's folder.
#include <QString>

class HostRegistry;

class HostCatalogueFolder {
public:
    static const QString Key;       // "\SOFTWARE\Qelvora\Modules\HelpPath"
    static const QString ValueName; // the device type's sysObjectID

    // The value's text without the help file's name (its last 12
    // characters); empty when the key or the value is missing.
    static QString read(const HostRegistry& registry);
    // As read(), creating the key first when it is missing (the module
    // registers it so); empty when the store cannot be written.
    static QString readRegistering(HostRegistry& registry);
};
