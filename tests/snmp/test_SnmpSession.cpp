// The engine layer against a real snmpd: every version and security level,
// synchronous and asynchronous, and the failures a user meets.
#include "SnmpTestAgent.h"

#include "snmp/SnmpStatus.h"
#include "support/FreePort.h"

#include <QThread>

using namespace SnmpTestAgent;

namespace {

const SnmpOid sysDescr {1, 3, 6, 1, 2, 1, 1, 1, 0};
const SnmpOid sysObjectId {1, 3, 6, 1, 2, 1, 1, 2, 0};
const SnmpOid sysUpTime {1, 3, 6, 1, 2, 1, 1, 3, 0};
const SnmpOid sysName {1, 3, 6, 1, 2, 1, 1, 5, 0};
const SnmpOid sysLocation {1, 3, 6, 1, 2, 1, 1, 6, 0};
// The system group prefix: a GetNext from it gives sysDescr, and the event tests use it as the
// bound of their walk.
const SnmpOid systemGroup {1, 3, 6, 1, 2, 1, 1};

// One row of the parameterised tests: label names the instance and goes into the values written;
// user is looked up among the fixture's users, for version 3 only.
struct Credentials {
    const char* label;
    int version;        // 0, 1 or 3
    const char* user;   // fixture user for version 3
};

// Versions 0 and 1 are SNMPv1 and SNMPv2c with communities; the version 3 rows cover each security
// level and each auth and privacy protocol listed.
const Credentials allCredentials[] = {
    {"v1", 0, ""},
    {"v2c", 1, ""},
    {"v3_noAuthNoPriv", 3, "noauthuser"},
    {"v3_MD5_authNoPriv", 3, "md5user"},
    {"v3_SHA_authNoPriv", 3, "shauser"},
    {"v3_SHA_DES_authPriv", 3, "desuser"},
    {"v3_SHA256_AES_authPriv", 3, "aesuser"},
};

// Community targets use level 1; for version 3 userTarget overwrites level from the user's access:
// priv 3, auth 2, anything else 1.
SnmpTarget targetFor(const Credentials& c, int& level)
{
    level = 1;
    if (c.version != 3)
        return communityTarget(c.version);
    return userTarget(user(QString::fromLatin1(c.user)), &level);
}

// Community targets count as writable; a version 3 row is writable only when the fixture marks its
// user so.
bool writable(const Credentials& c)
{
    return c.version != 3 || user(QString::fromLatin1(c.user)).writable;
}

// The default level 1 suits community targets; version 3 tests pass the level from targetFor.
SnmpPdu pduOf(std::initializer_list<SnmpOid> oids, int level = 1)
{
    SnmpPdu pdu;
    pdu.securityLevel = level;
    for (const SnmpOid& oid : oids)
        pdu.add(oid);
    return pdu;
}

SnmpVarBind text(const SnmpOid& oid, const QByteArray& value)
{
    SnmpVarBind binding(oid);
    binding.setOctets(SnmpSyntax::OctetString, value);
    return binding;
}

struct AsyncResult {
    bool called = false;
    int calls = 0;
    int reason = 0;
    int status = 0;
    SnmpPdu reply;
    QString peer;
};

// The callback holds result by reference, so result must outlive the request; each call overwrites
// the fields with the latest reply and counts it, which lets tests check a request is answered
// exactly once.
SnmpSession::Callback recordInto(AsyncResult& result)
{
    return [&result](int reason, int status, const SnmpPdu& reply, const QString& peer) {
        result.called = true;
        ++result.calls;
        result.reason = reason;
        result.status = status;
        result.reply = reply;
        result.peer = peer;
    };
}

class SnmpSessionCredentials : public ::testing::TestWithParam<Credentials> {
protected:
    // agent() starts snmpd on first use; if it is not running, each parameterised test stops here.
    void SetUp() override { ASSERT_TRUE(agent().isRunning()); }
};

} // namespace

