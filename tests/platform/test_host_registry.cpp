// The host registry store on Linux: an INI file answering the three lookups.
#include "platform/HostCatalogueFolder.h"
#include "platform/HostRegistry.h"
#include "shell/MainStartup.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder, so registry.ini starts absent unless writeIni creates
// it; WriteOnly truncates an earlier file.
class HostRegistryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath(QStringLiteral("registry.ini")); }
    void writeIni(const QByteArray& content)
    {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

// Section names match a key whether they are written with forward slashes or backslashes; a
// present key with an absent value name gives an empty optional rather than a value.
TEST_F(HostRegistryTest, ReadsKeysWrittenByHandAsSections)
{
    writeIni("[SOFTWARE/Qelvora/Modules/HelpPath]\n"
             "1.3.6.1.4.1.32473.10.113.2=/opt/pyxant/help/VRX90S.help\n"
             "[SOFTWARE\\Qelvora\\Pyxant5.1\\ExePath]\n"
             "Path=/opt/pyxant/bin/\n");
    HostRegistry registry(iniPath());
    EXPECT_TRUE(registry.keyExists(HostCatalogueFolder::Key));
    EXPECT_TRUE(registry.keyExists(MainStartup::ExePathKey));
    EXPECT_FALSE(registry.keyExists(MainStartup::MibFileKey));
    EXPECT_EQ(registry.readValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName).value_or("?"),
              QStringLiteral("/opt/pyxant/help/VRX90S.help"));
    EXPECT_EQ(registry.readValue(MainStartup::ExePathKey, QStringLiteral("Path")).value_or("?"),
              QStringLiteral("/opt/pyxant/bin/"));
    EXPECT_FALSE(registry.readValue(MainStartup::ExePathKey, QStringLiteral("Other")).has_value());
}

// Without a store file no key exists, and configurationFolder finds neither of its keys and
// returns an empty string.
TEST_F(HostRegistryTest, MissingStoreHasNoKeys)
{
    HostRegistry registry(iniPath());
    EXPECT_FALSE(registry.keyExists(HostCatalogueFolder::Key));
    EXPECT_FALSE(registry.readValue(MainStartup::ExePathKey, QStringLiteral("Path")).has_value());
    EXPECT_EQ(MainStartup::configurationFolder(registry), QString());
}

// On an empty store readRegistering creates the HelpPath key without a value and returns an empty
// string, so the key exists afterwards but reading the value gives nothing.
TEST_F(HostRegistryTest, CatalogueFolderCreatesTheHelpPathKeyOnlyWhenMissing)
{
    HostRegistry registry(iniPath());
    EXPECT_EQ(HostCatalogueFolder::readRegistering(registry), QString());
    EXPECT_TRUE(registry.keyExists(HostCatalogueFolder::Key));
    EXPECT_FALSE(registry.readValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName).has_value());

    // An existing value is kept, and the last 12 characters are dropped.
    ASSERT_TRUE(registry.writeValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName,
                                    QStringLiteral("C:\\Pyxant\\Help\\Module12.hlp")));
    // A second instance on the same path sees what the first wrote; "Module12.hlp" is exactly 12
    // characters, leaving "C:\Pyxant\Help\", while the stored value itself stays whole.
    HostRegistry reopened(iniPath());
    EXPECT_EQ(HostCatalogueFolder::readRegistering(reopened), QStringLiteral("C:\\Pyxant\\Help\\"));
    EXPECT_EQ(registry.readValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName).value_or("?"),
              QStringLiteral("C:\\Pyxant\\Help\\Module12.hlp"));
}

