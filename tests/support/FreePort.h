#pragma once
// A UDP port on 127.0.0.1 that nothing listens on right now.
#include <cstdint>

std::uint16_t freeLoopbackUdpPort();