TEST_P(SnmpSessionCredentials, SynchronousGetGetNextAndSet)
{
    int level = 1;
    const SnmpTarget target = targetFor(GetParam(), level);
    SnmpSession& session = SnmpSession::instance();

    SnmpPdu get = pduOf({sysDescr, sysUpTime, sysObjectId}, level);
    // Three names in one GET come back in request order, each with its own type.
    ASSERT_EQ(session.get(target, get), SnmpStatus::Success);
    ASSERT_EQ(get.bindings.size(), 3u);
    EXPECT_EQ(get.bindings[0].oid, sysDescr);
    EXPECT_EQ(get.bindings[0].syntax(), SnmpSyntax::OctetString);
    EXPECT_FALSE(get.bindings[0].octets().isEmpty());
    EXPECT_EQ(get.bindings[1].syntax(), SnmpSyntax::TimeTicks);
    EXPECT_EQ(get.bindings[2].syntax(), SnmpSyntax::ObjectId);
    EXPECT_FALSE(get.bindings[2].objectId().isEmpty());

    SnmpPdu next = pduOf({systemGroup}, level);
    // GetNext from the group prefix gives the first object under it, sysDescr.
    ASSERT_EQ(session.getNext(target, next), SnmpStatus::Success);
    ASSERT_EQ(next.bindings.size(), 1u);
    EXPECT_EQ(next.bindings[0].oid, sysDescr);

    // The label makes each row's value differ, so the read-back cannot pass on a value an earlier
    // row wrote.
    const QByteArray location = QByteArray("room-") + GetParam().label;
    SnmpPdu set = pduOf({}, level);
    set.add(text(sysLocation, location));
    const int status = session.set(target, set);
    if (!writable(GetParam())) {
        // A read-only user is refused by the agent's access control.
        EXPECT_GE(status, 1);
        EXPECT_LE(status, 18);
        return;
    }
    ASSERT_EQ(status, SnmpStatus::Success);
    SnmpPdu check = pduOf({sysLocation}, level);
    ASSERT_EQ(session.get(target, check), SnmpStatus::Success);
    EXPECT_EQ(check.bindings.at(0).octets(), location);
}

TEST_P(SnmpSessionCredentials, AsynchronousGetGetNextAndSet)
{
    int level = 1;
    const SnmpTarget target = targetFor(GetParam(), level);
    SnmpSession& session = SnmpSession::instance();

    AsyncResult got;
    // Both requests are sent before any event is pumped, so they are outstanding together and may
    // be answered in either order.
    ASSERT_EQ(session.getAsync(target, pduOf({sysName}, level), recordInto(got)), SnmpStatus::Success);
    AsyncResult next;
    ASSERT_EQ(session.getNextAsync(target, pduOf({systemGroup}, level), recordInto(next)), SnmpStatus::Success);
    ASSERT_TRUE(pumpUntil([&] { return got.called && next.called; }));
    EXPECT_EQ(got.reason, SnmpStatus::AsyncResponse);
    EXPECT_EQ(got.status, SnmpStatus::Success);
    EXPECT_EQ(got.reply.bindings.at(0).oid, sysName);
    EXPECT_EQ(got.reply.bindings.at(0).syntax(), SnmpSyntax::OctetString);
    // The peer text is the agent's address and port joined by a slash.
    EXPECT_EQ(got.peer, QStringLiteral("127.0.0.1/%1").arg(agent().port()));
    EXPECT_EQ(next.status, SnmpStatus::Success);
    EXPECT_EQ(next.reply.bindings.at(0).oid, sysDescr);

    const QByteArray contact = QByteArray("async-") + GetParam().label;
    SnmpPdu set = pduOf({}, level);
    set.add(text(SnmpOid {1, 3, 6, 1, 2, 1, 1, 4, 0}, contact));
    AsyncResult written;
    // Writes sysContact; on success the reply echoes the value written.
    ASSERT_EQ(session.setAsync(target, set, recordInto(written)), SnmpStatus::Success);
    ASSERT_TRUE(pumpUntil([&] { return written.called; }));
    EXPECT_EQ(written.calls, 1);
    if (writable(GetParam())) {
        EXPECT_EQ(written.status, SnmpStatus::Success);
        EXPECT_EQ(written.reply.bindings.at(0).octets(), contact);
    } else {
        EXPECT_GE(written.status, 1);
    }
    // Once every callback has run, no request is left in the session.
    EXPECT_EQ(session.outstandingRequests(), 0);
}

