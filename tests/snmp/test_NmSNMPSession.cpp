// The library session: start-up with the boots file, targets and scoping
// of requests, and the event processor that delivers replies through the
// application's event loop.
#include "SnmpTestAgent.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPDevice.h"
#include "mgmtlib/NmSNMPScope.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/SnmpEventProcessor.h"
#include "snmp/SnmpBootCounter.h"
#include "snmp/SnmpStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace SnmpTestAgent;

namespace {

// Runs start() with the current directory in a fresh temporary folder.
class InTemporaryDirectory {
public:
    // m_dir is declared before m_previous, so the temporary folder already exists when the
    // constructor body switches into it; the previous directory is kept for the destructor.
    InTemporaryDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    // The old directory is restored in the body, before the members are destroyed, so the
    // temporary folder is removed only after the process has left it.
    ~InTemporaryDirectory() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Reads the boots count stored in file for the session's engine ID; boots starts at 0, so 0 is
// what the expectations see whenever read leaves it unset.
std::uint32_t bootsIn(const QString& file)
{
    std::uint32_t boots = 0;
    SnmpBootCounter::read(file, NmSNMPSession::EngineId, boots);
    return boots;
}

// Runs action and gives the help-context number of an NmException it throws, or 0 when it returns
// normally; message, when given, receives the exception text. Exceptions of any other type pass
// straight through to the test.
int raisedNumber(const std::function<void()>& action, QString* message = nullptr)
{
    try {
        action();
    } catch (const NmException& e) {
        if (message)
            *message = e.message();
        return e.helpContext();
    }
    return 0;
}

} // namespace

TEST(NmSNMPSessionStart, CountsEngineBootsInTheCurrentDirectoryForSnmpV3Only)
{
    InTemporaryDirectory cwd;
    const QString file = cwd.path() + QStringLiteral("/NmSNMP_PP_BootCounter");
    // A non-default port set before start shows that start puts the default device back to its
    // defaults, here port 161.
    NmDefaultDevice::instance().device.port = 1161;
    NmSNMPSession::start(QString());
    EXPECT_TRUE(NmSNMPSession::isStarted());
    EXPECT_EQ(NmDefaultDevice::instance().device.port, 161); // defaults again
    EXPECT_TRUE(SnmpEventProcessor::instance().isActive());
    // Started, and SNMPv1/v2c targets built: the file is not there yet.
    NmSNMPSecurity security;
    NmSNMPDevice device;
    // SNMPv1 (0) and SNMPv2c (1) targets need no engine boots, so building them must leave the
    // file uncreated.
    for (const std::uint8_t version : {0, 1}) {
        security.version = version;
        NmSNMPSession::buildTarget(device, security, 100, 1);
    }
    EXPECT_FALSE(QFile::exists(file));

    // The first startEngine after a start writes the file with boots 1; the second call and the
    // following SNMPv3 target must not count again within the same start.
    NmSNMPSession::startEngine();
    EXPECT_EQ(bootsIn(file), 1u);
    NmSNMPSession::startEngine(); // once per start
    security.version = NmSNMPSecurity::V3;
    NmSNMPSession::buildTarget(device, security, 100, 1);
    EXPECT_EQ(bootsIn(file), 1u);

    // The next start counts again with its first SNMPv3 target.
    NmSNMPSession::start(QString());
    // A new start alone does not touch the file; the count moves from 1 to 2 only when the first
    // SNMPv3 target of this start is built.
    EXPECT_EQ(bootsIn(file), 1u);
    NmSNMPSession::buildTarget(device, security, 100, 1);
    EXPECT_EQ(bootsIn(file), 2u);
}

TEST(NmSNMPSessionStart, FolderTextGetsTheBackslashOnlyWhenMissing)
{
    // Empty folder text gives the bare file name, so the file lands in the current directory; a
    // folder without a trailing backslash gets one, and a folder that already ends in one gets no
    // second.
    EXPECT_EQ(NmSNMPSession::bootCounterPath(QString()), QStringLiteral("NmSNMP_PP_BootCounter"));
    EXPECT_EQ(NmSNMPSession::bootCounterPath(QStringLiteral("C:\\Pyxant")),
              QStringLiteral("C:\\Pyxant\\NmSNMP_PP_BootCounter"));
    EXPECT_EQ(NmSNMPSession::bootCounterPath(QStringLiteral("C:\\Pyxant\\")),
              QStringLiteral("C:\\Pyxant\\NmSNMP_PP_BootCounter"));

    QTemporaryDir dir;
    // A real folder given to start is where startEngine writes the file.
    NmSNMPSession::start(dir.path());
    NmSNMPSession::startEngine();
    EXPECT_EQ(bootsIn(dir.path() + QStringLiteral("/NmSNMP_PP_BootCounter")), 1u);
}

TEST(NmSNMPSessionStart, DamagedOrUnwritableBootsFileStopsTheEngineAndIsNamed)
{
    // Resets the catalogue so the texts compared below are its default entries.
    NmMessageCatalogue::resetAll();
    InTemporaryDirectory cwd;
    const QString path = cwd.path() + QStringLiteral("/NmSNMP_PP_BootCounter");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Three bytes that are not a boots count make the file fail to load: -507 with a text that
    // names the full path.
    file.write("abc");
    file.close();
    QString message;
    NmSNMPSession::start(QString()); // no SNMPv3 yet: the file is not read
    EXPECT_EQ(raisedNumber([] { NmSNMPSession::startEngine(); }, &message), -507);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error when loading SNMP engine boots counter! ("))) << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    // Every SNMPv3 target tries again and fails alike.
    NmSNMPSecurity security;
    security.version = NmSNMPSecurity::V3;
    // Each SNMPv3 target tries to start the engine again, so the damaged file makes every such
    // build fail with the same number.
    EXPECT_EQ(raisedNumber([&] { NmSNMPSession::buildTarget(NmSNMPDevice(), security, 100, 1); }), -507);

    // /proc takes no new files, whoever runs the test.
    NmSNMPSession::start(QStringLiteral("/proc"));
    // Here the file cannot be created, which gives -508, the save failure, naming the path inside
    // the folder given to start.
    EXPECT_EQ(raisedNumber([] { NmSNMPSession::startEngine(); }, &message), -508);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error when saving SNMP engine boots counter! (/proc/NmSNMP_PP_BootCounter")))
        << message.toStdString();

    // Later tests build SNMPv3 targets: a session whose boots file works.
    static QTemporaryDir programFolder;
    // The folder is static so it outlives this test; the session started on it stays in place for
    // the SNMPv3 targets of later tests, which would otherwise meet the /proc failure above.
    NmSNMPSession::start(programFolder.path());
}

TEST(NmSNMPSessionTarget, CommunityOrUserTargetFromTheRequestSettings)
{
    NmSNMPDevice device;
    // The address carries port 8161, but the target takes the device's port field, 16100, and
    // keeps only the host part as its address.
    device.address = QStringLiteral("127.0.0.1:8161"); // the device's port wins
    device.port = 16100;
    NmSNMPSecurity security;
    // Versions 0, 1 and 2 all give a community target with the timeout and retries passed in; with
    // no community set on security, the target still carries these two communities.
    for (const std::uint8_t version : {0, 1, 2}) {
        security.version = version;
        const SnmpTarget target = NmSNMPSession::buildTarget(device, security, 300, 2);
        EXPECT_FALSE(target.isUserTarget());
        EXPECT_EQ(target.port(), 16100);
        EXPECT_EQ(target.address(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(target.timeout, 300);
        EXPECT_EQ(target.retries, 2);
        EXPECT_EQ(target.readCommunity, QByteArray("tandem"));
        EXPECT_EQ(target.writeCommunity, QByteArray("harbour"));
    }

    // Version 3 with security model 3 makes a user target and, as a side effect, registers the
    // named user with the engine session.
    security.version = 3;
    security.securityModel = 3;
    security.securityName = QStringLiteral("someone");
    security.authProtocol = NmSNMPSecurity::AuthSHA;
    security.authPassword = QStringLiteral("first-password");
    SnmpTarget target = NmSNMPSession::buildTarget(device, security, 100, 1);
    EXPECT_TRUE(target.isUserTarget());
    EXPECT_EQ(target.securityName, QByteArray("someone"));
    ASSERT_NE(SnmpSession::instance().user("someone"), nullptr);
    EXPECT_EQ(SnmpSession::instance().user("someone")->authPassword, QByteArray("first-password"));
    // Building again with a changed password replaces the registered user's password instead of
    // keeping the first one.
    security.authPassword = QStringLiteral("second-password");
    NmSNMPSession::buildTarget(device, security, 100, 1);
    EXPECT_EQ(SnmpSession::instance().user("someone")->authPassword, QByteArray("second-password"));

    // An empty name still makes a user target.
    security.securityName.clear();
    EXPECT_TRUE(NmSNMPSession::buildTarget(device, security, 100, 1).isUserTarget());
}

TEST(NmSNMPSessionTarget, InvalidAddressRaisesTheLibraryError)
{
    // An out-of-range octet, a name with spaces and an empty address each fail with -509 and the
    // catalogue's address text; SCOPED_TRACE shows which one failed.
    NmMessageCatalogue::resetAll();
    NmSNMPSecurity security;
    for (const char* address : {"300.1.1.1", "not a host", ""}) {
        SCOPED_TRACE(address);
        NmSNMPDevice device;
        device.address = QString::fromLatin1(address);
        QString message;
        EXPECT_EQ(raisedNumber([&] { NmSNMPSession::buildTarget(device, security, 100, 1); }, &message), -509);
        EXPECT_EQ(message, QStringLiteral("Invalid IP Address or DNS name!"));
    }
}

TEST(NmSNMPSessionTarget, ScopeGoesIntoEveryPdu)
{
    // scopePdu copies context name and engine ID into the PDU and turns AuthPriv into security
    // level 3.
    NmSNMPScope scope;
    scope.contextName = QStringLiteral("bridge1");
    scope.contextEngineId = QStringLiteral("engine");
    NmSNMPSecurity security;
    security.securityLevel = NmSNMPSecurity::AuthPriv;
    SnmpPdu pdu;
    NmSNMPSession::scopePdu(pdu, scope, security);
    EXPECT_EQ(pdu.securityLevel, 3);
    EXPECT_EQ(pdu.contextName, QByteArray("bridge1"));
    EXPECT_EQ(pdu.contextEngineId, QByteArray("engine"));
}

TEST(NmSNMPSessionTarget, WrongPasswordAndUnknownUserGiveTheirCatalogueTexts)
{
    // The request engine maps USM statuses s to -(s - 1100) ... here only the
    // catalogue entry the status names is checked: USM entry s - 1401.
    NmMessageCatalogue::resetAll();
    NmSNMPDevice device;
    // Points the device at the shared snmpd's port.
    device.port = agent().port();
    NmSNMPSecurity security;
    security.version = 3;
    security.securityModel = 3;
    security.securityLevel = NmSNMPSecurity::AuthNoPriv;
    security.securityName = QStringLiteral("md5user");
    security.authProtocol = NmSNMPSecurity::AuthMD5;
    security.authPassword = QStringLiteral("wrong-password");
    SnmpPdu pdu;
    NmSNMPSession::scopePdu(pdu, NmSNMPScope(), security);
    pdu.add(SnmpOid {1, 3, 6, 1, 2, 1, 1, 5, 0});
    // md5user exists on the agent, so the wrong password gives 1408, authentication failure, whose
    // catalogue entry is 1408 - 1401 = 7.
    int status = SnmpSession::instance().get(NmSNMPSession::buildTarget(device, security, 100, 1), pdu);
    ASSERT_EQ(status, 1408);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::SnmpUsm, status - 1401),
              QStringLiteral("(SNMPv3USM) Authentication failure!"));

    security.securityName = QStringLiteral("nobody-here");
    security.securityLevel = NmSNMPSecurity::NoAuthNoPriv;
    security.authProtocol = NmSNMPSecurity::AuthNone;
    NmSNMPSession::scopePdu(pdu, NmSNMPScope(), security);
    // A name the agent does not know, sent without authentication, gives 1404, entry 3.
    status = SnmpSession::instance().get(NmSNMPSession::buildTarget(device, security, 100, 1), pdu);
    ASSERT_EQ(status, 1404);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::SnmpUsm, status - 1401),
              QStringLiteral("(SNMPv3USM) Unknown SecurityName!"));

    security.securityName = QStringLiteral("desuser");
    security.securityLevel = NmSNMPSecurity::AuthPriv;
    security.authProtocol = NmSNMPSecurity::AuthSHA;
    security.authPassword = QStringLiteral("shapassword");
    // IDEA is not a supported privacy protocol, giving 1413, entry 12.
    security.privProtocol = NmSNMPSecurity::PrivIDEA;
    security.privPassword = QStringLiteral("despassword");
    NmSNMPSession::scopePdu(pdu, NmSNMPScope(), security);
    status = SnmpSession::instance().get(NmSNMPSession::buildTarget(device, security, 100, 1), pdu);
    ASSERT_EQ(status, 1413);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::SnmpUsm, status - 1401),
              QStringLiteral("(SNMPv3USM) Unsupported PrivProtocol!"));
}

