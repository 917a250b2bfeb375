// The request engine without an agent: references and computed values,
// conditions, index texts, value loading, the active flag and the errors
// raised before anything is sent.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "snmp/SnmpVarBind.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList enabledOptions(enabledPairs);

// Runs f and returns the helpContext of the NmException it throws, or 0 when nothing is thrown. A
// throw whose context is 0 therefore looks the same as no throw. Exceptions of any other type are
// not caught here and fail the test.
int raisedNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const NmException& e) {
        return e.helpContext();
    }
    return 0;
}

class RequestWithoutAgent : public ::testing::Test {
protected:
    // Resets the default device first, then builds a one-index table with six columns. The column
    // order fixes the $n references used below: $0 Index, $1 Count, $2 Name, $3 State, $4 Up and
    // $5 On, seeded with the texts set at the end.
    void SetUp() override
    {
        NmDefaultDevice::instance().reset();
        request.varList.setKind(NmSNMPVarList::Table);
        request.varList.setIndexCount(1);
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.1"), QStringLiteral("Index"), Integer, Index);
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.2"), QStringLiteral("Count"), Counter32, ReadWrite);
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.3"), QStringLiteral("Name"), DisplayString, ReadWrite);
        // State carries enabledOptions so that its stored name "disabled" can be turned back into
        // 2 by substitution, conditions and value loading.
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.4"), QStringLiteral("State"), Integer, ReadWrite,
                               &enabledOptions);
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.5"), QStringLiteral("Up"), TimeTicks, Readable);
        request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.9.1.6"), QStringLiteral("On"), Boolean, Readable);
        set(0, "7");
        set(1, "40");
        set(2, "port 1");
        set(3, "disabled");
        set(4, "0:00:01.50");
        set(5, "true");
    }
    // Values are held as text in each syntax's display form, for example "0:00:01.50" for
    // TimeTicks and "true" for Boolean.
    void set(int i, const char* value) { request.varList[i].value = QString::fromUtf8(value); }
    QString value(int i) const { return request.varList[i].value; }

    // The member is constructed before SetUp runs, so it is seeded from the default device as it
    // stood before SetUp's reset.
    NmSNMPRequest request;
};

TEST_F(RequestWithoutAgent, SeededFromTheDefaultDevice)
{
    // The singleton is changed before r is built, so the values r reads at construction can be
    // checked.
    NmDefaultDevice::instance().device.port = 1161;
    NmDefaultDevice::instance().timeout = 300;
    NmSNMPRequest r;
    EXPECT_EQ(r.device.port, 1161);
    EXPECT_EQ(r.timeout, 300);
    EXPECT_EQ(r.retries, 1);
    EXPECT_TRUE(r.active);
    EXPECT_FALSE(r.nextInstance);
    EXPECT_EQ(r.pendingReplyCount(), 0);
    EXPECT_EQ(r.errorCount(), 0u);
    // A later change to the singleton must not reach r. Only an explicit copyDefaultDevice picks
    // up the new port.
    NmDefaultDevice::instance().device.port = 161;
    EXPECT_EQ(r.device.port, 1161); // a copy, not a reference
    r.copyDefaultDevice();
    EXPECT_EQ(r.device.port, 161);
    // Restores the singleton so later tests in the same process start from the reset values.
    NmDefaultDevice::instance().reset();
}

struct SubstituteCase {
    const char* expression;
    bool quote;
    // When result is nullptr, the call must throw an NmException whose helpContext equals error.
    const char* result;  // nullptr: raises
    int error;
};

class Substitution : public RequestWithoutAgent, public ::testing::WithParamInterface<SubstituteCase> {};

TEST_P(Substitution, ReplacesReferences)
{
    const SubstituteCase& c = GetParam();
    const QString expression = QString::fromUtf8(c.expression);
    // Raising cases only compare the number. The expression is streamed so a failing row is
    // identifiable.
    if (!c.result) {
        EXPECT_EQ(raisedNumber([&] { request.substituteReferences(expression, QLatin1Char('$'), c.quote); }), c.error)
            << c.expression;
        return;
    }
    EXPECT_EQ(request.substituteReferences(expression, QLatin1Char('$'), c.quote), QString::fromUtf8(c.result));
}

