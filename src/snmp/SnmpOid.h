#pragma once
// An object identifier as a list of sub-identifiers (each 0 .. 2^32-1).
#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <vector>

class SnmpOid {
public:
    SnmpOid() = default;
    SnmpOid(std::initializer_list<std::uint32_t> ids) : m_ids(ids) {}
    explicit SnmpOid(std::vector<std::uint32_t> ids) : m_ids(std::move(ids)) {}

    // Dotted decimal, one leading dot allowed ("1.3.6.1" or ".1.3.6.1").
    // False, and out left empty, for any other text (empty parts, signs,
    // letters, a sub-identifier above 2^32-1, more than 128 parts).
    static bool parse(QStringView text, SnmpOid& out);
    // As parse; an empty OID when the text is not valid.
    static SnmpOid fromString(QStringView text);

    // Dotted decimal without a leading dot; "" for the empty OID.
    QString toString() const;

    const std::vector<std::uint32_t>& ids() const { return m_ids; }
    std::size_t size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.empty(); }
    std::uint32_t operator[](std::size_t i) const { return m_ids[i]; }
    void append(std::uint32_t id) { m_ids.push_back(id); }
    void append(const SnmpOid& tail) { m_ids.insert(m_ids.end(), tail.m_ids.begin(), tail.m_ids.end()); }
    // True when prefix is this OID or a leading part of it.
    bool startsWith(const SnmpOid& prefix) const;

    bool operator==(const SnmpOid&) const = default;
    // Lexicographic order of the sub-identifiers (the order of get-next).
    auto operator<=>(const SnmpOid&) const = default;

    // Longest OID an SNMP message may carry.
    static constexpr std::size_t MaxLength = 128;

private:
    std::vector<std::uint32_t> m_ids;
};
