#include "mgmtlib/NmSNMPSession.h"

#include "mgmtlib/NmDefaultDevice.h"

namespace {
bool started = false;
}

void NmSNMPSession::start(const QString& folder)
{
    Q_UNUSED(folder);
    NmDefaultDevice::instance().reset();
    started = true;
}

bool NmSNMPSession::isStarted()
{
    return started;
}