// Worked cases: "$0*$1" becomes "7*40" from the seeded Index and Count. "$4" gives 150 because
// 0:00:01.50 is 150 hundredths. "$3" gives 2 through the option list. A lone "$" or "$b" stays as
// written. "$9" and "$10" name no column and throw -513. With quote true the Name text is wrapped
// in double quotes; unquoted, the same column throws -513.
INSTANTIATE_TEST_SUITE_P(
    Table, Substitution,
    ::testing::Values(SubstituteCase{"$1+1", false, "40+1", 0},
                      SubstituteCase{"$0*$1", false, "7*40", 0},
                      SubstituteCase{"$3", false, "2", 0},          // option name back to its value
                      SubstituteCase{"$4", false, "150", 0},        // ticks as a count
                      SubstituteCase{"$5", false, "1", 0},          // boolean
                      SubstituteCase{"$2=\"x\"", true, "\"port 1\"=\"x\"", 0},
                      SubstituteCase{"$2", false, nullptr, -513},  // a text cannot be computed
                      SubstituteCase{"$9", false, nullptr, -513},  // no such descriptor
                      SubstituteCase{"$", false, "$", 0},
                      SubstituteCase{"a$b", false, "a$b", 0},
                      SubstituteCase{"$10", false, nullptr, -513}),
    [](const ::testing::TestParamInfo<SubstituteCase>& info) { return std::to_string(info.index); });

// The inserted text "$1" is not expanded again, so the result is the quoted literal rather than
// 40.
TEST_F(RequestWithoutAgent, InsertedValuesAreNotScannedAgain)
{
    set(2, "$1");
    EXPECT_EQ(request.substituteReferences(QStringLiteral("$2"), QLatin1Char('$'), true), QStringLiteral("\"$1\""));
}

TEST_F(RequestWithoutAgent, NullValueInAnExpression)
{
    set(1, "(NULL)");
    // The text "(NULL)" counts as a null value, and using it in an expression throws -512 rather
    // than the -513 seen for non-numeric columns.
    EXPECT_EQ(raisedNumber([&] { request.substituteReferences(QStringLiteral("$1"), QLatin1Char('$'), false); }), -512);
}

TEST_F(RequestWithoutAgent, ComputedValuesFollowTheSyntax)
{
    // Count is 40, so (40+5)/2 = 22.5, which the Counter32 column stores as "22".
    request.varList[1].readExpression = QStringLiteral("($1+5)/2");
    request.computeValue(1, true);
    EXPECT_EQ(value(1), QStringLiteral("22")); // 22.5 truncated
    // Up is 150 ticks, doubled to 300, then written back in TimeTicks form as 0:00:03.00.
    request.varList[4].readExpression = QStringLiteral("$4*2");
    request.computeValue(4, true);
    EXPECT_EQ(value(4), QStringLiteral("0:00:03.00"));
    // Only a write expression is set, so computing with true leaves State unchanged. Passing false
    // uses the write expression: 3-2 = 1, which the option list names "enabled".
    request.varList[3].writeExpression = QStringLiteral("3-2");
    request.computeValue(3, true); // no read expression: unchanged
    EXPECT_EQ(value(3), QStringLiteral("disabled"));
    request.computeValue(3, false);
    EXPECT_EQ(value(3), QStringLiteral("enabled")); // the option list names the result
    // A Boolean column stores a result of 0 as "false".
    request.varList[5].readExpression = QStringLiteral("0");
    request.computeValue(5, true);
    EXPECT_EQ(value(5), QStringLiteral("false"));
    // A DisplayString column cannot take a computed value and throws -513.
    request.varList[2].readExpression = QStringLiteral("1");
    EXPECT_EQ(raisedNumber([&] { request.computeValue(2, true); }), -513);
    // The same result, 0-1, is stored as "-1" by the Counter32 column but makes the TimeTicks
    // column throw -513.
    request.varList[1].readExpression = QStringLiteral("0-1");
    request.computeValue(1, true);
    EXPECT_EQ(value(1), QStringLiteral("-1"));
    request.varList[4].readExpression = QStringLiteral("0-1");
    EXPECT_EQ(raisedNumber([&] { request.computeValue(4, true); }), -513);
}