// The store is the user's own file: creating the missing HelpPath key adds
// its section and leaves every byte the user wrote as it was (comments,
// order, spelling of the sections, line ends); a second start adds nothing.
TEST_F(HostRegistryTest, CreatingTheHelpPathKeyKeepsTheUsersFileAsWritten)
{
    // Each case pairs the bytes the user wrote with the bytes the registry is expected to append:
    // a CRLF file lacking a final line end gets one CRLF before the new section, and an absent
    // file gets just the section.
    const struct {
        const char* name;
        QByteArray written;
        QByteArray added;
    } cases[] = {
        {"unix line ends",
         "; keys of the Pyxant host\n[SOFTWARE\\Qelvora\\Pyxant5.1\\ExePath]\nPath = /opt/pyxant/bin/\n\n"
         "[SOFTWARE/Qelvora/Pyxant5.1/MibFile]\nPath=\"/srv/conf, 2/\"\n",
         "[SOFTWARE/Qelvora/Modules/HelpPath]\n"},
        {"windows line ends, no final line end", "[SOFTWARE/Qelvora/Pyxant5.1/ExePath]\r\nPath=C:\\Pyxant\\",
         "\r\n[SOFTWARE/Qelvora/Modules/HelpPath]\r\n"},
        {"no file yet", "", "[SOFTWARE/Qelvora/Modules/HelpPath]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first gives each case its own starting bytes; the empty case writes nothing, so
        // the file is absent until the registry creates it.
        QFile::remove(iniPath());
        if (!c.written.isEmpty())
            writeIni(c.written);
        // Two starts on the same file check that the second finds the key and appends nothing
        // more.
        for (int start = 0; start < 2; ++start) {
            HostRegistry registry(iniPath());
            EXPECT_EQ(HostCatalogueFolder::readRegistering(registry), QString());
            EXPECT_TRUE(registry.keyExists(HostCatalogueFolder::Key));
            EXPECT_FALSE(registry.readValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName).has_value());
        }
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.written + c.added);
    }
}

// A fresh instance reads back the value, with its comma and backslashes, unchanged.
TEST_F(HostRegistryTest, ValuesWithCommasAndBackslashesSurviveARoundTrip)
{
    HostRegistry registry(iniPath());
    const QString value = QStringLiteral("C:\\Program Files\\Pyxant, 5.1\\");
    ASSERT_TRUE(registry.writeValue(MainStartup::MibFileKey, QStringLiteral("Path"), value));
    EXPECT_EQ(HostRegistry(iniPath()).readValue(MainStartup::MibFileKey, QStringLiteral("Path")).value_or("?"), value);
}

// A null path means the key is not written at all, as opposed to written empty.
struct FolderCase {
    const char* name;
    const char* exePath;  // nullptr: key absent
    const char* mibFile;  // nullptr: key absent
    const char* expected;
};

class ConfigurationFolderTest : public HostRegistryTest, public ::testing::WithParamInterface<FolderCase> {};

// ExePath alone gives its value with "..\Conf\MBF\" appended as is; MibFile alone is returned as
// written, with no separator added; with both keys, MibFile wins.
TEST_P(ConfigurationFolderTest, FollowsExePathAndMibFile)
{
    const FolderCase& c = GetParam();
    HostRegistry registry(iniPath());
    if (c.exePath) {
        ASSERT_TRUE(registry.writeValue(MainStartup::ExePathKey, QStringLiteral("Path"), QString::fromUtf8(c.exePath)));
    }
    if (c.mibFile) {
        ASSERT_TRUE(registry.writeValue(MainStartup::MibFileKey, QStringLiteral("Path"), QString::fromUtf8(c.mibFile)));
    }
    EXPECT_EQ(MainStartup::configurationFolder(registry), QString::fromUtf8(c.expected));
}

// Tests are named after each case's name field rather than an index.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConfigurationFolderTest,
    ::testing::Values(FolderCase{"Neither", nullptr, nullptr, ""},
                      FolderCase{"ExePathOnly", "C:\\Pyxant\\Bin\\", nullptr, "C:\\Pyxant\\Bin\\..\\Conf\\MBF\\"},
                      FolderCase{"MibFileOnly", nullptr, "/srv/conf", "/srv/conf"},
                      FolderCase{"MibFileWins", "/opt/bin/", "/srv/conf/", "/srv/conf/"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
