#pragma once
// How a menu view becomes a request, for every program that opens the
// window of a menu command (the module's generated windows and vrxctl):
// the variable list (descriptor table, list kind, index count, flag
// override), the view's time-out, the SNMP version a command needs and the
// edit constraint and format of each field. Widget-free, so that the module and
// vrxctl can never disagree about a window.
#include <QString>
#include <cstdint>

class NmSNMPRequest;
class NmSNMPVarList;
struct MenuCommand;
struct MenuConstraint;
struct MenuView;

class MenuViewRequest {
public:
    // The view's descriptor table as a variable list of the view's kind and
    // index count, with the flag override applied. Raises NmException,
    // naming the command, when the table is empty or a descriptor position
    // the view names lies outside it.
    static NmSNMPVarList variableList(const MenuCommand& command, const MenuView& view);

    // A view with a time-out of its own gives it to the request.
    static void applyTimeout(NmSNMPRequest& request, const MenuView& view);

    // Windows that read 64-bit counters need SNMPv2c: the version such a
    // command's requests use instead of SNMPv1; any other is kept.
    static std::uint8_t version(const MenuCommand& command, std::uint8_t version);

    // The constraint the view puts on a descriptor's field (the last one
    // that names it), or null.
    static const MenuConstraint* constraint(const MenuView& view, int descriptor);
    // The format of a field's edit when the view sets none: any text, and
    // a dotted IPv4 address for the IP address syntax.
    static QString defaultFormat(std::uint32_t syntax);
};
