#pragma once
// Start-up of the main window: where the host keeps its folders, and how the
// command line and the device's .cfg file fill the default device and the
// launch settings.
#include <QString>
#include <QStringList>
#include <cstdint>

class HostRegistry;
class NmDefaultDevice;
struct LaunchSettings;

class MainStartup {
public:
    static const QString ExePathKey;
    static const QString MibFileKey;
    static const QString ProgramSection; // "Program Information"

    // MibFile's Path when that key exists, else ExePath's Path + "..\Conf\MBF\",
    // else empty.
    static QString configurationFolder(const HostRegistry& registry);

    // Applies the parameters in order. Raises NmException when an integer
    // value does not convert, or when a version or agent port cannot be
    // right (versions 0, 1 and 3, ports 1-65535). The .cfg file is read
    // again before every switch after /I: each earlier switch whose setting
    // it replaces is named by one line in overridden, when given.
    static void applyParameters(const QStringList& parameters, const QString& configurationFolder,
                                LaunchSettings& launch, NmDefaultDevice& device,
                                QStringList* overridden = nullptr);
    // Applies the device's .cfg file when it exists; true when it did.
    static bool applyConfigurationFile(const QString& path, LaunchSettings& launch, NmDefaultDevice& device);

    // Integer conversion with the platform's rules: optional blanks and sign,
    // decimal or hexadecimal ("$1F", "0x1F"), 32-bit range.
    static int toInteger(const QString& text);
    // An SNMP version (0, 1 or 3) or an agent port (1-65535) from its text;
    // source names where the text came from in the message of a refusal.
    static std::uint8_t toVersion(const QString& text, const QString& source);
    static std::uint16_t toPort(const QString& text, const QString& source);
};
