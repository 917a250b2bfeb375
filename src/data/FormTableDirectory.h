#pragma once
// Every descriptor table of the dedicated windows, with the window class that
// reads it and how its variable list is built, for code that goes through all
// of them (the simulated switch, consistency checks, listings). The windows
// themselves name their tables directly.
#include <cstdint>
#include <span>

struct NmSNMPVarDescriptor;

struct FormTableInfo {
    const char* formClass = nullptr;              // e.g. "TVlanStaticForm"
    const char* name = nullptr;                   // e.g. "dot1qVlanStaticTable"
    const NmSNMPVarDescriptor* table = nullptr;
    std::uint8_t listKind = 0;                    // NmSNMPVarList::Kind
    int indexCount = 0;
};

class FormTableDirectory {
public:
    // In the order the windows are listed, each window's tables in the order
    // it declares them. A table that two windows share is listed once per window.
    static std::span<const FormTableInfo> tables();
    // The tables of one window class, in its own order; empty when it has none.
    static std::span<const FormTableInfo> tablesOf(const char* formClass);
};
