/*
 * Table-driven tests of the two NmExpression evaluators. evaluateArithmetic reads numbers, the
 * word now, unary minus, + - * / with precedence and parentheses; it raises help context -513 for
 * bad syntax, division by zero, results that are not finite, and nesting too deep.
 * evaluateCondition joins comparisons and true/false with | & ! and parentheses. It compares two
 * numbers as numbers and anything else as texts, ordinally, after trimming and stripping quotes.
 * It skips the right side once the left decides, and raises help context -1 for a bad operand.
 */
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmExpression.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row: the text and its expected value. EXPECT_DOUBLE_EQ allows a few ULPs, so a product like
// 1e-5*100000 still counts as 1.
struct ArithmeticCase {
    const char* text;
    double value;
};

class Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(Arithmetic, Evaluates)
{
    EXPECT_DOUBLE_EQ(NmExpression::evaluateArithmetic(QString::fromLatin1(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// An empty text evaluates to 0. "2--3" shows a unary minus right after a binary one: 2 - (-3) = 5.
INSTANTIATE_TEST_SUITE_P(
    Table, Arithmetic,
    ::testing::Values(ArithmeticCase{"", 0}, ArithmeticCase{"42", 42}, ArithmeticCase{" 2.5 ", 2.5},
                      ArithmeticCase{"1+2", 3}, ArithmeticCase{"10-4", 6},
                      ArithmeticCase{"5-3-1", 1},       // left-associative
                      ArithmeticCase{"8/2/2", 2}, ArithmeticCase{"2*3+4", 10}, ArithmeticCase{"2+3*4", 14},
                      ArithmeticCase{"(2+3)*4", 20}, ArithmeticCase{"2*(1-3)", -4}, ArithmeticCase{"-3*3", -9},
                      ArithmeticCase{"2--3", 5}, ArithmeticCase{"((1+1)*(2+2))/4", 2},
                      ArithmeticCase{"1e-5*100000", 1}, ArithmeticCase{"100/8", 12.5}));

class BadArithmetic : public ::testing::TestWithParam<const char*> {};

TEST_P(BadArithmetic, RaisesBadExpressionSyntax)
{
    try {
        NmExpression::evaluateArithmetic(QString::fromLatin1(GetParam()));
        ADD_FAILURE() << GetParam();
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), -513) << GetParam();
        EXPECT_EQ(e.message(), QStringLiteral("Bad SNMP syntax in the expression!"));
    }
}

// "1/0" and "1e308*10", whose result overflows to infinity, raise the same error as syntax faults,
// and so do the literals nan and inf.
INSTANTIATE_TEST_SUITE_P(Table, BadArithmetic,
                         ::testing::Values("abc", "1/0", "(1+2", "1+2)", "\"x\"+1", "1e308*10", "nan", "inf", "-"));

// now is NmDayCount::now(), a count of days. Five seconds of slack is therefore 5/86400 of a day
// above before + 1.
TEST(Arithmetic, NowIsTheCurrentDayCount)
{
    const double before = NmDayCount::now();
    const double v = NmExpression::evaluateArithmetic(QStringLiteral("now+1"));
    EXPECT_GE(v, before + 1);
    EXPECT_LT(v, before + 1 + 1.0 / 86400 * 5);
}

// 5000 nested parentheses must raise an NmException, while 50 must still evaluate to 1, so the
// depth limit lies between the two.
TEST(Arithmetic, DeepNestingIsRefusedNotCrashed)
{
    const QString deep = QString(5000, QLatin1Char('(')) + QStringLiteral("1") + QString(5000, QLatin1Char(')'));
    EXPECT_THROW(NmExpression::evaluateArithmetic(deep), NmException);
    const QString shallow = QString(50, QLatin1Char('(')) + QStringLiteral("1") + QString(50, QLatin1Char(')'));
    EXPECT_EQ(NmExpression::evaluateArithmetic(shallow), 1.0);
}

struct ConditionCase {
    const char* text;
    bool value;
};

class Condition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(Condition, Evaluates)
{
    EXPECT_EQ(NmExpression::evaluateCondition(QString::fromLatin1(GetParam().text)), GetParam().value)
        << GetParam().text;
}

// "10>5" is true only because both sides are numbers; as texts, "10" sorts before "5". "B">"a" is
// false because 'B' (66) comes before 'a' (97) in ordinal order.
INSTANTIATE_TEST_SUITE_P(
    Table, Condition,
    ::testing::Values(ConditionCase{"true", true}, ConditionCase{" FALSE ", false},
                      ConditionCase{"1=1", true}, ConditionCase{"1<>1", false}, ConditionCase{"2>=2", true},
                      ConditionCase{"2<=1", false}, ConditionCase{"10>5", true},  // numbers compare as numbers
                      ConditionCase{"10<5", false}, ConditionCase{"1.0=1", true},
                      ConditionCase{"\"abc\"=\"abc\"", true}, ConditionCase{"\"abc\"<\"abd\"", true},
                      ConditionCase{"\"B\">\"a\"", false},  // texts compare ordinally
                      ConditionCase{" \"x\" = x ", true},   // trimmed, quotes stripped
                      ConditionCase{"1=2|2=2", true}, ConditionCase{"1=1&2=3", false},
                      ConditionCase{"!1=2", true}, ConditionCase{"1=1 & !false", true},
                      ConditionCase{"(1=2|2=2)&3=3", true}, ConditionCase{"!(1=1)", false},
                      ConditionCase{"((true))", true},
                      ConditionCase{"\"a|b\"=\"a|b\"", true},      // "|" inside the quotes is no operator
                      ConditionCase{"\"(x\"=\"(x\"", true},        // nor is "("
                      ConditionCase{"\"a=b\"<>\"c\"", true},       // first "=" is quoted, "<>" is used
                      ConditionCase{"now>1", true}, ConditionCase{"NOW<\"2\"", false}));

TEST(Condition, RightSideIsOnlyEvaluatedWhenNeeded)
{
    // The right side is no valid operand, but is never looked at.
    EXPECT_TRUE(NmExpression::evaluateCondition(QStringLiteral("true|nonsense")));
    // & likewise stops at a false left side and never reads "nonsense".
    EXPECT_FALSE(NmExpression::evaluateCondition(QStringLiteral("false&nonsense")));
}

class BadCondition : public ::testing::TestWithParam<const char*> {};

TEST_P(BadCondition, RaisesBadLogicOperand)
{
    try {
        NmExpression::evaluateCondition(QString::fromLatin1(GetParam()));
        ADD_FAILURE() << GetParam();
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), -1) << GetParam();
        EXPECT_EQ(e.message(), QStringLiteral(" Bad logic operand!"));
    }
}

// "1" and "yes" are neither a truth value nor a comparison. In "\"a=b\"" the = is inside quotes,
// so there is no comparison at all.
INSTANTIATE_TEST_SUITE_P(Table, BadCondition, ::testing::Values("", "yes", "1", "false|maybe", "\"a=b\""));

} // namespace
