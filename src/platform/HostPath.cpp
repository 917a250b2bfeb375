/*
 * Converts host paths for local use; off Windows, backslashes become slashes.
 */
#include "platform/HostPath.h"

QString HostPath::toLocal(const QString& hostPath)
{
#ifdef Q_OS_WIN
    return hostPath;
#else
    QString local = hostPath;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
#endif
}
