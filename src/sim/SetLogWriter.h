#pragma once
// The log of --log-sets: one line per SET PDU the agent received, in the
// order they arrived, flushed at once so a test can read it while the
// agent runs. The line format (documented in the README):
//
//   TIME REQUEST-ID [OID TYPE VALUE]...
//
// TIME is UTC, "2026-12-14T01:02:03.456Z"; fields are separated by one
// blank. TYPE and VALUE: integer, gauge, counter, counter64, timeticks
// (decimal), ipaddress (dotted quad), oid (dotted), string ("quoted", for
// octets that are all printable ASCII; '"' and '\' escaped with '\'), hex
// (two upper-case hexadecimal digits per octet; other octets), null (-),
// tagN (any other ASN.1 tag N, its contents as hex). The value of a secret
// object (a community, password or key) is written as *** with type string.
#include "sim/MibOid.h"
#include "sim/MibValue.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class SetLogWriter {
public:
    struct Binding {
        OidVector oid;
        std::optional<MibValue> value; // nothing for types the store does not hold
        int tag = 0;                   // the ASN.1 tag of the value as received
        std::string contents;          // its raw octets, for those other types
    };

    SetLogWriter() = default;
    ~SetLogWriter();
    SetLogWriter(const SetLogWriter&) = delete;
    SetLogWriter& operator=(const SetLogWriter&) = delete;

    // Creates (or empties) the file, readable by its owner only; false with
    // a message when it cannot.
    bool open(const std::string& path, std::string* error);
    bool isOpen() const { return m_file != nullptr; }

    // Objects whose values are never written: a binding is masked when one
    // of these OIDs is a prefix of (or equal to) its own.
    void setSecretObjects(std::vector<OidVector> objects) { m_secrets = std::move(objects); }
    bool isSecret(const OidVector& oid) const;

    void record(std::int64_t requestId, const std::vector<Binding>& bindings);

    std::string formatLine(std::chrono::system_clock::time_point time, std::int64_t requestId,
                           const std::vector<Binding>& bindings) const;

private:
    std::FILE* m_file = nullptr;
    std::vector<OidVector> m_secrets;
};
