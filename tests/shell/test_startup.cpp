// Start-up: command lines and .cfg files fill the default device and the
// launch settings by the switch rules.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "shell/LaunchSettings.h"
#include "shell/MainStartup.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct StartupCase {
    const char* name;
    const char* cfgFile;    // file name in the configuration folder, or nullptr
    const char* cfgContent; // its content
    QStringList parameters;
    std::function<void(const NmDefaultDevice&, const LaunchSettings&)> check;
};

const char* const V3Cfg = "[Program Information]\nAgentPort=1610\nVersion=3\nContextName=ctx\nContextEngineID=8000\n"
                          "SecurityModel=3\nSecurityLevel=2\nSecurityName=admin\nAuthProtocol=1\nPrivProtocol=1\n"
                          "AuthPassword=authsecret\nPrivPassword=privsecret\n";

class StartupCases : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupCases, FillsDeviceAndLaunchSettings)
{
    const StartupCase& c = GetParam();
    QTemporaryDir folder;
    if (c.cfgFile) {
        QFile file(folder.filePath(QString::fromUtf8(c.cfgFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.cfgContent);
    }
    NmDefaultDevice device;
    LaunchSettings launch;
    MainStartup::applyParameters(c.parameters, folder.path() + QStringLiteral("/"), launch, device);
    c.check(device, launch);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartupCases,
    ::testing::Values(
        StartupCase{"AddressAndCommunitiesOnly", nullptr, nullptr, {"/I10.0.0.1", "/Rpub", "/Wpriv"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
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
                        EXPECT_EQ(d.device.address, "foo/Rbar");
                        EXPECT_EQ(d.security.readCommunity, "tandem");
                        EXPECT_EQ(l.ReadCommunity, "");
                    }},
        StartupCase{"SwitchFoundInsideAParameter", nullptr, nullptr, {"/I1.2.3.4", "x/vy/R3"},
                    [](const NmDefaultDevice& d, const LaunchSettings&) {
                        // "/R" is tested before "/v", so this is a read community.
                        EXPECT_EQ(d.security.readCommunity, "3");
                        EXPECT_EQ(d.security.version, 0);
                    }},
        StartupCase{"CfgVersion3AndLevelStoredOneBased", "1.2.3.4.cfg", V3Cfg, {"/I1.2.3.4", "/Rr"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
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
                        EXPECT_EQ(d.security.securityLevel, 1);
                        EXPECT_EQ(l.SecurityLevelText, "");
                        EXPECT_EQ(d.security.authProtocol, 1);
                        EXPECT_EQ(l.AuthProtocolText, "");
                        EXPECT_EQ(l.ContextNameText, "");
                        EXPECT_EQ(l.AuthPasswordText, "");
                        EXPECT_EQ(l.ContextEngineIdText, "");
                    }},
        StartupCase{"PortAfterVersion3IsTaken", nullptr, nullptr, {"/I1.1.1.1", "/v3", "/t1610"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        EXPECT_EQ(d.device.port, 1610);
                        EXPECT_EQ(l.AgentPortText, "1610");
                        EXPECT_EQ(l.VersionText, "");
                    }},
        StartupCase{"PortBeforeVersion3IsIgnored", nullptr, nullptr, {"/I1.1.1.1", "/t1610", "/v3"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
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
                        EXPECT_EQ(d.device.port, 65535);
                        EXPECT_EQ(l.AgentPortText, "65535");
                    }},
        StartupCase{"LevelZeroStoredTextUnchanged", nullptr, nullptr, {"/v3", "/l0"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        EXPECT_EQ(d.security.securityLevel, 0);
                        EXPECT_EQ(l.SecurityLevelText, "");
                    }},
        StartupCase{"EmptyAuthPasswordKeepsItsText", nullptr, nullptr, {"/v3", "/Afirst", "/A"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        EXPECT_EQ(d.security.authPassword, "");
                        EXPECT_EQ(l.AuthPasswordText, "first");
                    }},
        StartupCase{"EveryV3Switch", nullptr, nullptr,
                    {"/I5.5.5.5", "/v3", "/cctx", "/dengine", "/m3", "/l3", "/nuser", "/Aauth", "/Ppriv", "/a3", "/p2"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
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
                        EXPECT_EQ(d.security.securityName, "");
                        EXPECT_EQ(d.device.port, 161);
                    }},
        StartupCase{"AddressLastUsesTheFileNamedDotCfg", ".cfg", V3Cfg, {"/Rx", "/I7.7.7.7"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) {
                        EXPECT_EQ(d.security.version, 3);
                        EXPECT_EQ(d.device.port, 1610);
                        EXPECT_EQ(d.device.address, "7.7.7.7");
                        EXPECT_EQ(d.security.readCommunity, "x");
                    }},
        StartupCase{"HexadecimalPort", nullptr, nullptr, {"/v3", "/t$FF"},
                    [](const NmDefaultDevice& d, const LaunchSettings& l) { EXPECT_EQ(l.AgentPortText, "255"); }}),
    [](const auto& info) { return std::string(info.param.name); });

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
        FAIL() << "no exception";
    } catch (const NmException& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, StartupFailures,
    ::testing::Values(
        FailureCase{"VersionSwitch", nullptr, {"/vthree"}, "'three' is not a valid integer value"},
        FailureCase{"PortSwitch", nullptr, {"/v3", "/t"}, "'' is not a valid integer value"},
        FailureCase{"LevelSwitch", nullptr, {"/v3", "/l2x"}, "'2x' is not a valid integer value"},
        FailureCase{"CfgAgentPort", "[Program Information]\nAgentPort=abc\nVersion=1\nSecurityModel=1\n", {"/Id", "/R"},
                    "'abc' is not a valid integer value"},
        FailureCase{"CfgMissingVersion", "[Program Information]\nAgentPort=161\n", {"/Id", "/Rx"},
                    "'' is not a valid integer value"},
        FailureCase{"CfgBadLevel", "[Program Information]\nAgentPort=1\nVersion=1\nSecurityModel=1\nSecurityLevel=x\n",
                    {"/Id", "/Rx"}, "'x' is not a valid integer value"},
        FailureCase{"Overflow", nullptr, {"/v99999999999"}, "'99999999999' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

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
