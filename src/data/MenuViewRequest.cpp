/*
 * Builds the variable list of a menu view and answers what a window asks of its view: the
 * time-out, the SNMP version, the constraint on a field and the default edit format. variableList
 * constructs the list, refuses an empty table, then checks every descriptor position the view
 * names against the list's count before it applies the flag override, so the override always
 * indexes a real descriptor. Every failure goes through refuse, which raises NmException with the
 * command's path in front of the reason.
 */
#include "data/MenuViewRequest.h"

#include "data/MenuCatalogue.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"

namespace {

[[noreturn]] void refuse(const MenuCommand& command, const QString& reason)
{
    // The message reads as the command's path text, ": ", then the reason; the function never
    // returns normally.
    throw NmException(MenuCatalogue::pathText(command) + QStringLiteral(": ") + reason);
}

// Every descriptor position the view names lies inside its table.
void checkPositions(const MenuCommand& command, const MenuView& view, int count)
{
    const auto require = [&](int position, const char* what) {
        // -1 means absent and passes, as does 0 to count-1; with count 5, the values -1 to 4 pass
        // and 5 or -2 are refused.
        if (position < -1 || position >= count)
            refuse(command, QStringLiteral("the %1 names descriptor %2, but the table has %3 descriptors.")
                                .arg(QLatin1String(what))
                                .arg(position)
                                .arg(count));
    };
    const auto requireRange = [&](int first, int last, const char* what) {
        require(first, what);
        require(last, what);
        // Both ends must be absent, or both present and in order: 2 to -1 is refused, 3 to 3 is a
        // valid one-descriptor range.
        if ((first < 0) != (last < 0) || first > last)
            refuse(command, QStringLiteral("the %1 is not a range of descriptors (%2 to %3).")
                                .arg(QLatin1String(what))
                                .arg(first)
                                .arg(last));
    };
    for (const MenuConstraint& constraint : view.constraintList()) {
        // require lets -1 through as absent, but a set constraint must name a real field, so -1 is
        // refused here first.
        if (constraint.descriptor < 0)
            refuse(command, QStringLiteral("an edit constraint names no descriptor."));
        require(constraint.descriptor, "edit constraint");
    }
    require(view.rowStatusDescriptor, "row status");
    // A row-status descriptor without addRows is accepted (a list with Delete only); the reverse
    // is not.
    if (view.addRows && view.rowStatusDescriptor < 0)
        refuse(command, QStringLiteral("rows are added without a row-status descriptor."));
    require(view.tag99Descriptor, "tagged control");
    require(view.bitMapDescriptor, "bit map");
    require(view.flagOverrideDescriptor, "flag override");
    requireRange(view.addUncheckFirst, view.addUncheckLast, "fields unchecked while adding");
    requireRange(view.addHiddenFirst, view.addHiddenLast, "fields hidden while adding");
    if (view.zeroWidthTailColumns < 0)
        refuse(command, QStringLiteral("a negative number of zero-width columns."));
}

} // namespace

NmSNMPVarList MenuViewRequest::variableList(const MenuCommand& command, const MenuView& view)
{
    NmSNMPVarList list(view.table, view.listKind, view.indexCount);
    if (list.count() == 0)
        refuse(command, QStringLiteral("its descriptor table is empty."));
    // Positions are checked against the count of the list actually built, not against
    // view.descriptorCount.
    checkPositions(command, view, list.count());
    // This runs only after checkPositions, so the index given to at() lies inside the list.
    if (view.flagOverrideDescriptor >= 0)
        list.at(view.flagOverrideDescriptor).flags = view.flagOverride;
    return list;
}

void MenuViewRequest::applyTimeout(NmSNMPRequest& request, const MenuView& view)
{
    // A zero or negative time-out leaves the request's own value unchanged.
    if (view.timeout > 0)
        request.timeout = view.timeout;
}

std::uint8_t MenuViewRequest::version(const MenuCommand& command, std::uint8_t version)
{
    // Only SNMPv1 is raised, to V2c, and only when the command has v2cRule; every other version
    // passes through unchanged.
    return command.v2cRule && version == NmSNMPSecurity::V1 ? std::uint8_t(NmSNMPSecurity::V2c) : version;
}

const MenuConstraint* MenuViewRequest::constraint(const MenuView& view, int descriptor)
{
    const MenuConstraint* found = nullptr;
    // The loop does not stop at the first match, so the last constraint that names the descriptor
    // wins; with two constraints on descriptor 3, the second is returned.
    for (const MenuConstraint& c : view.constraintList()) {
        if (c.descriptor == descriptor)
            found = &c;
    }
    return found;
}

QString MenuViewRequest::defaultFormat(std::uint32_t syntax)
{
    return syntax == NmSyntax::IpAddress ? QStringLiteral("%s{I}") : QStringLiteral("%s");
}
