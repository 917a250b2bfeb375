/*
 * Finds the catalogue folder by reading the help-file path from the host store and dropping its
 * fixed-length file name.
 */
#include "platform/HostCatalogueFolder.h"

#include "platform/HostRegistry.h"

namespace {
// The help file's name, "xxxxxxxx.hlp", ends the value.
constexpr int HelpFileNameLength = 12;
} // namespace

const QString HostCatalogueFolder::Key = QStringLiteral("\\SOFTWARE\\Qelvora\\Modules\\HelpPath");
const QString HostCatalogueFolder::ValueName = QStringLiteral("1.3.6.1.4.1.32473.10.113.2");

QString HostCatalogueFolder::read(const HostRegistry& registry)
{
    if (!registry.keyExists(Key))
        return QString();
    QString path = registry.readValue(Key, ValueName).value_or(QString());
    // A missing value reads as an empty string, and chop leaves it empty.
    path.chop(HelpFileNameLength);
    return path;
}

QString HostCatalogueFolder::readRegistering(HostRegistry& registry)
{
    if (!registry.createKey(Key))
        return QString();
    return read(registry);
}