// The name generator names each instance after its row's label.
INSTANTIATE_TEST_SUITE_P(AllVersions, SnmpSessionCredentials, ::testing::ValuesIn(allCredentials),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- failures ----------------------------------------------------------------

TEST(SnmpSessionFailure, WrongCommunityTimesOut)
{
    SnmpTarget target = communityTarget(1);
    // snmpd sends nothing back for a wrong community, so the request can only time out; retries 0
    // and timeout 30 keep the wait short.
    target.readCommunity = "not-the-community";
    target.retries = 0;
    target.timeout = 30;
    SnmpPdu pdu = pduOf({sysName});
    EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::Timeout);

    AsyncResult result;
    ASSERT_EQ(SnmpSession::instance().getAsync(target, pduOf({sysName}), recordInto(result)), SnmpStatus::Success);
    ASSERT_TRUE(pumpUntil([&] { return result.called; }));
    EXPECT_EQ(result.reason, SnmpStatus::Timeout);
    EXPECT_EQ(result.status, SnmpStatus::Timeout);
    // On time-out the callback receives the request as it was sent, so its first binding still
    // names sysName.
    EXPECT_EQ(result.reply.bindings.at(0).oid, sysName); // the request as sent
}

TEST(SnmpSessionFailure, UnreachablePortTimesOutForEveryVersion)
{
    // Nothing listens on this port. For version 3 the port goes to userTarget, so md5user's target
    // points there too; md5user needs level 2, community versions use 1.
    const std::uint16_t silent = freeLoopbackUdpPort();
    for (const int version : {0, 1, 3}) {
        SCOPED_TRACE(version);
        SnmpTarget target = version == 3 ? userTarget(user(QStringLiteral("md5user")), nullptr, silent)
                                         : communityTarget(version, silent);
        target.retries = 1;
        target.timeout = 20;
        SnmpPdu pdu = pduOf({sysName}, version == 3 ? 2 : 1);
        EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::Timeout);

        AsyncResult result;
        ASSERT_EQ(SnmpSession::instance().getAsync(target, pduOf({sysName}, version == 3 ? 2 : 1), recordInto(result)),
                  SnmpStatus::Success);
        ASSERT_TRUE(pumpUntil([&] { return result.called; }));
        EXPECT_EQ(result.status, SnmpStatus::Timeout);
        // With retries 1 the time-out is reported once, not once per try.
        EXPECT_EQ(result.calls, 1);
    }
}

TEST(SnmpSessionFailure, WrongPasswordIsAnAuthenticationFailure)
{
    SnmpdFixture::User md5 = user(QStringLiteral("md5user"));
    // userTarget registers this copy under the same name, so the session's md5user now has a key
    // that does not match the agent's.
    md5.authPassword = QStringLiteral("not-the-password");
    int level = 0;
    const SnmpTarget target = userTarget(md5, &level);
    SnmpPdu pdu = pduOf({sysName}, level);
    EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::UsmAuthenticationFailure);

    AsyncResult result;
    ASSERT_EQ(SnmpSession::instance().getAsync(target, pduOf({sysName}, level), recordInto(result)), SnmpStatus::Success);
    ASSERT_TRUE(pumpUntil([&] { return result.called; }));
    EXPECT_EQ(result.status, SnmpStatus::UsmAuthenticationFailure);
}

