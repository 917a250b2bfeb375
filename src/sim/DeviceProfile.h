#pragma once
// Reads a device profile, the text file that fills the store. One
// declaration per line; '#' starts a comment outside quotes:
//
//   OID TYPE ACCESS VALUE [CONSTRAINT...]        an object (scalar or table cell)
//   table ENTRY-OID INDEX [rowstatus=COLUMN]     a table and the form of its index
//   column ENTRY-OID.N TYPE ACCESS DEFAULT [CONSTRAINT...]
//                                                a column whose DEFAULT ('-' for
//                                                none) fills rows created by sets
//   action OID TYPE RESTING-VALUE                an object that goes back to rest
//   limit NAME NUMBER                            a capacity of the device
//                                                (DeviceRules::limit), one of
//                                                the names the loader is given
//
// TYPE: integer, gauge, counter, counter64, timeticks, ipaddress, oid, string
// (text, may be quoted) or hex (octets as hex digits, ':' allowed between).
// ACCESS: ro, rw or rc (read-create). VALUE '@name' takes the value from a
// dynamic source of the device (read-only objects only). CONSTRAINT:
// range=LO..HI, size=LO..HI, enum=A,B,C, portlist=N (a port list of N
// octets: shorter values are stored zero-padded to N, longer ones refused).
// INDEX: see MibTable::parseIndexSpec.
// One '{A..B}' in the OID repeats the line for A to B; '{}' in later fields
// becomes the number, '{x}' its two hexadecimal digits.
#include <cstddef>
#include <set>
#include <string>

class MibStore;

class DeviceProfile {
public:
    // A profile is a text of a few hundred kilobytes at most; anything
    // longer is not one (and /dev/zero never ends).
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr std::size_t MaxLineBytes = 64 * 1024;

    // dynamicSources: the names '@name' may take; limitNames: those of
    // "limit" lines. Throws ProfileError naming the file and line of the
    // first fault.
    static void load(const std::string& path, MibStore& store, const std::set<std::string>& dynamicSources,
                     const std::set<std::string>& limitNames);
    static void loadText(const std::string& text, const std::string& name, MibStore& store,
                         const std::set<std::string>& dynamicSources, const std::set<std::string>& limitNames);
};
