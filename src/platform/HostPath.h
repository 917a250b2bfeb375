#pragma once
// The host writes Windows paths ("C:\Pyxant\Conf\MBF\", "errmsg\snmp.err").
// On other systems a backslash is taken as a folder separator when a file
// path is formed from them.
#include <QString>

namespace HostPath {
QString toLocal(const QString& hostPath);
}
