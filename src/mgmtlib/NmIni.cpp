/*
 * Reads single values from one INI file through the platform profile reader, giving the default
 * for an empty result and otherwise stripping codes 0 to 32 from both ends.
 */
#include "mgmtlib/NmIni.h"

#include "platform/ProfileReader.h"

namespace {

QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

NmIni::NmIni(QString path) : m_path(std::move(path)) {}

QString NmIni::read(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString value = ProfileReader::read(m_path, section, key, defaultValue);
    // Any empty read, found or not, gives the default as passed, untrimmed.
    if (value.isEmpty())
        return defaultValue;
    return trimControls(value);
}
