/*
 * Parses the simulator's command line into the SimOptions fields and holds the help text. parse()
 * walks the arguments in order. A "--name=value" argument is split first, and each option then
 * either takes its value inline or from the next argument, or refuses a value. Each value is
 * checked against its range or format as it is read, and the first bad one stops parsing with a
 * message in *error. After the loop, one cross-option rule is checked: the read and write
 * communities must differ. Helpers in the anonymous namespace check words, numbers and --user
 * specifications.
 */
#include "sim/SimOptions.h"

#include "sim/MibOid.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Names and communities go into Net-SNMP configuration lines: keep them to
// one plain word.
bool plainWord(const std::string& text, std::size_t maxLength)
{
    // Example: "public" passes; "my community", an empty string, or anything with a quote, a
    // backslash or '#' fails. Every byte must be printable ASCII other than a blank.
    if (text.empty() || text.size() > maxLength)
        return false;
    for (const unsigned char c : text)
        if (c <= 32 || c >= 127 || c == '"' || c == '\'' || c == '\\' || c == '#')
            return false;
    return true;
}

// Rejects control bytes and DEL but lets blanks, quotes and bytes above 127 through, since
// passwords are not limited to one word.
bool printable(const std::string& text)
{
    for (const unsigned char c : text)
        if (c < 32 || c == 127)
            return false;
    return true;
}

// The whole text must be a number: "12x", " 12", "+12" and "" all fail. A negative number fails
// for an unsigned T, and so does a value too large for T.
template <typename T>
bool parseNumber(const std::string& text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Splits at every colon and keeps empty parts: "a::b" gives "a", "", "b", and "" gives a single
// empty part. The number of parts is what tells the --user forms apart.
std::vector<std::string> splitColons(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto colon = text.find(':', from);
        parts.push_back(text.substr(from, colon - from));
        if (colon == std::string::npos)
            return parts;
        from = colon + 1;
    }
}

// Accepts NAME, NAME:AUTH:AUTHPASS or NAME:AUTH:AUTHPASS:PRIV:PRIVPASS. Because the text is split
// on every colon, a password containing ':' changes the part count and is refused as a bad form.
// Example: "ops:SHA:longenough" gives 3 parts, auth SHA, and no privacy.
bool parseUser(const std::string& text, SimUser& user, std::string* error)
{
    static const std::set<std::string> authProtocols = {"MD5", "SHA", "SHA-224", "SHA-256", "SHA-384", "SHA-512"};
    static const std::set<std::string> privProtocols = {"DES", "AES"};
    const std::vector<std::string> parts = splitColons(text);
    if (parts.size() != 1 && parts.size() != 3 && parts.size() != 5) {
        *error = "--user takes NAME, NAME:AUTH:AUTHPASS or NAME:AUTH:AUTHPASS:PRIV:PRIVPASS";
        return false;
    }
    user.name = parts[0];
    if (!plainWord(user.name, 32)) {
        *error = "--user: the name must be 1 to 32 printable characters without blanks or quotes";
        return false;
    }
    if (parts.size() >= 3) {
        user.authProtocol = parts[1];
        user.authPassword = parts[2];
        if (!authProtocols.count(user.authProtocol)) {
            *error = "--user " + user.name + ": unknown auth protocol '" + user.authProtocol
                     + "' (MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512)";
            return false;
        }
    }
    if (parts.size() == 5) {
        user.privProtocol = parts[3];
        user.privPassword = parts[4];
        if (!privProtocols.count(user.privProtocol)) {
            *error = "--user " + user.name + ": unknown priv protocol '" + user.privProtocol + "' (DES or AES)";
            return false;
        }
    }
    // Checks only the passwords the chosen form supplies: none for 1 part, the auth password for
    // 3, and both for 5.
    for (const std::string* password : {&user.authPassword, &user.privPassword}) {
        if (password == &user.privPassword && parts.size() < 5)
            break;
        if (password == &user.authPassword && parts.size() < 3)
            break;
        // USM derives keys only from passwords of 8 characters or more.
        if (password->size() < 8 || password->size() > 256 || !printable(*password)) {
            *error = "--user " + user.name + ": passwords need 8 to 256 printable characters";
            return false;
        }
    }
    return true;
}

} // namespace

