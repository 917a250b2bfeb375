#pragma once
// A test suite that shares one engine session: started in a temporary
// folder before the suite's first test, ended with its folder after the
// last, the default device put back to its defaults then. Fixtures derive
// from it; one with suite set-up of its own calls these first and last.
#include <gtest/gtest.h>

#include <cstdint>

class EngineSessionSuite : public testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // The default device from its defaults, at 127.0.0.1:port.
    static void pointDefaultDeviceAt(std::uint16_t port);
    // The same, speaking SNMPv2c with the agent's communities.
    static void pointDefaultDeviceAt(std::uint16_t port, const char* readCommunity, const char* writeCommunity);
    // The same with vrx-sim's communities.
    static void pointDefaultDeviceAtVrxSim(std::uint16_t port);
};
