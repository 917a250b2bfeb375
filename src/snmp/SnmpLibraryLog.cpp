/*
 * Turns off the protocol library's logging by registering a no-output handler.
 */
#include "snmp/SnmpLibraryLog.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

void SnmpLibraryLog::silence()
{
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG);
}