struct ConditionCase {
    const char* condition;
    bool result;
};

class RowCondition : public RequestWithoutAgent, public ::testing::WithParamInterface<ConditionCase> {};

// Each condition is tried both through rowCondition with testRowCondition and directly with
// testCondition, and both must give the expected result.
TEST_P(RowCondition, TestsTheRow)
{
    request.rowCondition = QString::fromUtf8(GetParam().condition);
    EXPECT_EQ(request.testRowCondition(), GetParam().result) << GetParam().condition;
    EXPECT_EQ(request.testCondition(QString::fromUtf8(GetParam().condition)), GetParam().result);
}

// An empty or blank condition is true. "$3=2" holds because "disabled" maps to 2. "|" joins with
// or, "&" with and, "!" negates and "<>" tests inequality. The last case is false because Index is
// 7.
INSTANTIATE_TEST_SUITE_P(Table, RowCondition,
                         ::testing::Values(ConditionCase{"", true}, ConditionCase{"  ", true},
                                           ConditionCase{"$1>5", true}, ConditionCase{"$1>50", false},
                                           ConditionCase{"$3=2", true}, ConditionCase{"$2=\"port 1\"", true},
                                           ConditionCase{"$2=\"port 2\" | $5=1", true},
                                           ConditionCase{"!($5=1)", false}, ConditionCase{"($1=40)&($0<>7)", false}));

TEST_F(RequestWithoutAgent, BadConditionRaisesBadLogicOperand)
{
    // A bare reference is not a logical value, so testCondition throws with help context -1.
    EXPECT_EQ(raisedNumber([&] { request.testCondition(QStringLiteral("$1")); }), -1);
}

TEST_F(RequestWithoutAgent, DisplayStringIndexWithAndWithoutImplied)
{
    // A separate request with two index columns keeps the fixture's list out of the index tests.
    NmSNMPRequest r;
    r.varList.setKind(NmSNMPVarList::Table);
    r.varList.setIndexCount(2);
    r.varList.append(QStringLiteral("1.1"), QStringLiteral("Model"), Integer, Index);
    r.varList.append(QStringLiteral("1.2"), QStringLiteral("Name"), DisplayString, Index);
    r.varList[0].value = QStringLiteral("3");
    r.varList[1].value = QStringLiteral("ab");
    // Without the implied flag, a DisplayString index is length-prefixed: "ab" after the integer 3
    // becomes 3.2.97.98. With ImpliedIndex the length is dropped: 3.97.98.
    EXPECT_EQ(r.rowIndexText(), QStringLiteral("3.2.97.98"));
    r.varList[1].flags = ImpliedIndex;
    EXPECT_EQ(r.rowIndexText(), QStringLiteral("3.97.98"));
    // Implied counts only on the last index column.
    r.varList[0].flags = ImpliedIndex;
    r.varList[0].syntax = DisplayString;
    r.varList[0].value = QStringLiteral("x");
    // "x" is 120, and column 0 still gets its length 1 even though it is flagged implied.
    EXPECT_EQ(r.rowIndexText(), QStringLiteral("1.120.97.98"));
}

