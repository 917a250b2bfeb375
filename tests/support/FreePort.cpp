#include "support/FreePort.h"

#include <QUdpSocket>
#include <stdexcept>

std::uint16_t freeLoopbackUdpPort()
{
    // Bind to port 0 and let the system choose; the socket closes at return.
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free UDP port on 127.0.0.1");
    return socket.localPort();
}
