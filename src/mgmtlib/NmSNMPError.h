#pragma once
// The outcome of one SNMP exchange as the request engine reports it.
#include <QString>
#include <cstdint>

class NmSNMPError {
public:
    std::int32_t code = 0;       // error number, 0 = success
    std::int32_t errorIndex = 0; // the reply PDU's error index (asynchronous replies)
    QString message;             // catalogue text of the code
    QString peerAddress;         // where an asynchronous reply came from
    std::uint16_t peerPort = 0;
    bool finished = false;       // no further reply of this operation follows
    std::uint64_t sequence = 0;  // error count at the report; all ones from a stopped request
};