TEST(SnmpEventProcessorPump, RepliesArriveThroughTheEventLoopAndNeverNest)
{
    SnmpEventProcessor& processor = SnmpEventProcessor::instance();
    // Starting the processor first makes the test independent of whatever state earlier tests left
    // it in.
    processor.start();
    ASSERT_TRUE(processor.isActive());
    SnmpSession& session = SnmpSession::instance();
    const SnmpTarget target = communityTarget(1);
    SnmpPdu pdu;
    pdu.add(SnmpOid {1, 3, 6, 1, 2, 1, 1, 5, 0});

    // The first callback runs a nested event loop; the second reply must
    // wait for it to return instead of running inside it.
    int depth = 0;
    int maxDepth = 0;
    int replies = 0;
    // The first reply opens a 200 ms nested event loop; if the processor delivered the second
    // reply inside it, depth would reach 2 and replies would already be 2 when the nested loop
    // returns.
    auto callback = [&](int, int status, const SnmpPdu&, const QString&) {
        EXPECT_EQ(status, 0);
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (++replies == 1) {
            QEventLoop nested;
            QTimer::singleShot(200, &nested, &QEventLoop::quit);
            nested.exec();
            EXPECT_EQ(replies, 1);
        }
        --depth;
    };
    ASSERT_EQ(session.getAsync(target, pdu, callback), 0);
    ASSERT_EQ(session.getAsync(target, pdu, callback), 0);
    // The outer loop checks every 5 ms for both replies and gives up after 10 s, so a lost reply
    // fails the expectations instead of hanging.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (replies == 2)
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(replies, 2);
    EXPECT_EQ(maxDepth, 1);

    // While stopped, a reply that arrives is not delivered within 150 ms; after start it is
    // delivered within the next 150 ms.
    processor.stop();
    EXPECT_FALSE(processor.isActive());
    bool late = false;
    ASSERT_EQ(session.getAsync(target, pdu, [&](int, int, const SnmpPdu&, const QString&) { late = true; }), 0);
    QEventLoop idle;
    QTimer::singleShot(150, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_FALSE(late); // nothing pumps while stopped
    processor.start();
    QEventLoop again;
    QTimer::singleShot(150, &again, &QEventLoop::quit);
    again.exec();
    EXPECT_TRUE(late);
}