TEST(SnmpSessionFailure, MessagesTheAgentDropsEndInATimeOut)
{
    // snmpd decrypts with the wrong DES key into garbage and drops the
    // message, and drops requests for a context it does not know: neither
    // sends a report (Net-SNMP's own snmpget times out the same way).
    SnmpdFixture::User des = user(QStringLiteral("desuser"));
    des.privPassword = QStringLiteral("not-the-des-password");
    int level = 0;
    SnmpTarget target = userTarget(des, &level);
    target.retries = 0;
    target.timeout = 30;
    SnmpPdu pdu = pduOf({sysName}, level);
    EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::Timeout);

    // shauser is registered afresh; a context name the agent does not know makes it drop the
    // request.
    target = userTarget(user(QStringLiteral("shauser")), &level);
    target.retries = 0;
    target.timeout = 30;
    SnmpPdu scoped = pduOf({sysName}, level);
    scoped.contextName = "no-such-context";
    EXPECT_EQ(SnmpSession::instance().get(target, scoped), SnmpStatus::Timeout);
    // The user itself still works.
    SnmpPdu plain = pduOf({sysName}, level);
    // The same target without the context succeeds, so only the context caused the time-out.
    EXPECT_EQ(SnmpSession::instance().get(target, plain), SnmpStatus::Success);
}

TEST(SnmpSessionFailure, ChangedPasswordTakesEffectOnTheNextOperation)
{
    SnmpdFixture::User sha = user(QStringLiteral("shauser"));
    int level = 0;
    SnmpTarget target = userTarget(sha, &level);
    SnmpPdu first = pduOf({sysName}, level);
    ASSERT_EQ(SnmpSession::instance().get(target, first), SnmpStatus::Success);

    SnmpdFixture::User wrong = sha;
    wrong.authPassword = QStringLiteral("changed-password");
    // Registering the user with another password changes the key used by the very next request;
    // registering the right one again restores success.
    target = userTarget(wrong, &level);
    SnmpPdu second = pduOf({sysName}, level);
    EXPECT_EQ(SnmpSession::instance().get(target, second), SnmpStatus::UsmAuthenticationFailure);

    target = userTarget(sha, &level);
    SnmpPdu third = pduOf({sysName}, level);
    EXPECT_EQ(SnmpSession::instance().get(target, third), SnmpStatus::Success);
}

TEST(SnmpSessionFailure, UnknownUserAndUnsupportedProtocols)
{
    // A user the agent does not know, with access "noauth", gives level 1 and the unknown-name
    // status.
    SnmpdFixture::User stranger {QStringLiteral("nosuchuser"), {}, {}, {}, {}, QStringLiteral("noauth"), false};
    SnmpTarget target = userTarget(stranger);
    SnmpPdu pdu = pduOf({sysName}, 1);
    EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::UsmUnknownSecurityName);

    // IDEA (9) is not available: the operation says so before sending.
    SnmpUser idea {"ideauser", 3, "shapassword", 9, "ideapassword"};
    // addUser reports the unsupported privacy protocol, and get and getAsync for this name return
    // that same status instead of sending.
    EXPECT_EQ(SnmpSession::instance().addUser(idea), SnmpStatus::UsmUnsupportedPrivProtocol);
    target.securityName = "ideauser";
    SnmpPdu privPdu = pduOf({sysName}, 3);
    EXPECT_EQ(SnmpSession::instance().get(target, privPdu), SnmpStatus::UsmUnsupportedPrivProtocol);
    AsyncResult never;
    EXPECT_EQ(SnmpSession::instance().getAsync(target, pduOf({sysName}, 3), recordInto(never)),
              SnmpStatus::UsmUnsupportedPrivProtocol);

    SnmpUser badAuth {"badauth", 12, "whatever-password", 1, {}};
    // Authentication protocol 12 is refused by addUser.
    EXPECT_EQ(SnmpSession::instance().addUser(badAuth), SnmpStatus::UsmUnsupportedAuthProtocol);

    // A password too short to make a key.
    SnmpUser shortPassword {"shortuser", 3, "short", 1, {}};
    // addUser's status is not checked here; the failure shows when get needs the key and returns
    // the authentication error.
    SnmpSession::instance().addUser(shortPassword);
    target.securityName = "shortuser";
    SnmpPdu authPdu = pduOf({sysName}, 2);
    EXPECT_EQ(SnmpSession::instance().get(target, authPdu), SnmpStatus::UsmAuthenticationError);

    // One pump shows that the refused getAsync queued no callback.
    SnmpSession::instance().processPendingEvents();
    EXPECT_FALSE(never.called);
}

