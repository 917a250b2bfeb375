// Micro benchmarks of the data layer, in nanoseconds per operation:
// decoding one 10-column table row (index columns from the instance OID,
// value texts from the bindings, option-list names), the port-list
// conversions, and the expression evaluator.
#include "mgmtlib/NmExpression.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmPortList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "snmp/SnmpVarBind.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

// Names for the Status column's integers; the zero, null pair ends the list, as it ends every
// option list in these benches.
const NmOptionPair rowStatusPairs[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                       {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
const NmOptionList rowStatusOptions(rowStatusPairs);
// Names for the State column; the binding for it carries 2, so decoding looks up "disabled" in
// this list.
const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList enabledOptions(enabledPairs);

// A 10-column row: VLAN id and MAC address as the index, eight values.
const NmSNMPVarDescriptor rowTable[] = {
    {"1.3.6.1.4.1.32473.1.1.1", "VID", Gauge32, Index},
    {"1.3.6.1.4.1.32473.1.1.2", "MAC", MacAddress, Index},
    {"1.3.6.1.4.1.32473.1.1.3", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.4.1.32473.1.1.4", "Ports", PortList, ReadWrite},
    {"1.3.6.1.4.1.32473.1.1.5", "State", Integer, ReadWrite, &enabledOptions},
    {"1.3.6.1.4.1.32473.1.1.6", "Octets", Counter64, Readable},
    {"1.3.6.1.4.1.32473.1.1.7", "Up", TimeTicks, Readable},
    {"1.3.6.1.4.1.32473.1.1.8", "Address", IpAddress, ReadWrite},
    {"1.3.6.1.4.1.32473.1.1.9", "Key", OctetString, ReadWrite},
    {"1.3.6.1.4.1.32473.1.1.10", "Status", Integer, ReadWrite, &rowStatusOptions},
    {}};

// Replies for the eight value columns of one row, as a get-next would return them. Each instance
// OID is the column OID plus the row's index: VID 100, then the six MAC octets 0.1.2.171.205.239,
// which are 00:01:02:AB:CD:EF in hex.
std::vector<SnmpVarBind> rowBindings()
{
    const QString index = QStringLiteral(".100.0.1.2.171.205.239");
    std::vector<SnmpVarBind> b(8);
    // The value columns have sub-ids 3 to 10 because sub-ids 1 and 2 are the index columns;
    // binding i belongs to descriptor i + 2.
    for (int i = 0; i < 8; ++i)
        b[static_cast<std::size_t>(i)].oid = SnmpOid::fromString(QStringLiteral("1.3.6.1.4.1.32473.1.1.%1").arg(i + 3) + index);
    b[0].setOctets(SnmpSyntax::OctetString, "uplink port 17");
    b[1].setOctets(SnmpSyntax::OctetString, QByteArray("\xFF\xFF\xC0\x00\x00\x00\x00\x00", 8));
    b[2].setInteger(2);
    b[3].setCounter64(123456789012345ull);
    b[4].setUnsigned(SnmpSyntax::TimeTicks, 123456789);
    // IpAddress replies carry the raw four octets rather than dotted text, so decoding has to
    // format them.
    b[5].setOctets(SnmpSyntax::IpAddress, QByteArray("\xC0\xA8\x00\x01", 4));
    b[6].setOctets(SnmpSyntax::OctetString, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    b[7].setInteger(1);
    return b;
}

// Times one row's decode: the two index columns are taken from the instance text, then each
// binding is stored into its column. Reading the last column keeps the work from being optimised
// away.
void BM_DecodeTenColumnRow(benchmark::State& state)
{
    NmSNMPRequest request;
    // The 2 matches the two Index entries at the head of rowTable.
    request.varList = NmSNMPVarList(rowTable, NmSNMPVarList::Table, 2);
    const std::vector<SnmpVarBind> bindings = rowBindings();
    const QString index = QStringLiteral("100.0.1.2.171.205.239");
    for (auto _ : state) {
        // Each call consumes its column's part of the index text and returns the rest. The VID
        // takes "100" and leaves the MAC's six components for the second call.
        QString rest = request.decodeIndexColumn(0, index);
        rest = request.decodeIndexColumn(1, rest);
        for (int i = 0; i < 8; ++i) {
            request.storeReplyValue(i + 2, bindings[static_cast<std::size_t>(i)]);
            request.varList[i + 2].instanceOid = bindings[static_cast<std::size_t>(i)].oid.toString();
        }
        benchmark::DoNotOptimize(request.varList[9].value);
    }
    // One row per iteration, so the report also gives rows per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeTenColumnRow);

// The reverse of the index decode: the same VID and MAC, given as the texts a user would type,
// turned back into index text.
void BM_EncodeRowIndex(benchmark::State& state)
{
    NmSNMPRequest request;
    request.varList = NmSNMPVarList(rowTable, NmSNMPVarList::Table, 2);
    request.varList[0].value = QStringLiteral("100");
    request.varList[1].value = QStringLiteral("000102ABCDEF");
    for (auto _ : state)
        benchmark::DoNotOptimize(request.rowIndexText());
}
BENCHMARK(BM_EncodeRowIndex);

void BM_PortListFromBitMap(benchmark::State& state)
{
    const QString hex = QStringLiteral("E8F0C00000000001"); // 64 ports
    for (auto _ : state)
        benchmark::DoNotOptimize(NmPortList::fromBitMap(hex, true));
}
BENCHMARK(BM_PortListFromBitMap);

void BM_PortListToBitMap(benchmark::State& state)
{
    // Ranges and single ports mixed. The current bitmap has 64 ports, and out is reused across
    // iterations, so its allocation is not counted each time.
    const QString list = QStringLiteral("1-3,5,9-12,17,18,64");
    const QString current = QStringLiteral("0000000000000000");
    QString out;
    for (auto _ : state) {
        NmPortList::toBitMap(list, current, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PortListToBitMap);

void BM_ArithmeticExpression(benchmark::State& state)
{
    // Covers parentheses, all four operators and a division that does not come out even.
    const QString text = QStringLiteral("(40+5)*2-(7/2)+100");
    for (auto _ : state)
        benchmark::DoNotOptimize(NmExpression::evaluateArithmetic(text));
}
BENCHMARK(BM_ArithmeticExpression);

void BM_ConditionExpression(benchmark::State& state)
{
    // Covers or, and, negation, a quoted string comparison and a boolean literal.
    const QString text = QStringLiteral("(1=2|\"abc\"=\"abc\")&40>=12&!false");
    for (auto _ : state)
        benchmark::DoNotOptimize(NmExpression::evaluateCondition(text));
}
BENCHMARK(BM_ConditionExpression);

void BM_RowConditionWithReferences(benchmark::State& state)
{
    NmSNMPRequest request;
    request.varList = NmSNMPVarList(rowTable, NmSNMPVarList::Table, 2);
    const std::vector<SnmpVarBind> bindings = rowBindings();
    // The values are stored once, before the loop, so only parsing the condition and resolving its
    // $ references is timed.
    for (int i = 0; i < 8; ++i)
        request.storeReplyValue(i + 2, bindings[static_cast<std::size_t>(i)]);
    request.rowCondition = QStringLiteral("$4=1 | ($9=1 & $2<>\"\")");
    for (auto _ : state)
        benchmark::DoNotOptimize(request.testRowCondition());
}
BENCHMARK(BM_RowConditionWithReferences);

} // namespace

// Provides main, which parses Google Benchmark's command-line flags and runs every registered
// benchmark.
BENCHMARK_MAIN();
