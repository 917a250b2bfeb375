#pragma once
// Which objects of the switch hold secrets (communities, passwords, keys),
// so that logs never show their values: every text or octet column of the
// module's descriptor tables whose label names a password, passphrase,
// community, secret or key, and the standard objects that carry them
// (snmpCommunityName, the key-change columns of usmUserTable).
#include "sim/MibOid.h"

#include <vector>

class SecretObjects {
public:
    // The object OIDs (scalars without their ".0", columns without an
    // instance); an OID whose prefix is one of them is secret.
    static std::vector<OidVector> all();
    // Whether a descriptor label names a secret: "Password", "RADIUS Key",
    // "Community Name"; a key that is a number ("Actor Admin Key") is left
    // to the syntax test of all().
    static bool labelNamesSecret(const char* label);
};