// Arguments are read left to right; a repeated option overwrites the earlier value, except --user
// and --fail-set, which accumulate. Parsing stops at the first error, and the fields already set
// keep their values.
bool SimOptions::parse(const std::vector<std::string>& arguments, std::string* error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the inline value if there is one; otherwise it consumes the next argument,
        // advancing i past it.
        const auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                *error = name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        const auto noValue = [&]() {
            if (inlineValue)
                *error = name + " takes no value";
            return !inlineValue;
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            help = true;
            if (!noValue())
                return false;
        } else if (name == "--version") {
            version = true;
            if (!noValue())
                return false;
        } else if (name == "--check") {
            checkOnly = true;
            if (!noValue())
                return false;
        } else if (name == "--exit-with-parent") {
            exitWithParent = true;
            if (!noValue())
                return false;
        } else if (name == "--stuck-getnext") {
            stuckGetNext = true;
            if (!noValue())
                return false;
        } else if (name == "--listen") {
            if (!value(text))
                return false;
            // The last colon splits host from port, so "::1:16100" gives host "::1". A missing
            // host, a bad port above 65535, a comma, or a host failing plainWord is refused. Port
            // 0 is accepted.
            const auto colon = text.rfind(':');
            unsigned port = 0;
            if (colon == std::string::npos || colon == 0 || !parseNumber(text.substr(colon + 1), port) || port > 65535 || !plainWord(text.substr(0, colon), 255) || text.find(',') != std::string::npos) {
                *error = "--listen takes HOST:PORT, for example 127.0.0.1:16100";
                return false;
            }
            listenHost = text.substr(0, colon);
            listenPort = std::uint16_t(port);
        } else if (name == "--read-community" || name == "--write-community") {
            if (!value(text))
                return false;
            if (!plainWord(text, 64)) {
                *error = name + ": a community is 1 to 64 printable characters without blanks or quotes";
                return false;
            }
            (name == "--read-community" ? readCommunity : writeCommunity) = text;
        } else if (name == "--user") {
            if (!value(text))
                return false;
            SimUser user;
            if (!parseUser(text, user, error))
                return false;
            // User names must be unique across all --user options.
            for (const SimUser& other : users)
                if (other.name == user.name) {
                    *error = "--user " + user.name + " is given twice";
                    return false;
                }
            users.push_back(user);
        } else if (name == "--state-dir") {
            if (!value(stateDir))
                return false;
            if (stateDir.empty()) {
                *error = "--state-dir needs a folder";
                return false;
            }
        } else if (name == "--profile") {
            if (!value(profilePath))
                return false;
        } else if (name == "--fdb-entries") {
            if (!value(text))
                return false;
            // 1u << 24 is 16777216, the upper bound given in the message.
            if (!parseNumber(text, fdbEntries) || fdbEntries > (1u << 24)) {
                *error = "--fdb-entries takes a number from 0 to 16777216";
                return false;
            }
        } else if (name == "--lldp-remotes") {
            std::size_t remotes = 0;
            if (!value(text))
                return false;
            if (!parseNumber(text, remotes) || remotes > MaxLldpRemotes) {
                *error = "--lldp-remotes takes a number from 0 to " + std::to_string(MaxLldpRemotes);
                return false;
            }
            // Parsed as size_t and narrowed to int only after the MaxLldpRemotes check.
            lldpRemotes = int(remotes);
        } else if (name == "--vlans") {
            if (!value(text))
                return false;
            if (!parseNumber(text, staticVlans) || staticVlans > 4094) {
                *error = "--vlans takes a number from 0 to 4094";
                return false;
            }
        } else if (name == "--acl-rules") {
            if (!value(text))
                return false;
            std::size_t rules = 0;
            if (!parseNumber(text, rules) || rules > 65536) {
                *error = "--acl-rules takes a number from 0 to 65536";
                return false;
            }
            aclRules = rules;
        } else if (name == "--acl-masks") {
            if (!value(text))
                return false;
            std::size_t masks = 0;
            if (!parseNumber(text, masks) || masks > MaxAclMasks) {
                *error = "--acl-masks takes a number from 0 to " + std::to_string(MaxAclMasks);
                return false;
            }
            aclMasks = masks;
        } else if (name == "--igmp-groups") {
            if (!value(text))
                return false;
            std::size_t groups = 0;
            if (!parseNumber(text, groups) || groups > (1u << 24) - 1) {
                *error = "--igmp-groups takes a number from 0 to 16777215";
                return false;
            }
            igmpGroups = groups;
        } else if (name == "--delay-ms") {
            if (!value(text))
                return false;
            // The lower check matters only if delayMs is signed; parseNumber already accepts a
            // leading minus sign for signed types.
            if (!parseNumber(text, delayMs) || delayMs < 0 || delayMs > 600000) {
                *error = "--delay-ms takes a number of milliseconds from 0 to 600000";
                return false;
            }
        } else if (name == "--drop-rate") {
            if (!value(text))
                return false;
            char* end = nullptr;
            // strtod reads the number; the checks below refuse trailing text, NaN and infinity,
            // and anything outside 0 to 1. An empty text would leave end at its terminating NUL
            // and pass the trailing-text test, so emptiness is tested on its own.
            dropRate = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !std::isfinite(dropRate) || dropRate < 0.0 || dropRate > 1.0) {
                *error = "--drop-rate takes a fraction from 0 to 1, for example 0.25";
                return false;
            }
        } else if (name == "--stop-after") {
            if (!value(text))
                return false;
            std::uint64_t count = 0;
            if (!parseNumber(text, count)) {
                *error = "--stop-after takes a number of requests";
                return false;
            }
            stopAfter = count;
        } else if (name == "--seed") {
            if (!value(text))
                return false;
            if (!parseNumber(text, seed)) {
                *error = "--seed takes a number from 0 to 4294967295";
                return false;
            }
        } else if (name == "--fail-set") {
            if (!value(text))
                return false;
            // Without '=', the whole text is the OID and the status defaults to commitFailed. With
            // '=', the text after it must name a status. The OID is checked before the status, so
            // a bad OID is reported first.
            const auto eq = text.find('=');
            const auto object = MibOid::parse(text.substr(0, eq));
            const auto status = eq == std::string::npos ? std::optional(SnmpErrorStatus::CommitFailed)
                                                        : snmpErrorStatusFromText(text.substr(eq + 1));
            if (!object || object->empty()) {
                *error = "--fail-set takes OID[=STATUS], for example 1.3.6.1.2.1.1.5.0=commitFailed";
                return false;
            }
            if (!status) {
                *error = "--fail-set: unknown error status '" + text.substr(eq + 1)
                         + "' (an RFC 3416 name such as commitFailed, wrongValue, resourceUnavailable, or 1 to 18)";
                return false;
            }
            failingSets.push_back({*object, *status});
        } else if (name == "--log-sets") {
            if (!value(setLogPath))
                return false;
            if (setLogPath.empty()) {
                *error = "--log-sets needs a file";
                return false;
            }
        } else {
            *error = "unknown option '" + arguments[i] + "' (see --help)";
            return false;
        }
    }
    // Applies to the final values, whether given or left at their defaults, so setting only one
    // community to the other's value fails too.
    if (readCommunity == writeCommunity) {
        *error = "the read and write communities must differ";
        return false;
    }
    return true;
}

