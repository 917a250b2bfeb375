#pragma once
// A run-time descriptor: an owned copy of a descriptor record plus the
// variable's current value text and the instance OID last read or written.
#include <QString>
#include <cstdint>

class NmOptionList;
struct NmSNMPVarDescriptor;

class NmSNMPVarItem {
public:
    NmSNMPVarItem() = default;
    explicit NmSNMPVarItem(const NmSNMPVarDescriptor& record);

    QString oid;
    QString label;
    std::uint32_t syntax = 0;
    std::uint32_t flags = 0;
    const NmOptionList* options = nullptr; // shared with the static table
    // Empty when absent.
    QString readExpression;
    QString writeExpression;
    QString spare;

    // The value in the text form of the syntax, or one of the markers.
    QString value;
    // Column OID plus index of the instance last read, or computed for a write.
    QString instanceOid;

    bool has(std::uint32_t flag) const { return (flags & flag) != 0; }

    // The value markers: "(NULL)" no value, "(NOTDONE)" the column ended
    // during a walk. They are no value of any syntax, so no conversion,
    // filter or check applies to them.
    static QString nullMarker() { return QStringLiteral("(NULL)"); }
    static QString notDoneMarker() { return QStringLiteral("(NOTDONE)"); }
    static bool isMarker(QStringView text);
};
