// Sibling-tool command lines, the argument list they are started with, and
// where the tool is looked for.
#include "shell/HelpLauncher.h"
#include "shell/SiblingToolLauncher.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QThread>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Settings for a device reached by communities only: address plus read and write community, with
// every other field left at its default, so the line cases expect exactly /I, /R and /W from it.
LaunchSettings communityDevice()
{
    LaunchSettings launch;
    launch.DeviceAddress = QStringLiteral("10.1.1.1");
    launch.ReadCommunity = QStringLiteral("public");
    launch.WriteCommunity = QStringLiteral("private");
    return launch;
}

// Adds every SNMPv3 field on top of the community device but leaves ContextNameText empty; with
// VersionText "3" the line drops /R and /W and writes /c with nothing after it.
LaunchSettings v3Device()
{
    LaunchSettings launch = communityDevice();
    launch.VersionText = QStringLiteral("3");
    launch.AgentPortText = QStringLiteral("161");
    launch.ContextEngineIdText = QStringLiteral("80001F88");
    launch.SecurityModelText = QStringLiteral("3");
    launch.SecurityNameText = QStringLiteral("admin");
    launch.SecurityLevelText = QStringLiteral("3");
    launch.AuthProtocolText = QStringLiteral("3");
    launch.PrivProtocolText = QStringLiteral("2");
    launch.AuthPasswordText = QStringLiteral("authpass");
    launch.PrivPasswordText = QStringLiteral("privpass");
    return launch;
}

// One command-line case: settings is called anew for each run, line is the exact text commandLine
// must return and arguments the list that arguments must return for the same page id.
struct LineCase {
    const char* name;
    std::function<LaunchSettings()> settings;
    const char* pageId;
    const char* line;
    QStringList arguments;
};

class CommandLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, AreBuiltSwitchBySwitch)
{
    const LineCase& c = GetParam();
    const LaunchSettings launch = c.settings();
    // The program folder is left empty because only the built text and list are compared and
    // nothing is started.
    const SiblingToolLauncher launcher(launch, QString());
    // Each switch in the line, and the page switch too, is followed by one blank, so every
    // expected line ends in a blank while the argument list carries none.
    EXPECT_EQ(launcher.commandLine(QString::fromUtf8(c.pageId)), QString::fromUtf8(c.line));
    EXPECT_EQ(launcher.arguments(QString::fromUtf8(c.pageId)), c.arguments);
}