TEST(SnmpSessionFailure, TargetWithoutValidAddressIsRefused)
{
    SnmpTarget target = communityTarget(1);
    // setAddress returns false for an octet over 255; get and getAsync then refuse the target with
    // InvalidAddress.
    EXPECT_FALSE(target.setAddress(QStringLiteral("256.1.2.3"), 161));
    SnmpPdu pdu = pduOf({sysName});
    EXPECT_EQ(SnmpSession::instance().get(target, pdu), SnmpStatus::InvalidAddress);
    AsyncResult never;
    EXPECT_EQ(SnmpSession::instance().getAsync(target, pdu, recordInto(never)), SnmpStatus::InvalidAddress);
    // An empty callback is refused with InvalidCallback even with a valid target.
    EXPECT_EQ(SnmpSession::instance().getAsync(communityTarget(1), pdu, {}), SnmpStatus::InvalidCallback);
}

TEST(SnmpSessionFailure, BindingThatCannotBeEncodedIsRefusedBeforeSending)
{
    // One sub-identifier more than SnmpOid::MaxLength cannot be encoded, so get refuses the PDU
    // with InvalidPdu.
    std::vector<std::uint32_t> tooLong(SnmpOid::MaxLength + 1, 1);
    SnmpPdu pdu;
    pdu.add(SnmpOid(tooLong));
    EXPECT_EQ(SnmpSession::instance().get(communityTarget(1), pdu), SnmpStatus::InvalidPdu);

    SnmpPdu shortAddress;
    SnmpVarBind binding(sysLocation);
    // An IpAddress of two octets is refused by set before anything is sent.
    binding.setOctets(SnmpSyntax::IpAddress, QByteArray("\x01\x02", 2));
    shortAddress.add(binding);
    EXPECT_EQ(SnmpSession::instance().set(communityTarget(1), shortAddress), SnmpStatus::InvalidPdu);
}

// ---- replies as data -----------------------------------------------------------

TEST(SnmpSessionReplies, VersionTwoExceptionsComeBackAsValues)
{
    // 1.99 is no object in the group, and instance 1 of sysName does not exist; SNMPv2c returns
    // each as an exception value in its binding while the request as a whole succeeds.
    const SnmpOid noObject {1, 3, 6, 1, 2, 1, 1, 99, 0};
    const SnmpOid noInstance {1, 3, 6, 1, 2, 1, 1, 5, 1};
    SnmpPdu pdu = pduOf({noObject, noInstance, sysName});
    ASSERT_EQ(SnmpSession::instance().get(communityTarget(1), pdu), SnmpStatus::Success);
    ASSERT_EQ(pdu.bindings.size(), 3u);
    EXPECT_EQ(pdu.bindings[0].syntax(), SnmpSyntax::NoSuchObject);
    EXPECT_EQ(pdu.bindings[1].syntax(), SnmpSyntax::NoSuchInstance);
    EXPECT_TRUE(pdu.bindings[1].isException());
    EXPECT_EQ(pdu.bindings[2].syntax(), SnmpSyntax::OctetString);

    // 2.99 lies beyond every name the agent serves, so GetNext answers endOfMibView.
    SnmpPdu last = pduOf({SnmpOid {2, 99}});
    ASSERT_EQ(SnmpSession::instance().getNext(communityTarget(1), last), SnmpStatus::Success);
    EXPECT_EQ(last.bindings.at(0).syntax(), SnmpSyntax::EndOfMibView);
}