TEST_F(RequestWithoutAgent, IndexDecodingFillsTheColumnsAndNamesValues)
{
    NmSNMPRequest r;
    r.varList.setKind(NmSNMPVarList::Table);
    r.varList.setIndexCount(2);
    r.varList.append(QStringLiteral("1.1"), QStringLiteral("State"), Integer, Index, &enabledOptions);
    r.varList.append(QStringLiteral("1.2"), QStringLiteral("Name"), DisplayString, ImpliedIndex);
    // decodeIndexColumn consumes this column's part of the index text and returns what is left.
    // Here 2 is taken for State and stored by name as "disabled", leaving "97.98".
    const QString rest = r.decodeIndexColumn(0, QStringLiteral("2.97.98"));
    EXPECT_EQ(rest, QStringLiteral("97.98"));
    EXPECT_EQ(r.varList[0].value, QStringLiteral("disabled"));
    // The implied last column takes every remaining sub-identifier as a character and leaves an
    // empty rest.
    EXPECT_EQ(r.decodeIndexColumn(1, rest), QString());
    EXPECT_EQ(r.varList[1].value, QStringLiteral("ab"));
    // And back: the option name turns into its value.
    EXPECT_EQ(r.rowIndexText(), QStringLiteral("2.97.98"));
}

TEST_F(RequestWithoutAgent, LoadingValues)
{
    SnmpVarBind b;
    // The State text "disabled" is loaded into the var bind as Integer 2.
    request.loadRequestValue(3, b); // "disabled" through the option list
    EXPECT_EQ(b.syntax(), SnmpSyntax::Integer);
    EXPECT_EQ(b.integer(), 2);
    set(2, "(NULL)");
    request.loadRequestValue(2, b);
    EXPECT_EQ(b.syntax(), SnmpSyntax::Null);
    // An unrecognised syntax number, or text that does not parse for its syntax ("forty" for
    // Counter32), throws -511.
    request.varList[2].syntax = 80;
    set(2, "x");
    EXPECT_EQ(raisedNumber([&] { request.loadRequestValue(2, b); }), -511);
    set(1, "forty");
    EXPECT_EQ(raisedNumber([&] { request.loadRequestValue(1, b); }), -511);
}

TEST_F(RequestWithoutAgent, StoringValuesNamesThem)
{
    SnmpVarBind b;
    b.setInteger(1);
    // Integers found in the option list are stored by name. 9 is not in the list, so it is stored
    // as the number.
    request.storeReplyValue(3, b);
    EXPECT_EQ(value(3), QStringLiteral("enabled"));
    b.setInteger(9);
    request.storeReplyValue(3, b);
    EXPECT_EQ(value(3), QStringLiteral("9"));
}

// kind is the raw value handed to setKind. last is the previous OID received for the column, and
// received is the new one.
struct EndedCase {
    std::uint8_t kind;
    const char* last;
    const char* received;
    bool ended;
};

class ColumnEnded : public RequestWithoutAgent, public ::testing::WithParamInterface<EndedCase> {};

TEST_P(ColumnEnded, Decides)
{
    const EndedCase& c = GetParam();
    request.varList.setKind(c.kind);
    // Every case passes the same column OID as the first argument.
    EXPECT_EQ(request.columnEnded(QStringLiteral("1.3.6.1.2.1.2.2.1.1"), QString::fromLatin1(c.last),
                                  QString::fromLatin1(c.received)),
              c.ended)
        << c.received;
}

// For kind 3 the walk ends when the reply equals the column itself, fails to advance, goes back or
// leaves the column. ...1.10.1 is a different column even though its text starts like 1.1.
// Sub-identifiers compare as numbers, so ...1.10 follows ...1.9. Kind 2 ends on a reply outside
// the column, while kinds 0 and 1 give false.
INSTANTIATE_TEST_SUITE_P(
    Table, ColumnEnded,
    ::testing::Values(EndedCase{3, "", "1.3.6.1.2.1.2.2.1.1.1", false},
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.1", "1.3.6.1.2.1.2.2.1.1.2", false},
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.2", "1.3.6.1.2.1.2.2.1.1.2", true},   // did not advance
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.9", "1.3.6.1.2.1.2.2.1.1.2", true},   // went back
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.9", "1.3.6.1.2.1.2.2.1.1.10", false}, // 10 follows 9
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.2", "1.3.6.1.2.1.2.2.1.2.1", true},   // next column
                      EndedCase{3, "1.3.6.1.2.1.2.2.1.1.2", "1.3.6.1.2.1.2.2.1.10.1", true},  // not inside 1.1
                      EndedCase{3, "", "1.3.6.1.2.1.2.2.1.1", true},
                      EndedCase{2, "", "1.3.6.1.2.1.2.2.1.2.1", true},
                      EndedCase{0, "", "1.3.6.1.2.1.2.2.1.2.1", false},   // never for a scalar group
                      EndedCase{1, "x", "x", false}));

