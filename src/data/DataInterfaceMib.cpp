#include "data/DataInterfaceMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataInterfaceMib {

// "IF-MIB" > "IfX Table", under 1.3.6.1.2.1
const NmSNMPVarDescriptor ifxTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.6", "Octets Received", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up Down Trap State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {},
};

} // namespace DataInterfaceMib
