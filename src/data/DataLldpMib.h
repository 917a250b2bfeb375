#pragma once
// Descriptor tables of the generated windows. LLDP with its 802.1 and 802.3 extensions.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataLldpMib {

// "LLDP" > "Configuration" > "Address Configuration"
extern const NmSNMPVarDescriptor configurationAddressConfiguration[];
// "LLDP" > "LLDP Statistics" > "Statistics Information"
extern const NmSNMPVarDescriptor lldpStatisticsStatisticsInformation[];
// "LLDP" > "LLDP Statistics" > "TX Port Table"
extern const NmSNMPVarDescriptor lldpStatisticsTxPortTable[];
// "LLDP" > "LLDP Statistics" > "RX Port Table"
extern const NmSNMPVarDescriptor lldpStatisticsRxPortTable[];
// "LLDP" > "LLDP System Data" > "Port Table"
extern const NmSNMPVarDescriptor lldpSystemDataPortTable[];
// "LLDP" > "LLDP System Data" > "Management Address Table"
extern const NmSNMPVarDescriptor lldpSystemDataManagementAddressTable[];
// "LLDP" > "Remote System Data" > "Management Address Table"
extern const NmSNMPVarDescriptor remoteSystemDataManagementAddressTable[];
// "LLDP" > "Remote System Data" > "Unknown TLV Table"
extern const NmSNMPVarDescriptor remoteSystemDataUnknownTlvTable[];
// "LLDP" > "LLDP-Dot1" > "Configuration" > "Port VLAN Table"
extern const NmSNMPVarDescriptor dot1ConfigurationPortVlanTable[];
// "LLDP" > "LLDP-Dot1" > "Local Data" > "Local Data Table"
extern const NmSNMPVarDescriptor dot1LocalDataLocalDataTable[];
// "LLDP" > "LLDP-Dot1" > "Local Data" > "VLAN Name Table"
extern const NmSNMPVarDescriptor dot1LocalDataVlanNameTable[];
// "LLDP" > "LLDP-Dot1" > "Local Data" > "Protocol VLAN Table"
extern const NmSNMPVarDescriptor dot1LocalDataProtocolVlanTable[];
// "LLDP" > "LLDP-Dot1" > "Local Data" > "Protocol Table"
extern const NmSNMPVarDescriptor dot1LocalDataProtocolTable[];
// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Remote Data Table"
extern const NmSNMPVarDescriptor dot1RemoteDataRemoteDataTable[];
// "LLDP" > "LLDP-Dot1" > "Remote Data" > "VLAN Name Table"
extern const NmSNMPVarDescriptor dot1RemoteDataVlanNameTable[];
// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Protocol VLAN Table"
extern const NmSNMPVarDescriptor dot1RemoteDataProtocolVlanTable[];
// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Protocol Table"
extern const NmSNMPVarDescriptor dot1RemoteDataProtocolTable[];
// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Port Table"
extern const NmSNMPVarDescriptor dot3LocalDataTablePortTable[];
// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Power Table"
extern const NmSNMPVarDescriptor dot3LocalDataTablePowerTable[];
// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Max Frame Size Table"
extern const NmSNMPVarDescriptor dot3LocalDataTableMaxFrameSizeTable[];
// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Port Table"
extern const NmSNMPVarDescriptor dot3RemoteTablePortTable[];
// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Power Table"
extern const NmSNMPVarDescriptor dot3RemoteTablePowerTable[];
// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Max Frame Size Table"
extern const NmSNMPVarDescriptor dot3RemoteTableMaxFrameSizeTable[];

} // namespace DataLldpMib
