#pragma once
// An owned octet buffer with its length. The library only creates it empty
// and destroys it; it is kept for code that hands raw octets around.
#include <QByteArray>

class NmBinaryString {
public:
    NmBinaryString() = default;

    qsizetype length() const { return m_data.size(); }
    const char* data() const { return m_data.constData(); }
    bool isEmpty() const { return m_data.isEmpty(); }

private:
    QByteArray m_data;
};