// With active false, each read and write entry returns false, clears ok and sends nothing. Nothing
// is counted as an error or left awaiting a reply.
TEST_F(RequestWithoutAgent, InactiveRequestSendsNothing)
{
    request.active = false;
    request.device.address = QStringLiteral("no.such.host.invalid"); // would raise -509 if a target were built
    bool ok = true;
    EXPECT_FALSE(request.read(ok, true));
    EXPECT_FALSE(ok);
    ok = true;
    request.readAsync(ok, nullptr, nullptr, true);
    EXPECT_FALSE(ok);
    NmSNMPError error;
    ok = true;
    EXPECT_FALSE(request.write(ok, error, false, QString()));
    EXPECT_FALSE(ok);
    ok = true;
    request.writeAsync(ok, nullptr, nullptr, false, QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.errorCount(), 0u);
    EXPECT_EQ(request.pendingReplyCount(), 0);
}

TEST_F(RequestWithoutAgent, ErrorsBeforeSending)
{
    std::vector<NmSNMPError> reports;
    // onError collects reported errors so the test can tell reported failures from thrown ones.
    request.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
    bool ok = true;

    // A bad list kind is reported, not raised.
    request.varList.setKind(7);
    EXPECT_FALSE(request.read(ok, true));
    EXPECT_FALSE(ok);
    ASSERT_EQ(reports.size(), 1u);
    // The report carries code -515 and this message. Its sequence starts at 1 and rises with each
    // report.
    EXPECT_EQ(reports[0].code, -515);
    EXPECT_EQ(reports[0].message, QStringLiteral("Bad item type of SNMP variable list!"));
    EXPECT_EQ(reports[0].sequence, 1u);
    // The asynchronous read reports the same failure, numbered 2.
    request.readAsync(ok, nullptr, nullptr, true);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].sequence, 2u);
    // ... but raised for a write.
    NmSNMPError error;
    EXPECT_EQ(raisedNumber([&] { request.write(ok, error, false, QString()); }), -515);

    // No get-next for a single value.
    request.varList.setKind(NmSNMPVarList::SingleInstance);
    // Passing false asks for get-next, which both SingleInstance and ScalarGroup lists refuse by
    // throwing -510.
    EXPECT_EQ(raisedNumber([&] { request.read(ok, false); }), -510);
    request.varList.setKind(NmSNMPVarList::ScalarGroup);
    EXPECT_EQ(raisedNumber([&] { request.read(ok, false); }), -510);

    request.varList.setKind(NmSNMPVarList::Table);
    // An address that cannot be parsed makes read and write throw -509. These are thrown, not
    // reported, so the report count stays at 2.
    request.device.address = QStringLiteral("300.1.1.1");
    EXPECT_EQ(raisedNumber([&] { request.read(ok, true); }), -509);
    EXPECT_EQ(raisedNumber([&] { request.write(ok, error, false, QString()); }), -509);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(RequestWithoutAgent, FailedWriteLeavesTheListAsItWas)
{
    // The list is copied before a write that carries a write expression and a value and then fails
    // on the address. Every column's flags and value must match the copy afterwards.
    const NmSNMPVarList before(request.varList);
    request.device.address = QStringLiteral("300.1.1.1");
    request.varList[1].writeExpression = QStringLiteral("$1*2");
    bool ok = true;
    NmSNMPError error;
    EXPECT_EQ(raisedNumber([&] { request.write(ok, error, false, QStringLiteral("1")); }), -509);
    for (int i = 0; i < request.varList.count(); ++i) {
        EXPECT_EQ(request.varList[i].flags, before[i].flags) << i;
        EXPECT_EQ(request.varList[i].value, before[i].value) << i;
    }
}

} // namespace
