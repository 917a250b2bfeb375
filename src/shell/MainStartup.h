#pragma once
// Start-up of the main window: where the host keeps its folders, and how the
// command line and the device's .cfg file fill the default device and the
// launch settings.
#include <QString>
#include <QStringList>

class HostRegistry;
class NmDefaultDevice;
struct LaunchSettings;

class MainStartup {
public:
    static const QString HelpPathKey;   // "\SOFTWARE\Qelvora\Modules\HelpPath"
    static const QString HelpPathValue; // the device type's sysObjectID
    static const QString ExePathKey;
    static const QString MibFileKey;
    static const QString ProgramSection; // "Program Information"

    // The HelpPath value without its last 12 characters; creates the key
    // when it is missing.
    static QString catalogueFolder(HostRegistry& registry);
    // MibFile's Path when that key exists, else ExePath's Path + "..\Conf\MBF\",
    // else empty.
    static QString configurationFolder(const HostRegistry& registry);

    // Applies the parameters in order. Raises NmException when an integer
    // value does not convert.
    static void applyParameters(const QStringList& parameters, const QString& configurationFolder,
                                LaunchSettings& launch, NmDefaultDevice& device);
    // Applies the device's .cfg file when it exists.
    static void applyConfigurationFile(const QString& path, LaunchSettings& launch, NmDefaultDevice& device);

    // Integer conversion with the platform's rules: optional blanks and sign,
    // decimal or hexadecimal ("$1F", "0x1F"), 32-bit range.
    static int toInteger(const QString& text);
};
