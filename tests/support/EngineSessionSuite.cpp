/*
 * Holds one engine session for a whole test suite, started in a temporary folder kept in a
 * file-local pointer and torn down by resetting the default device before the folder goes. The
 * helpers reset the shared default device and point it at a loopback port, optionally with SNMPv2c
 * communities.
 */
#include "support/EngineSessionSuite.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPSession.h"
#include "support/VrxSimFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> sessionFolder;
} // namespace

void EngineSessionSuite::SetUpTestSuite()
{
    // The folder must outlive the session, so it is held until TearDownTestSuite.
    sessionFolder = std::make_unique<QTemporaryDir>();
    NmSNMPSession::start(sessionFolder->path());
}

void EngineSessionSuite::TearDownTestSuite()
{
    NmDefaultDevice::instance().reset();
    sessionFolder.reset();
}

void EngineSessionSuite::pointDefaultDeviceAt(std::uint16_t port)
{
    NmDefaultDevice& d = NmDefaultDevice::instance();
    // Resetting first leaves nothing set by an earlier test.
    d.reset();
    d.device.address = QStringLiteral("127.0.0.1");
    d.device.port = port;
}

void EngineSessionSuite::pointDefaultDeviceAt(std::uint16_t port, const char* readCommunity,
                                              const char* writeCommunity)
{
    pointDefaultDeviceAt(port);
    NmDefaultDevice& d = NmDefaultDevice::instance();
    d.security.version = NmSNMPSecurity::V2c;
    d.security.readCommunity = QLatin1String(readCommunity);
    d.security.writeCommunity = QLatin1String(writeCommunity);
}

void EngineSessionSuite::pointDefaultDeviceAtVrxSim(std::uint16_t port)
{
    pointDefaultDeviceAt(port, VrxSimFixture::ReadCommunity, VrxSimFixture::WriteCommunity);
}
