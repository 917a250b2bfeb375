// Fuzzes the decoding of table indexes from instance OIDs: a list of index
// columns of syntaxes chosen by the input (the last one possibly IMPLIED)
// decodes an index text that is either arbitrary characters or dotted
// sub-identifiers built from the input; the decoded row is then encoded
// again. Failures must be the library's exceptions (-514, -511).
#include "FuzzDriver.h"

#include "mgmtlib/NmException.h"
#include "mgmtlib/NmIndexCodec.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <cstdint>

namespace {

const std::uint32_t syntaxes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
                                  74, 75, 76, 77, 78, 81, 0, 194};
const NmOptionPair statePairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList stateOptions(statePairs);

} // namespace

std::vector<std::string> vrxFuzzDictionary()
{
    return {"1.", "255.", "4294967295.", "4294967296", "0.", "16.", "11.", "..", ".", "6.0.1.2.3.4.5"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int columns = 1 + data[0] % 4;
    const bool implied = data[0] & 0x80;
    const bool structured = data[0] & 0x40;
    if (size < static_cast<std::size_t>(1 + columns))
        return 0;

    NmSNMPRequest r;
    r.varList.setKind(NmSNMPVarList::Table);
    r.varList.setIndexCount(columns);
    for (int i = 0; i < columns; ++i) {
        const std::uint8_t b = data[1 + i];
        std::uint32_t flags = NmVarFlag::Index;
        if (implied && i == columns - 1)
            flags |= NmVarFlag::Implied;
        r.varList.append(QStringLiteral("1.3.6.1.4.1.32473.%1").arg(i), QStringLiteral("i%1").arg(i),
                         syntaxes[b % std::size(syntaxes)], flags, (b & 0x80) ? &stateOptions : nullptr);
    }
    const std::uint8_t* rest = data + 1 + columns;
    const std::size_t restSize = size - 1 - static_cast<std::size_t>(columns);

    QString index;
    if (structured) {
        // Dotted sub-identifiers: one byte each, or four for a large one.
        for (std::size_t p = 0; p < restSize;) {
            std::uint32_t v = rest[p++];
            if (v == 0xFF && p + 4 <= restSize) {
                v = static_cast<std::uint32_t>(rest[p]) << 24 | static_cast<std::uint32_t>(rest[p + 1]) << 16
                    | static_cast<std::uint32_t>(rest[p + 2]) << 8 | rest[p + 3];
                p += 4;
            }
            if (!index.isEmpty())
                index += QLatin1Char('.');
            index += QString::number(v);
        }
    } else {
        index = QString::fromUtf8(reinterpret_cast<const char*>(rest), static_cast<qsizetype>(restSize));
    }

    try {
        QString remaining = index;
        for (int i = 0; i < columns && !remaining.isEmpty(); ++i)
            remaining = r.decodeIndexColumn(i, remaining);
        r.rowIndexText();
    } catch (const NmException&) {
    }
    return 0;
}
