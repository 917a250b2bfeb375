// The switch's rules for its access-protection settings, as Net-SNMP's
// snmpset and snmpget see them: the certificate file action, the guest
// VLANs that must name a static VLAN, the MBA guest VLAN that keeps its
// name until deleted, the three-octet port list of ARP spoofing prevention,
// and the MBA password masked in the set log.
#include "SimToolCalls.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString CertificateControl = QStringLiteral("1.3.6.1.4.1.32473.12.7.2.4.0");
const QString CertificateStatus = QStringLiteral("1.3.6.1.4.1.32473.12.7.2.5.0");
const QString GuestName = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.1.0");
const QString MbaPassword = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.3.0");
const QString MbaName = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.4.0");
const QString MbaPorts = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.5.0");
const QString MbaDelete = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.7.0");
const QString ArpPorts = QStringLiteral("1.3.6.1.4.1.32473.12.62.3.1.1.3");
const QString ArpStatus = QStringLiteral("1.3.6.1.4.1.32473.12.62.3.1.1.4");

// Each test gets a fresh VrxSimFixture as a member, so a set made in one test never carries into
// another. SetUp asserts that the simulator started and prints its output when it did not.
class AccessProtectionRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    // set goes through simSet, which uses the write community over SNMPv2c. get keeps the type
    // prefix ("INTEGER: 1") and returns an empty string when snmpget prints anything other than a
    // single binding.
    ToolResult set(const QStringList& bindings) { return simSet(sim, bindings); }
    QString get(const QString& oid) { return simGet(sim, oid); }

    VrxSimFixture sim;
};

TEST_F(AccessProtectionRules, CertificateStartLoadsTheCertificateAndDeleteRemovesIt)
{
    // The status reads 1 before the control is written. Writing 3 to the control moves the status
    // to 2, and writing 4 brings it back to 1. Between the two, the control itself reads 1 again.
    EXPECT_EQ(get(CertificateStatus), "INTEGER: 1");
    ASSERT_EQ(set({CertificateControl, "i", "3"}).code, 0);
    EXPECT_EQ(get(CertificateStatus), "INTEGER: 2");
    EXPECT_EQ(get(CertificateControl), "INTEGER: 1") << "the action rests at other";
    ASSERT_EQ(set({CertificateControl, "i", "4"}).code, 0);
    EXPECT_EQ(get(CertificateStatus), "INTEGER: 1");
}

TEST_F(AccessProtectionRules, GuestVlansMustNameAStaticVlan)
{
    struct Case {
        QString name;
        const char* value;
        bool accepted;
    };
    // Each case reads the value before the set, so a refused set can be checked to have left it
    // unchanged. The empty guest name is expected to be accepted even though no VLAN has that
    // name.
    for (const Case& c : {Case{GuestName, "nosuchvlan", false}, Case{GuestName, "servers", true},
                          Case{GuestName, "", true}, Case{MbaName, "nosuchvlan", false},
                          Case{MbaName, "default", true}}) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.value);
        const QString before = get(c.name);
        const ToolResult result = set({c.name, "s", c.value});
        if (c.accepted) {
            EXPECT_EQ(result.code, 0) << result.all().toStdString();
        } else {
            // Only stderr is searched for the error status, because that is where snmpset prints
            // it.
            EXPECT_TRUE(result.err.contains("inconsistentValue")) << result.all().toStdString();
            EXPECT_EQ(get(c.name), before);
        }
    }
}

TEST_F(AccessProtectionRules, TheMbaGuestVlanKeepsItsNameUntilDeleted)
{
    // Name and ports are set in one request. After that only the ports may change until 2 is
    // written to the delete scalar. The delete empties the name, zeroes all eight port octets and
    // leaves the delete scalar reading 1, and only then does a new name pass.
    ASSERT_EQ(set({MbaName, "s", "default", MbaPorts, "x", "C0"}).code, 0);
    const ToolResult rename = set({MbaName, "s", "servers"});
    EXPECT_TRUE(rename.err.contains("inconsistentValue")) << rename.all().toStdString();
    EXPECT_EQ(set({MbaPorts, "x", "F0"}).code, 0) << "its ports may change";

    ASSERT_EQ(set({MbaDelete, "i", "2"}).code, 0);
    EXPECT_EQ(get(MbaName), "\"\"");
    EXPECT_EQ(get(MbaPorts), "Hex-STRING: 00 00 00 00 00 00 00 00");
    EXPECT_EQ(get(MbaDelete), "INTEGER: 1");
    EXPECT_EQ(set({MbaName, "s", "servers"}).code, 0);
}

TEST_F(AccessProtectionRules, ArpSpoofingPortListsHaveThreeOctets)
{
    // The row's index is an IPv4 address followed by six more octets. The one octet "80" is stored
    // and read back padded to three octets. Four octets are refused and leave the stored list as
    // it was.
    const QString row = QStringLiteral(".10.1.1.1.0.26.43.0.0.9");
    const ToolResult created = set({ArpStatus + row, "i", "4", ArpPorts + row, "x", "80"});
    ASSERT_EQ(created.code, 0) << created.all().toStdString();
    EXPECT_EQ(get(ArpPorts + row), "Hex-STRING: 80 00 00") << "padded to the switch's three octets";
    const ToolResult tooLong = set({ArpPorts + row, "x", "FFFFC000"});
    EXPECT_NE(tooLong.code, 0);
    EXPECT_EQ(get(ArpPorts + row), "Hex-STRING: 80 00 00");
}

TEST_F(AccessProtectionRules, TheMbaPasswordIsMaskedInTheSetLog)
{
    ASSERT_EQ(set({MbaPassword, "s", "Sesame42"}).code, 0);
    // Exactly one set request was made, so the set log holds exactly one entry. Its password
    // binding must be flagged as masked, and the log file on disk must not contain the plain
    // password.
    const auto sets = sim.sets();
    ASSERT_EQ(sets.size(), 1);
    const SetLog::Binding* password = sets[0].find(MbaPassword);
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->masked);
    QFile log(sim.setLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("Sesame42"));
}

} // namespace