// Returned unchanged. The ranges and defaults it states match the checks in parse(), so changing
// either means updating the other.
std::string SimOptions::helpText()
{
    return R"(Usage: vrx-sim [OPTION]...
A simulated VRX-9000-S switch (18 ports): an SNMP agent speaking SNMPv1, v2c
and v3 that serves the objects of a device profile.

Agent:
  --listen HOST:PORT        UDP address to listen on (default 127.0.0.1:16100;
                            no root needed above port 1023; port 0 takes a
                            free port, shown in the "listening on" line)
  --read-community NAME     community for reads (default tandem)
  --write-community NAME    community for reads and writes (default harbour)
  --user NAME               an SNMPv3 user without authentication (noAuthNoPriv)
  --user NAME:AUTH:AUTHPASS
                            a user with authentication (authNoPriv);
                            AUTH is MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512
  --user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS
                            a user with authentication and privacy (authPriv);
                            PRIV is DES or AES. Passwords have 8 or more
                            characters and no ':'. Repeat --user for more users;
                            every user may read and write at its own level.
  --state-dir DIR           folder for the agent's persistent state (engine ID,
                            boot count); default: a temporary folder removed at
                            exit. A vrx-sim.conf placed there is read as extra
                            Net-SNMP agent directives. No system snmpd.conf or
                            MIB files are read.
  No host access control: TCP wrappers (/etc/hosts.allow, /etc/hosts.deny)
  are not consulted; every peer that reaches the address may ask.

