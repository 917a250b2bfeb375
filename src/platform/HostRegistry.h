#pragma once
// The host's registry keys under HKEY_LOCAL_MACHINE. On Windows this is the
// native registry; elsewhere an INI store named by the environment variable
// VRX_HOST_REGISTRY (default: $XDG_CONFIG_HOME/Qelvora/host-registry.ini, i.e.
// ~/.config/Qelvora/host-registry.ini). Key paths are written as the host
// writes them: "\SOFTWARE\Qelvora\Modules\HelpPath".
#include <QString>
#include <optional>

class HostRegistry {
public:
    // The store used on this system (see above).
    static QString storePath();

    explicit HostRegistry(QString iniPath = storePath());

    bool keyExists(const QString& keyPath) const;
    // Creates an empty key when it does not exist; false when the store
    // cannot be written.
    bool createKey(const QString& keyPath);
    // The value, or nothing when the key or the value is missing.
    std::optional<QString> readValue(const QString& keyPath, const QString& valueName) const;
    bool writeValue(const QString& keyPath, const QString& valueName, const QString& value);

private:
    QString m_iniPath;
};