// The line starts with the tool name cut from the page id: "/TNothing" has no underscore, so the
// line begins with a bare blank. A value holding a blank is put in double quotes in the line,
// inner quotes escaped with a backslash, while the argument list keeps the raw value.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLines,
    ::testing::Values(
        LineCase{"Community", communityDevice, "/TMIB_IFTable", "MIB /I10.1.1.1 /Rpublic /Wprivate /TMIB_IFTable ",
                 {"/I10.1.1.1", "/Rpublic", "/Wprivate", "/TMIB_IFTable"}},
        LineCase{"VersionTwoUsesCommunities",
                 [] {
                     // VersionText "2" still builds the community form: only "3" switches to the
                     // v3 switches in these cases.
                     LaunchSettings l = communityDevice();
                     l.VersionText = QStringLiteral("2");
                     return l;
                 },
                 "/TRmon_Statistics", "Rmon /I10.1.1.1 /Rpublic /Wprivate /TRmon_Statistics ",
                 {"/I10.1.1.1", "/Rpublic", "/Wprivate", "/TRmon_Statistics"}},
        LineCase{"V3WithEmptyContextName", v3Device, "/TBridge_Forwarding",
                 "Bridge /I10.1.1.1 /t161 /v3 /d80001F88 /m3 /nadmin /l3 /a3 /p2 /Aauthpass /Pprivpass /c "
                 "/TBridge_Forwarding ",
                 {"/I10.1.1.1", "/t161", "/v3", "/d80001F88", "/m3", "/nadmin", "/l3", "/a3", "/p2", "/Aauthpass",
                  "/Pprivpass", "/c", "/TBridge_Forwarding"}},
        LineCase{"CommunityWithBlankIsQuoted",
                 [] {
                     LaunchSettings l = communityDevice();
                     l.ReadCommunity = QStringLiteral("my community");
                     l.WriteCommunity = QStringLiteral("say \"hi\"");
                     return l;
                 },
                 "/TMIB_Info", "MIB /I10.1.1.1 /R\"my community\" /W\"say \\\"hi\\\"\" /TMIB_Info ",
                 {"/I10.1.1.1", "/Rmy community", "/Wsay \"hi\"", "/TMIB_Info"}},
        LineCase{"PageIdWithoutUnderscore", communityDevice, "/TNothing", " /I10.1.1.1 /Rpublic /Wprivate /TNothing ",
                 {"/I10.1.1.1", "/Rpublic", "/Wprivate", "/TNothing"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The name is the text after the two characters of "/T" up to the first underscore; "/T_x" leaves
// nothing before the underscore, and an empty page id gives an empty name.
TEST(SiblingTools, ToolNameIsBetweenTheSwitchAndTheFirstUnderscore)
{
    EXPECT_EQ(SiblingToolLauncher::toolName(QStringLiteral("/TEthernetLike_dot3StatsTable")), QStringLiteral("EthernetLike"));
    EXPECT_EQ(SiblingToolLauncher::toolName(QStringLiteral("/TIFMib_LastChangeTable")), QStringLiteral("IFMib"));
    EXPECT_EQ(SiblingToolLauncher::toolName(QStringLiteral("/T_x")), QString());
    EXPECT_EQ(SiblingToolLauncher::toolName(QString()), QString());
}

TEST(SiblingTools, BuildingALineSetsTheCaptionAddress)
{
    // The caption address is shared static state, so it is cleared first to be sure the value
    // checked was set by this commandLine call.
    SiblingToolLauncher::setCaptionAddress(QString());
    const LaunchSettings launch = communityDevice();
    SiblingToolLauncher(launch, QString()).commandLine(QStringLiteral("/TMIB_Info"));
    EXPECT_EQ(SiblingToolLauncher::captionAddress(), QStringLiteral("10.1.1.1"));
}

TEST(SiblingTools, ToolIsLookedForInTheProgramFolderFirst)
{
    // The temporary folder and the script in it are removed when folder goes out of scope at the
    // end of the test.
    QTemporaryDir folder;
    QFile tool(folder.filePath(QStringLiteral("Rmon")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\nexit 0\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const LaunchSettings launch = communityDevice();
    // The folder is given with a trailing backslash, yet the found path must equal
    // folder.filePath("Rmon") exactly.
    const SiblingToolLauncher launcher(launch, folder.path() + QStringLiteral("\\"));
    EXPECT_EQ(launcher.locateTool(QStringLiteral("Rmon")), tool.fileName());
    // A name that is in neither the program folder nor on the PATH yields an empty string.
    EXPECT_EQ(launcher.locateTool(QStringLiteral("NoSuchTool")), QString());
    // On the PATH when the folder does not have it.
    EXPECT_FALSE(launcher.locateTool(QStringLiteral("sh")).isEmpty());
}

TEST(SiblingTools, AMissingToolIsSwallowedAndAPresentOneStarts)
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("ran"));
    QFile tool(folder.filePath(QStringLiteral("Bridge")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // Writes its arguments, one per line, so the test sees what arrived.
    tool.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(marker).toUtf8());
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    LaunchSettings launch = communityDevice();
    launch.ReadCommunity = QStringLiteral("two words");
    // Here the folder is given without any trailing separator.
    const SiblingToolLauncher launcher(launch, folder.path());
    // No tool named "Missing" exists anywhere, so launch returns false instead of throwing.
    EXPECT_FALSE(launcher.launch(QStringLiteral("/TMissing_Page")));
    // The shell script first writes its arguments to the marker file when the tool has actually
    // started.
    ASSERT_TRUE(launcher.launch(QStringLiteral("/TBridge_TpPortInfo")));
    QFile result(marker);
    // The tool runs as its own process, so the marker is polled up to 100 times at 50 ms, about
    // five seconds, until it exists and holds data.
    for (int i = 0; i < 100 && !(result.exists() && result.size() > 0); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    // "two words" arrives as a single argument with no quotes, so launch passes the argument list
    // and not the quoted command line.
    EXPECT_EQ(QString::fromUtf8(result.readAll()),
              QStringLiteral("/I10.1.1.1\n/Rtwo words\n/Wprivate\n/TBridge_TpPortInfo\n"));
}

TEST(Help, FileLiesNextToTheExecutable)
{
    // Only the end of the path is checked: a slash and the fixed help file name.
    EXPECT_TRUE(HelpLauncher::helpFilePath().endsWith(QStringLiteral("/VRX-9000-XF 1-2 20100115.hlp")));
}

} // namespace
