#pragma once
// The management library's INI reader: one file, read one value at a time,
// the result trimmed of characters with codes 0 to 32. Never writes, never fails.
#include <QString>

class NmIni {
public:
    explicit NmIni(QString path);
    const QString& path() const { return m_path; }
    QString read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;

private:
    QString m_path;
};
