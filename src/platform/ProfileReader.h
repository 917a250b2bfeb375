#pragma once
// Reads one value of a Windows profile (INI) file by the rules of the
// platform's profile function: section and key names compared without
// regard to case, the first match wins, names and values trimmed of blanks,
// one pair of enclosing quotes removed, the value cut to the buffer size
// less one. Missing file, section or key gives the default.
#include <QString>

namespace ProfileReader {
constexpr int BufferSize = 4096;

QString read(const QString& path, const QString& section, const QString& key, const QString& defaultValue,
             int bufferSize = BufferSize);
}
