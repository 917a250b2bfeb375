/*
 * The static local in instance is built on the first call and shared process-wide.
 */
#include "mgmtlib/NmDefaultDevice.h"

NmDefaultDevice& NmDefaultDevice::instance()
{
    static NmDefaultDevice device;
    return device;
}
