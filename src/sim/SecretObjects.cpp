/*
 * Gathers the OIDs of objects whose values are secrets. It starts from a fixed list of SNMP
 * community and USM key-change columns, then adds each descriptor from the data and form table
 * directories that has an octet-type syntax and a label matching labelNamesSecret. The result is
 * sorted and holds no duplicates.
 */
#include "sim/SecretObjects.h"

#include "data/DataTableDirectory.h"
#include "data/FormTableDirectory.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// Syntaxes whose values are texts or octets: the ones a secret is sent in.
bool octetSyntax(std::uint32_t syntax)
{
    switch (syntax) {
    case NmSyntax::OctetString:
    case NmSyntax::DisplayString:
    case NmSyntax::Opaque:
        return true;
    default:
        return false;
    }
}

void addTable(const NmSNMPVarDescriptor* table, std::vector<OidVector>& out)
{
    if (!table)
        return;
    // A descriptor table ends at the first entry whose oid is null.
    for (const NmSNMPVarDescriptor* d = table; d->oid; ++d) {
        if (!octetSyntax(d->syntax) || !SecretObjects::labelNamesSecret(d->label))
            continue;
        // Labels whose OID fails to parse or parses empty are skipped, not reported.
        if (const auto oid = MibOid::parse(d->oid); oid && !oid->empty())
            out.push_back(*oid);
    }
}

} // namespace

bool SecretObjects::labelNamesSecret(const char* label)
{
    if (!label)
        return false;
    // A lowercase copy makes the match ignore case, so "SNMP Community" matches "community".
    std::string words;
    for (const char* c = label; *c; ++c)
        words += char(std::tolower(static_cast<unsigned char>(*c)));
    for (const char* word : {"password", "passwd", "passphrase", "community", "secret"})
        if (words.find(word) != std::string::npos)
            return true;
    // "key" as a word of its own ("Key", "RADIUS Key", "Key Change"), not
    // inside another word ("Monkey", "Keyword" are not secrets).
    for (std::size_t at = words.find("key"); at != std::string::npos; at = words.find("key", at + 1)) {
        // The at == 0 test comes first, so words[at - 1] is never read before the string starts;
        // in "monkey", at is 3 and 'n' precedes it, so it fails.
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(words[at - 1]));
        // at + 3 >= size means "key" ends the label: "radius key" has at 7 and size 10, so it
        // counts.
        const bool endsWord = at + 3 >= words.size() || !std::isalpha(static_cast<unsigned char>(words[at + 3]));
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

std::vector<OidVector> SecretObjects::all()
{
    // These standard SNMP objects are in every result, whatever the directories hold.
    std::vector<OidVector> out = {
        {1, 3, 6, 1, 6, 3, 18, 1, 1, 1, 2},      // snmpCommunityName
        {1, 3, 6, 1, 6, 3, 15, 1, 2, 2, 1, 6},   // usmUserAuthKeyChange
        {1, 3, 6, 1, 6, 3, 15, 1, 2, 2, 1, 7},   // usmUserOwnAuthKeyChange
        {1, 3, 6, 1, 6, 3, 15, 1, 2, 2, 1, 9},   // usmUserPrivKeyChange
        {1, 3, 6, 1, 6, 3, 15, 1, 2, 2, 1, 10},  // usmUserOwnPrivKeyChange
    };
    for (const DataTableInfo& info : DataTableDirectory::tables())
        addTable(info.table, out);
    for (const FormTableInfo& info : FormTableDirectory::tables())
        addTable(info.table, out);
    // Sorting first puts equal OIDs side by side, so unique can drop repeats that the fixed list
    // and the directories share.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