TEST(SnmpSessionReplies, VersionOneErrorStatusKeepsTheBindings)
{
    const SnmpOid noObject {1, 3, 6, 1, 2, 1, 1, 99, 0};
    SnmpPdu pdu = pduOf({sysName, noObject});
    // SNMPv1 has no exception values: the request fails with noSuchName, errorIndex 2 points at
    // the second binding (counting from 1), and both bindings are kept.
    EXPECT_EQ(SnmpSession::instance().get(communityTarget(0), pdu), 2); // noSuchName
    EXPECT_EQ(pdu.errorStatus, 2);
    EXPECT_EQ(pdu.errorIndex, 2);
    ASSERT_EQ(pdu.bindings.size(), 2u);
    EXPECT_EQ(pdu.bindings[1].oid, noObject);
}

TEST(SnmpSessionReplies, SetWithTheWrongTypeGivesTheAgentsErrorStatus)
{
    SnmpPdu pdu;
    SnmpVarBind binding(sysName);
    // sysName holds text, so an integer value gives wrongType on the first binding.
    binding.setInteger(5);
    pdu.add(binding);
    EXPECT_EQ(SnmpSession::instance().set(communityTarget(1), pdu), 7); // wrongType
    EXPECT_EQ(pdu.errorIndex, 1);
}

TEST(SnmpSessionReplies, EveryValueTypeOfTheAgentArrives)
{
    const SnmpOid ifNumber {1, 3, 6, 1, 2, 1, 2, 1, 0};
    const SnmpOid ifSpeedFirst {1, 3, 6, 1, 2, 1, 2, 2, 1, 5};
    const SnmpOid ifInOctetsFirst {1, 3, 6, 1, 2, 1, 2, 2, 1, 10};
    const SnmpOid ipAdEntAddr {1, 3, 6, 1, 2, 1, 4, 20, 1, 1, 127, 0, 0, 1};
    const SnmpOid ifHCInOctetsFirst {1, 3, 6, 1, 2, 1, 31, 1, 1, 1, 6};
    const SnmpOid laLoadFloatFirst {1, 3, 6, 1, 4, 1, 2021, 10, 1, 6};

    SnmpPdu pdu = pduOf({ifNumber, ipAdEntAddr});
    ASSERT_EQ(SnmpSession::instance().get(communityTarget(1), pdu), SnmpStatus::Success);
    EXPECT_EQ(pdu.bindings[0].syntax(), SnmpSyntax::Integer);
    EXPECT_GE(pdu.bindings[0].integer(), 1);
    EXPECT_EQ(pdu.bindings[1].syntax(), SnmpSyntax::IpAddress);
    EXPECT_EQ(pdu.bindings[1].octets(), QByteArray("\x7f\x00\x00\x01", 4));

    SnmpPdu next = pduOf({ifSpeedFirst, ifInOctetsFirst, ifHCInOctetsFirst, laLoadFloatFirst});
    ASSERT_EQ(SnmpSession::instance().getNext(communityTarget(1), next), SnmpStatus::Success);
    ASSERT_EQ(next.bindings.size(), 4u);
    EXPECT_EQ(next.bindings[0].syntax(), SnmpSyntax::Gauge32);
    EXPECT_EQ(next.bindings[1].syntax(), SnmpSyntax::Counter32);
    EXPECT_EQ(next.bindings[2].syntax(), SnmpSyntax::Counter64);
    // An Opaque-wrapped float is a type of its own on the wire: it arrives
    // as data with its tag, not as an error.
    EXPECT_TRUE(next.bindings[3].oid.startsWith(laLoadFloatFirst));
    // Only a non-empty value is checked, not its syntax.
    EXPECT_FALSE(next.bindings[3].octets().isEmpty());
}

