#pragma once
// Every descriptor table of the generated windows with the group it belongs
// to and its name in that group, for code that goes through all of them
// (the simulated switch, consistency checks, listings).
#include <span>

struct NmSNMPVarDescriptor;

struct DataTableInfo {
    const char* group = nullptr;                 // e.g. "DataAgentMib"
    const char* name = nullptr;                  // e.g. "agentBasicInformation"
    const NmSNMPVarDescriptor* table = nullptr;
};

class DataTableDirectory {
public:
    // In group order, each group's tables in menu order.
    static std::span<const DataTableInfo> tables();
    // The entry of a table; null for a table that is not listed.
    static const DataTableInfo* find(const NmSNMPVarDescriptor* table);
    // Number of records before the one whose OID is null.
    static int descriptorCount(const NmSNMPVarDescriptor* table);
};
