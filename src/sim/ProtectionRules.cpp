#include "sim/ProtectionRules.h"

#include "sim/MibStore.h"
#include "sim/MibTable.h"

#include <string>

namespace {

constexpr std::int32_t Start = 2;
constexpr std::int32_t None = 1;

// The names of the static VLANs (dot1qVlanStaticName).
const OidVector StaticVlanEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
constexpr std::uint32_t StaticVlanNameColumn = 1;

bool staticVlanNamed(const MibStore& store, const std::string& name)
{
    const MibTable* table = store.table(StaticVlanEntry);
    if (!table)
        return false;
    for (const OidVector& row : store.rowInstances(*table))
        if (const MibObject* cell = store.find(table->cellOid(StaticVlanNameColumn, row)))
            if (cell->value.bytes() == name)
                return true;
    return false;
}

std::string proposedText(const DeviceRules::ProposedValues& values, const OidVector& oid)
{
    const auto value = values.value(oid);
    return value ? value->bytes() : std::string();
}

// SSL certificate file: "start" (3) loads the certificate named by the
// file settings, so the show status reads "rsa" (2); "delete" (4) removes
// it ("none", 1). The action reads "other" (1) again.
const OidVector CertificateControl = {1, 3, 6, 1, 4, 1, 32473, 12, 7, 2, 4, 0};
const OidVector CertificateShowStatus = {1, 3, 6, 1, 4, 1, 32473, 12, 7, 2, 5, 0};
constexpr std::int32_t CertificateStart = 3;
constexpr std::int32_t CertificateDelete = 4;
constexpr std::int32_t CertificateOther = 1;
constexpr std::int32_t ShowNone = 1;
constexpr std::int32_t ShowRsa = 2;

void runCertificateAction(MibStore& store, const OidVector&, const MibValue& written)
{
    MibObject* status = store.find(CertificateShowStatus);
    if (!status)
        return;
    if (written.asInteger() == CertificateStart)
        status->value = MibValue::integer(ShowRsa);
    else if (written.asInteger() == CertificateDelete)
        status->value = MibValue::integer(ShowNone);
}

// 802.1X guest VLAN: its name is empty (none) or that of a static VLAN.
const OidVector GuestVlanGroup = {1, 3, 6, 1, 4, 1, 32473, 12, 30, 1};
const OidVector GuestVlanName = {1, 3, 6, 1, 4, 1, 32473, 12, 30, 1, 1, 0};

// MBA guest VLAN: the same, and a name once held stays until the delete
// state's "start" removes it (clearing name and member ports); "start" on
// the clear-all action clears the learned MAC addresses. Both read "none" /
// "other" (1) again.
const OidVector MbaGroup = {1, 3, 6, 1, 4, 1, 32473, 12, 35, 1};
const OidVector MbaVlanName = {1, 3, 6, 1, 4, 1, 32473, 12, 35, 1, 4, 0};
const OidVector MbaMemberPorts = {1, 3, 6, 1, 4, 1, 32473, 12, 35, 1, 5, 0};
const OidVector MbaVlanDelete = {1, 3, 6, 1, 4, 1, 32473, 12, 35, 1, 7, 0};
const OidVector MbaClearAll = {1, 3, 6, 1, 4, 1, 32473, 12, 35, 1, 8, 0};

void deleteMbaVlan(MibStore& store, const OidVector&, const MibValue& written)
{
    if (written.asInteger() != Start)
        return;
    if (MibObject* name = store.find(MbaVlanName))
        name->value = MibValue::octets({});
    if (MibObject* ports = store.find(MbaMemberPorts))
        ports->value = MibValue::octets(std::string(ports->value.bytes().size(), '\0'));
}

} // namespace

void ProtectionRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    const MibStore* device = &store;
    rules.addAction({CertificateControl, MibValue::integer(CertificateOther), runCertificateAction});

    rules.addConsistencyCheck(GuestVlanGroup, [device](const DeviceRules::ProposedValues& values, const OidVector&) {
        const std::string name = proposedText(values, GuestVlanName);
        return name.empty() || staticVlanNamed(*device, name) ? SnmpErrorStatus::NoError
                                                              : SnmpErrorStatus::InconsistentValue;
    });

    rules.addConsistencyCheck(MbaGroup, [device](const DeviceRules::ProposedValues& values, const OidVector&) {
        const std::string name = proposedText(values, MbaVlanName);
        const MibObject* held = device->find(MbaVlanName);
        const std::string heldName = held ? held->value.bytes() : std::string();
        if (!heldName.empty() && name != heldName)
            return SnmpErrorStatus::InconsistentValue;
        return name.empty() || staticVlanNamed(*device, name) ? SnmpErrorStatus::NoError
                                                              : SnmpErrorStatus::InconsistentValue;
    });
    rules.addAction({MbaVlanDelete, MibValue::integer(None), deleteMbaVlan});
    rules.addAction({MbaClearAll, MibValue::integer(1), {}});
}