TEST(SnmpSessionReplies, EmptyRequestGetsAnEmptyReply)
{
    SnmpPdu pdu;
    // A PDU with no bindings is still sent and answered with success and no bindings.
    EXPECT_EQ(SnmpSession::instance().get(communityTarget(1), pdu), SnmpStatus::Success);
    EXPECT_TRUE(pdu.bindings.empty());
}

// ---- event processing ------------------------------------------------------------

TEST(SnmpSessionEvents, CallbacksMayStartTheNextStepAndAreNeverNested)
{
    SnmpSession& session = SnmpSession::instance();
    const SnmpTarget target = communityTarget(1);
    int steps = 0;
    bool nestedReturned = false;
    bool done = false;
    // step is a std::function so the lambda can hand itself to getNextAsync for the next step; it
    // is captured by reference and must stay alive until done.
    std::function<void(int, int, const SnmpPdu&, const QString&)> step;
    step = [&](int, int status, const SnmpPdu& reply, const QString&) {
        ASSERT_EQ(status, 0);
        ++steps;
        // A nested call from a callback returns at once.
        const int before = steps;
        // processPendingEvents called inside a callback must return without delivering another
        // reply, leaving steps unchanged.
        session.processPendingEvents();
        nestedReturned = steps == before;
        const SnmpVarBind& last = reply.bindings.at(0);
        // The walk ends after 20 steps or at the first name outside the system group; the test
        // expects at least 7 steps before it leaves the group.
        if (steps >= 20 || !last.oid.startsWith(systemGroup)) {
            done = true;
            return;
        }
        SnmpPdu nextStep;
        nextStep.add(last.oid);
        ASSERT_EQ(session.getNextAsync(target, nextStep, step), 0);
    };
    ASSERT_EQ(session.getNextAsync(target, pduOf({systemGroup}), step), 0);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_GE(steps, 7);
    EXPECT_TRUE(nestedReturned);
}

TEST(SnmpSessionEvents, ClosingTheSessionEndsOutstandingRequests)
{
    SnmpSession& session = SnmpSession::instance();
    // Nothing answers on the free port, and timeout 500 keeps the request outstanding while the
    // transports are closed.
    SnmpTarget target = communityTarget(1, freeLoopbackUdpPort());
    target.timeout = 500;
    AsyncResult result;
    ASSERT_EQ(session.getAsync(target, pduOf({sysName}), recordInto(result)), 0);
    EXPECT_EQ(session.outstandingRequests(), 1);
    // Closing the transports ends the outstanding request; the following processPendingEvents
    // delivers its callback with SessionDestroyed.
    session.closeTransports();
    session.processPendingEvents();
    ASSERT_TRUE(result.called);
    EXPECT_EQ(result.reason, SnmpStatus::SessionDestroyed);
    EXPECT_EQ(session.outstandingRequests(), 0);
    // The next request opens what it needs again.
    SnmpPdu pdu = pduOf({sysName});
    // The next synchronous get opens a transport again by itself.
    EXPECT_EQ(session.get(communityTarget(1), pdu), 0);
}

TEST(SnmpSessionEvents, SocketsAreReportedForNotifiers)
{
    SnmpSession& session = SnmpSession::instance();
    int changes = 0;
    // The handler counts each change in the set of sockets; closing, then opening for the get,
    // gives at least two calls.
    session.setSocketsChangedHandler([&] { ++changes; });
    session.closeTransports();
    EXPECT_TRUE(session.socketDescriptors().empty());
    SnmpPdu pdu = pduOf({sysName});
    ASSERT_EQ(session.get(communityTarget(1), pdu), 0);
    EXPECT_EQ(session.socketDescriptors().size(), 1u);
    EXPECT_GE(changes, 2);
    // Resetting the handler keeps later tests from calling into this test's counter after it is
    // gone.
    session.setSocketsChangedHandler({});
}
