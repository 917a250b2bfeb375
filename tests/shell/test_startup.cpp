// Start-up: command lines and .cfg files fill the default device and the
// launch settings by the switch rules.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "shell/LaunchSettings.h"
#include "shell/MainStartup.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One start-up case: if cfgFile is set, that file is written into a fresh temporary folder before
// applyParameters runs, and check then inspects both the device and the launch settings it filled.
struct StartupCase {
    const char* name;
    const char* cfgFile;    // file name in the configuration folder, or nullptr
    const char* cfgContent; // its content
    QStringList parameters;
    std::function<void(const NmDefaultDevice&, const LaunchSettings&)> check;
};

// A full SNMPv3 file shared by several cases. Its SecurityLevel, AuthProtocol and PrivProtocol are
// zero-based: 2, 1 and 1 come back on the device and in the text as 3, 2 and 2.
const char* const V3Cfg = "[Program Information]\nAgentPort=1610\nVersion=3\nContextName=ctx\nContextEngineID=8000\n"
                          "SecurityModel=3\nSecurityLevel=2\nSecurityName=admin\nAuthProtocol=1\nPrivProtocol=1\n"
                          "AuthPassword=authsecret\nPrivPassword=privsecret\n";

class StartupCases : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupCases, FillsDeviceAndLaunchSettings)
{
    const StartupCase& c = GetParam();
    // A separate folder per run keeps one case's .cfg file from being read by another.
    QTemporaryDir folder;
    if (c.cfgFile) {
        QFile file(folder.filePath(QString::fromUtf8(c.cfgFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when QFile leaves this block, before applyParameters reads it.
        file.write(c.cfgContent);
    }
    NmDefaultDevice device;
    LaunchSettings launch;
    // The folder ends in a slash because the .cfg path is the folder followed directly by the file
    // name, as the "{folder}d.cfg" messages show.
    MainStartup::applyParameters(c.parameters, folder.path() + QStringLiteral("/"), launch, device);
    c.check(device, launch);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupCases,
    ::testing::Values(
        StartupCase{"AddressAndCommunitiesOnly", nullptr, nullptr, {"/I10.0.0.1", "/Rpub", "/Wpriv"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // With no .cfg file the address and communities go to both device and
                        // launch settings, while version 0 and port 161 are the device defaults.
                        EXPECT_EQ(d.device.address, "10.0.0.1");
                        EXPECT_EQ(l.DeviceAddress, "10.0.0.1");
                        EXPECT_EQ(d.security.readCommunity, "pub");
                        EXPECT_EQ(l.ReadCommunity, "pub");
                        EXPECT_EQ(d.security.writeCommunity, "priv");
                        EXPECT_EQ(l.WriteCommunity, "priv");
                        EXPECT_EQ(d.security.version, 0);
                        EXPECT_EQ(d.device.port, 161);
                    }},
        StartupCase{"AddressSwitchSwallowsTheRest", nullptr, nullptr, {"/Ifoo/Rbar"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // /I takes everything after it in the parameter, so no /R is seen: the
                        // device keeps its own read community "tandem" and the launch text stays
                        // empty.
                        EXPECT_EQ(d.device.address, "foo/Rbar");
                        EXPECT_EQ(d.security.readCommunity, "tandem");
                        EXPECT_EQ(l.ReadCommunity, "");
                    }},
        StartupCase{"SwitchFoundInsideAParameter", nullptr, nullptr, {"/I1.2.3.4", "x/vy/R3"},
                    [](const NmDefaultDevice& d, const LaunchSettings&) {
                        // "/R" is tested before "/v", so this is a read community.
                        EXPECT_EQ(d.security.readCommunity, "3");
                        // "/vy/R3" would not convert to an integer, so no exception here shows
                        // that the /v part was never applied.
                        EXPECT_EQ(d.security.version, 0);
                    }},
        StartupCase{"CfgVersion3AndLevelStoredOneBased", "1.2.3.4.cfg", V3Cfg, {"/I1.2.3.4", "/Rr"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // The .cfg file is named after the address, "1.2.3.4.cfg", and every value
                        // read from it reaches the device and the matching launch text.
                        EXPECT_EQ(d.security.version, 3);
                        EXPECT_EQ(l.VersionText, "3");
                        EXPECT_EQ(d.device.port, 1610);
                        EXPECT_EQ(l.AgentPortText, "1610");
                        EXPECT_EQ(d.security.securityLevel, 3);
                        EXPECT_EQ(l.SecurityLevelText, "3");
                        EXPECT_EQ(d.security.authProtocol, 2);
                        EXPECT_EQ(l.AuthProtocolText, "2");
                        EXPECT_EQ(d.security.privProtocol, 2);
                        EXPECT_EQ(d.security.securityModel, 3);
                        EXPECT_EQ(l.SecurityModelText, "3");
                        EXPECT_EQ(d.security.securityName, "admin");
                        EXPECT_EQ(d.scope.contextName, "ctx");
                        EXPECT_EQ(l.ContextNameText, "ctx");
                        EXPECT_EQ(d.scope.contextEngineId, "8000");
                        EXPECT_EQ(d.security.authPassword, "authsecret");
                        EXPECT_EQ(l.PrivPasswordText, "privsecret");
                    }},
        StartupCase{"CfgZeroLevelAndProtocolsLeaveDefaults", "h.cfg",
                    "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\n"
                    "AuthProtocol=0\nPrivProtocol=0\nContextName=\nAuthPassword=\n",
                    {"/Ih", "/Rr"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // A zero level or protocol in the file leaves the device at 1 and the text
                        // empty; empty ContextName and AuthPassword keys and an absent
                        // ContextEngineID key leave their text empty too.
                        EXPECT_EQ(d.security.securityLevel, 1);
                        EXPECT_EQ(l.SecurityLevelText, "");
                        EXPECT_EQ(d.security.authProtocol, 1);
                        EXPECT_EQ(l.AuthProtocolText, "");
                        EXPECT_EQ(l.ContextNameText, "");
                        EXPECT_EQ(l.AuthPasswordText, "");
                        EXPECT_EQ(l.ContextEngineIdText, "");
                    }},
        StartupCase{"CfgBulkWalkZeroKeepsGetNext", "b.cfg", "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                    "AuthProtocol=0\nPrivProtocol=0\nBulkWalk=0\n",
                    {"/Ib", "/Rr"},
                    [](const NmDefaultDevice& d, const LaunchSettings&) { EXPECT_FALSE(d.bulkWalk); }},
        StartupCase{"CfgWithoutBulkWalkUsesGetBulk", "g.cfg", "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                    "AuthProtocol=0\nPrivProtocol=0\n",
                    {"/Ig", "/Rr"},
                    [](const NmDefaultDevice& d, const LaunchSettings&) { EXPECT_TRUE(d.bulkWalk); }},
        StartupCase{"PortAfterVersion3IsTaken", nullptr, nullptr, {"/I1.1.1.1", "/v3", "/t1610"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // /t counts only once /v3 has been seen, and a version given by switch
                        // leaves VersionText empty, unlike a version read from the file.
                        EXPECT_EQ(d.device.port, 1610);
                        EXPECT_EQ(l.AgentPortText, "1610");
                        EXPECT_EQ(l.VersionText, "");
                    }},
        StartupCase{"PortBeforeVersion3IsIgnored", nullptr, nullptr, {"/I1.1.1.1", "/t1610", "/v3"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // /t seen while the version is still 0 is dropped, so the port stays 161
                        // even though /v3 follows.
                        EXPECT_EQ(d.device.port, 161);
                        EXPECT_EQ(l.AgentPortText, "");
                        EXPECT_EQ(d.security.version, 3);
                    }},
        StartupCase{"CfgReadAgainBeforeEveryParameter", "9.9.9.9.cfg", V3Cfg, {"/I9.9.9.9", "/v1", "/Rcomm"},
                    [](const NmDefaultDevice& d, const LaunchSettings&) {
                        EXPECT_EQ(d.security.version, 3);
                        EXPECT_EQ(d.security.readCommunity, "comm");
                    }},
        StartupCase{"HighestPort", nullptr, nullptr, {"/v3", "/t65535"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // 65535 is the highest port accepted; the failure cases refuse 65536.
                        EXPECT_EQ(d.device.port, 65535);
                        EXPECT_EQ(l.AgentPortText, "65535");
                    }},
        StartupCase{"LevelZeroStoredTextUnchanged", nullptr, nullptr, {"/v3", "/l0"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // A level given by switch is stored as given with no shift: /l0 sets 0,
                        // where a file's 0 leaves the default 1.
                        EXPECT_EQ(d.security.securityLevel, 0);
                        EXPECT_EQ(l.SecurityLevelText, "");
                    }},
        StartupCase{"EmptyAuthPasswordKeepsItsText", nullptr, nullptr, {"/v3", "/Afirst", "/A"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // An empty /A clears the device password but leaves the text from the
                        // earlier /Afirst in place.
                        EXPECT_EQ(d.security.authPassword, "");
                        EXPECT_EQ(l.AuthPasswordText, "first");
                    }},
        StartupCase{"EveryV3Switch", nullptr, nullptr,
                    {"/I5.5.5.5", "/v3", "/cctx", "/dengine", "/m3", "/l3", "/nuser", "/Aauth", "/Ppriv", "/a3", "/p2"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // Switch values reach the device unshifted: /l3, /a3 and /p2 give 3, 3 and
                        // 2, where the same file values would give 4, 4 and 3.
                        EXPECT_EQ(d.scope.contextName, "ctx");
                        EXPECT_EQ(l.ContextEngineIdText, "engine");
                        EXPECT_EQ(d.security.securityModel, 3);
                        EXPECT_EQ(d.security.securityLevel, 3);
                        EXPECT_EQ(l.SecurityNameText, "user");
                        EXPECT_EQ(d.security.authPassword, "auth");
                        EXPECT_EQ(d.security.privPassword, "priv");
                        EXPECT_EQ(d.security.authProtocol, 3);
                        EXPECT_EQ(l.AuthProtocolText, "3");
                        EXPECT_EQ(d.security.privProtocol, 2);
                        EXPECT_EQ(l.PrivProtocolText, "2");
                    }},
        StartupCase{"V3SwitchesIgnoredForV1", nullptr, nullptr, {"/I5.5.5.5", "/nuser", "/t99"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // Without /v3 the v3 switches /n and /t change nothing.
                        EXPECT_EQ(d.security.securityName, "");
                        EXPECT_EQ(d.device.port, 161);
                    }},
        StartupCase{"AddressLastUsesTheFileNamedDotCfg", ".cfg", V3Cfg, {"/Rx", "/I7.7.7.7"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        // /Rx comes before any address is known, and the file read is the one
                        // named ".cfg", whose v3 values reach the device; the address and
                        // community from the switches survive.
                        EXPECT_EQ(d.security.version, 3);
                        EXPECT_EQ(d.device.port, 1610);
                        EXPECT_EQ(d.device.address, "7.7.7.7");
                        EXPECT_EQ(d.security.readCommunity, "x");
                    }},
        StartupCase{"HexadecimalPort", nullptr, nullptr, {"/v3", "/t$FF"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) { EXPECT_EQ(l.AgentPortText, "255"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A case where applyParameters must throw; cfgContent goes to "d.cfg", which /Id selects, and
// message may hold "{folder}" for the configuration folder.
struct FailureCase {
    const char* name;
    const char* cfgContent; // for "d.cfg", or nullptr
    QStringList parameters;
    const char* message;
};

class StartupFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailures, NonIntegerValuesRaiseAConversionError)
{
    const FailureCase& c = GetParam();
    QTemporaryDir folder;
    if (c.cfgContent) {
        QFile file(folder.filePath(QStringLiteral("d.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.cfgContent);
    }
    NmDefaultDevice device;
    LaunchSettings launch;
    try {
        MainStartup::applyParameters(c.parameters, folder.path() + QStringLiteral("/"), launch, device);
        // Reaching this line means applyParameters returned normally, which fails the case.
        FAIL() << "no exception";
    } catch (const NmException& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message).replace(QStringLiteral("{folder}"), folder.path() + QStringLiteral("/")));
    }
}

// A text that does not convert is named in quotes; from the file, "(Key=value in file)" follows,
// or "(Key missing in file)" when the key is absent. A value that converts but is out of range
// starts with the switch or the file's Key=value and a colon. CfgPortWraps shows 65697, which is
// 65536 + 161, is refused instead of becoming 161.
INSTANTIATE_TEST_SUITE_P(
    Conversions, StartupFailures,
    ::testing::Values(
        FailureCase{"VersionSwitch", nullptr, {"/vthree"}, "'three' is not a valid integer value"},
        FailureCase{"PortSwitch", nullptr, {"/v3", "/t"}, "'' is not a valid integer value"},
        FailureCase{"LevelSwitch", nullptr, {"/v3", "/l2x"}, "'2x' is not a valid integer value"},
        FailureCase{"CfgAgentPort", "[Program Information]\nAgentPort=abc\nVersion=1\nSecurityModel=1\n", {"/Id", "/R"},
                    "'abc' is not a valid integer value (AgentPort=abc in {folder}d.cfg)"},
        // A key the file lacks is named with the file.
        FailureCase{"CfgMissingVersion", "[Program Information]\nAgentPort=161\n", {"/Id", "/Rx"},
                    "'' is not a valid integer value (Version missing in {folder}d.cfg)"},
        FailureCase{"CfgMissingSecurityModel", "[Program Information]\nAgentPort=161\nVersion=1\n", {"/Id", "/Rx"},
                    "'' is not a valid integer value (SecurityModel missing in {folder}d.cfg)"},
        FailureCase{"CfgBadLevel", "[Program Information]\nAgentPort=1\nVersion=1\nSecurityModel=1\nSecurityLevel=x\n",
                    {"/Id", "/Rx"}, "'x' is not a valid integer value (SecurityLevel=x in {folder}d.cfg)"},
        FailureCase{"Overflow", nullptr, {"/v99999999999"}, "'99999999999' is not a valid integer value"},
        // Values that convert but cannot be right are refused, not wrapped.
        FailureCase{"VersionWrapsToV1", nullptr, {"/v256"},
                    "/v256: the SNMP version must be 0 (SNMPv1), 1 (SNMPv2c) or 3 (SNMPv3)."},
        FailureCase{"VersionUnknown", nullptr, {"/v7"},
                    "/v7: the SNMP version must be 0 (SNMPv1), 1 (SNMPv2c) or 3 (SNMPv3)."},
        FailureCase{"PortAboveRange", nullptr, {"/v3", "/t65536"},
                    "/t65536: the agent port must be a number from 1 to 65535."},
        FailureCase{"PortNegative", nullptr, {"/v3", "/t-1"}, "/t-1: the agent port must be a number from 1 to 65535."},
        FailureCase{"PortZero", nullptr, {"/v3", "/t0"}, "/t0: the agent port must be a number from 1 to 65535."},
        FailureCase{"CfgPortWraps", "[Program Information]\nAgentPort=65697\nVersion=1\nSecurityModel=1\n", {"/Id", "/R"},
                    "AgentPort=65697 in {folder}d.cfg: the agent port must be a number from 1 to 65535."},
        FailureCase{"CfgVersionTwo", "[Program Information]\nAgentPort=161\nVersion=2\nSecurityModel=1\n", {"/Id", "/R"},
                    "Version=2 in {folder}d.cfg: the SNMP version must be 0 (SNMPv1), 1 (SNMPv2c) or 3 (SNMPv3)."}),
    [](const auto& info) { return std::string(info.param.name); });

// The .cfg file is read again before every switch after /I: a switch that
// it replaces is named once, with the file's key (and value, unless it is a
// password); a switch given after the last one it touches is not named.
struct OverrideCase {
    const char* name;
    const char* cfgContent; // d.cfg
    QStringList parameters;
    QStringList notes;      // {folder} is the configuration folder
};

class StartupOverrides : public ::testing::TestWithParam<OverrideCase> {};

// Each switch that the re-read file overrides must be named once, in order, and no note may show a
// password.
TEST_P(StartupOverrides, NameEachSwitchTheFileReplaces)
{
    const OverrideCase& c = GetParam();
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("d.cfg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.cfgContent);
    file.close();
    NmDefaultDevice device;
    LaunchSettings launch;
    QStringList notes;
    // Passing a list makes applyParameters collect its override notes; the other tests pass none.
    MainStartup::applyParameters(c.parameters, folder.path() + QStringLiteral("/"), launch, device, &notes);
    QStringList expected;
    for (QString note : c.notes)
        expected << note.replace(QStringLiteral("{folder}"), folder.path() + QStringLiteral("/"));
    EXPECT_EQ(notes, expected);
    for (const QString& note : notes)
        EXPECT_FALSE(note.contains(QStringLiteral("secret"))) << "a password is never shown";
}

// A version 1 file with agent port 1161 and zero level and protocols.
const char* const V2Cfg = "[Program Information]\nAgentPort=1161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                          "AuthProtocol=0\nPrivProtocol=0\n";

// /v3 followed by /Rpub is overridden because the file is read again before /Rpub; with /v3 last
// no re-read follows, so no note. /v1 matches the file, so nothing is replaced. A password note
// names only the key. /cctx and /l3 survive a file with no ContextName and SecurityLevel=0. A
// second re-read before /Wpriv does not name /v3 again.
INSTANTIATE_TEST_SUITE_P(
    CfgFile, StartupOverrides,
    ::testing::Values(
        OverrideCase{"VersionBeforeAnotherSwitch", V2Cfg, {"/Id", "/v3", "/Rpub"},
                     {"/v3 is overridden by Version=1 in {folder}d.cfg, which is read again before every later switch"}},
        OverrideCase{"VersionLast", V2Cfg, {"/Id", "/Rpub", "/v3"}, {}},
        OverrideCase{"SameValueIsNoOverride", V2Cfg, {"/Id", "/v1", "/Rpub"}, {}},
        OverrideCase{"PortAndPasswordOfAV3File", V3Cfg, {"/Id", "/t2000", "/Amysecret", "/Rpub"},
                     {"/t2000 is overridden by AgentPort=1610 in {folder}d.cfg, which is read again before every later switch",
                      "/A is overridden by AuthPassword in {folder}d.cfg, which is read again before every later switch"}},
        OverrideCase{"SettingTheFileLeavesAloneSurvives",
                     "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\n"
                     "AuthProtocol=0\nPrivProtocol=0\n",
                     {"/Id", "/cctx", "/l3", "/Rpub"}, {}},
        OverrideCase{"NamedOnceThoughTheFileIsReadAgain", V2Cfg, {"/Id", "/v3", "/Rpub", "/Wpriv"},
                     {"/v3 is overridden by Version=1 in {folder}d.cfg, which is read again before every later switch"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Asked for help, the module prints its switches and ends at once: no
// window, no device, no display needed.
TEST(ModuleHelp, PrintsTheSwitchesAndEnds)
{
    // Help is asked for alone, by its short form, and after another switch, and each must end the
    // module the same way.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"/I10.0.0.1", "--help"}}) {
        QProcess module;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Dropping the platform and display variables means a normal exit with code 0 shows that
        // help needs no display.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        module.setProcessEnvironment(environment);
        // VRX_BINARY_DIR is a string macro joined to the rest of the path by literal
        // concatenation.
        module.start(QStringLiteral(VRX_BINARY_DIR "/bin/vrx-module"), arguments);
        // Waits up to 10 seconds; on timeout the message names the arguments that were used.
        ASSERT_TRUE(module.waitForFinished(10000)) << arguments.join(' ').toStdString();
        EXPECT_EQ(module.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(module.exitCode(), 0);
        const QString out = QString::fromUtf8(module.readAllStandardOutput());
        // The expected "read\nagain" text requires the help text to break its line at exactly that
        // point.
        for (const char* expected : {"/I<address>", "/R<community>", "/v<version>", "0 = SNMPv1, 1 = SNMPv2c, 3 = SNMPv3",
                                     "/t<port>", "/P<password>", "read\nagain before every switch after /I", "-h, --help"})
            EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << " in " << out.toStdString();
        // Help must write nothing to standard error.
        EXPECT_EQ(QString::fromUtf8(module.readAllStandardError()), QString());
    }
}

// Leading blanks, a sign and a 0x prefix are accepted; the lowest int is written as -2147483647 -
// 1 because 2147483648 does not fit an int literal, and one above the highest int, a trailing
// blank or a lone sign throw NmException.
TEST(StartupIntegers, ConvertByThePlatformRules)
{
    EXPECT_EQ(MainStartup::toInteger(QStringLiteral("42")), 42);
    EXPECT_EQ(MainStartup::toInteger(QStringLiteral("  -7")), -7);
    EXPECT_EQ(MainStartup::toInteger(QStringLiteral("+3")), 3);
    EXPECT_EQ(MainStartup::toInteger(QStringLiteral("0x1f")), 31);
    EXPECT_EQ(MainStartup::toInteger(QStringLiteral("-2147483648")), -2147483647 - 1);
    EXPECT_THROW(MainStartup::toInteger(QStringLiteral("2147483648")), NmException);
    EXPECT_THROW(MainStartup::toInteger(QStringLiteral("1 ")), NmException);
    EXPECT_THROW(MainStartup::toInteger(QStringLiteral("-")), NmException);
}

} // namespace
