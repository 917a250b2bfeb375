// Fuzzes the expression language: arithmetic and conditions as texts, and
// both through a request's reference substitution ("$n") over a small
// variable list. Failures must be the library's exceptions, nothing else.
#include "FuzzDriver.h"

#include "mgmtlib/NmException.h"
#include "mgmtlib/NmExpression.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <cstdint>

namespace {

// The {0, nullptr} pair ends the list; it is attached only to variable 3, whose starting text
// "disabled" is one of its names.
const NmOptionPair statePairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList stateOptions(statePairs);

} // namespace

std::vector<std::string> vrxFuzzDictionary()
{
    return {"$0", "$1", "$2", "$3", "$4", "$5", "$6", "NOW", "now", "\"", "(", ")", "<>", ">=", "<=", "|", "&", "!",
            "true", "false", "1e-5", "-", "+", "*", "/", "0.5", "99999999999999999999"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Built once, on the first call, and shared by every later input; it is never freed, and the
    // default case below puts variable 1's value back after each use.
    static NmSNMPRequest* r = [] {
        auto* req = new NmSNMPRequest;
        using namespace NmSyntax;
        // Syntaxes and value texts pair up by index, so both arrays and the loop bound of 8 must
        // stay the same length.
        const std::uint32_t s[] = {Integer, Counter32, DisplayString, Integer, TimeTicks, Boolean, DayCount, Real};
        const char* v[] = {"7", "40", "port \"1\"", "disabled", "1 day 0:00:00.05", "true", "2010/01/01 18:00:00",
                           "-2.5e3"};
        for (int i = 0; i < 8; ++i) {
            req->varList.append(QStringLiteral("1.3.6.1.4.1.32473.%1").arg(i), QStringLiteral("v%1").arg(i), s[i],
                                NmVarFlag::ReadWrite, i == 3 ? &stateOptions : nullptr);
            req->varList[i].value = QString::fromUtf8(v[i]);
        }
        return req;
    }();

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        // The first byte picks the mode; for example 6 % 4 = 2 tests a condition over the
        // request's variables.
        switch (data[0] % 4) {
        case 0:
            NmExpression::evaluateArithmetic(text);
            break;
        case 1:
            NmExpression::evaluateCondition(text);
            break;
        case 2:
            r->testCondition(text);
            break;
        default:
            // Variable 1 is the Counter32 whose value starts as "40"; its value is restored after
            // computing so the shared request gives the next input the same start.
            r->varList[1].readExpression = text;
            r->computeValue(1, true);
            r->varList[1].value = QStringLiteral("40");
            break;
        }
    } catch (const NmException&) {
    }
    return 0;
}