Device:
  --profile FILE            device profile to serve (default: profiles/
                            vrx-9000-s.profile beside the program)
  --fdb-entries N           learned entries in the 802.1Q forwarding table
                            (dot1qTpFdbTable), 0 to 16777216 (default 8)
  --lldp-remotes N          LLDP neighbours the switch has learned (lldpRemTable
                            and their link aggregation), spread over the linked
                            ports, 0 to 100000 (default 4)
  --vlans N                 configured static VLANs (dot1qVlanStaticTable), the
                            profile's among them, up to 4094; the added ones
                            are active, named VLAN<id>, every port a tagged
                            member (default 0: the profile's VLANs alone)
  --acl-rules N             exactly N IP rules in the ACL, 0 to 65536, with
                            the IP masks they need (profiles filled in turn
                            to the profile's acl-rules-per-profile limit)
  --acl-masks N             exactly N IP masks in the ACL (profile IDs 1 to N),
                            0 to 512, every one active with its defaults; made
                            before --acl-rules adds the masks its rules need
  --igmp-groups N           learned groups in the IGMP snooping group table
                            instead of the usual few, 0 to 16777215
  --check                   load the profile, report what it holds and exit

Faults, for reliability tests:
  --delay-ms N              answer each request N milliseconds late
  --drop-rate P             drop this fraction (0 to 1) of the requests, as
                            lost datagrams
  --stop-after N            answer the first N requests, then none (every
                            message counts, SNMPv3 discovery included)
  --stuck-getnext           answer a get-next with the OID it asked for, as an
                            agent that does not advance
  --seed N                  seed of the drop decisions (default 1)
  --fail-set OID[=STATUS]   a set that names this object instance, or any
                            instance below this OID, fails with STATUS and
                            changes nothing; STATUS is an error status name
                            of RFC 3416 (commitFailed, the default, genErr,
                            wrongValue, inconsistentValue, resourceUnavailable,
                            noCreation, notWritable, ...) or its number.
                            Repeatable; the first matching one wins

Records:
  --log-sets FILE           write one line per SET request that passed the
                            access checks, in the order they arrive, to FILE
                            (emptied at start):
                              TIME REQUEST-ID [OID TYPE VALUE]...
                            TIME in UTC (2026-12-14T01:02:03.456Z); TYPE
                            integer, gauge, counter, counter64, timeticks,
                            ipaddress, oid, string ("quoted" printable
                            text), hex (octets as upper-case hex digits),
                            null or tagN. Values of communities, passwords
                            and keys are written as ***

  --exit-with-parent        stop when the process that started vrx-sim ends,
                            so a test that dies leaves no agent behind

  -h, --help                show this help and exit
  --version                 show the version and exit

The agent stops cleanly on SIGTERM or SIGINT. Exit status: 0 after a clean
stop, 1 when the agent cannot start (address in use, state folder not
writable), 2 for a bad command line or device profile.
)";
}
