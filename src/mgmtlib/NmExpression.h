#pragma once
// The small expression language of computed values and row conditions,
// evaluated on texts whose "$n" references were already replaced by values.
//
// Arithmetic: parentheses first, then "+" and "-", then "*" and "/", each
// left-associative as usual; a sign directly after an operator belongs to
// the number ("2*-3"). Leaves are decimal numbers (an empty leaf is 0) or
// "NOW" (any case), the current local date-time as a day count. Any other
// leaf, an unmatched parenthesis, a division by zero or a result that is no
// finite number raises the library error -513.
//
// Conditions: the first "(" and its matching ")" are evaluated and replaced
// by "true" or "false" and the whole text evaluated again; else the text is
// split at the first "|" (or, right side only when the left is false), else
// at the first "&" (and), else a leading "!" negates the rest; else it is a
// comparison at the first operator found in the order "<>", ">=", "<=", ">",
// "<", "=": both sides trimmed, stripped of enclosing double quotes, "NOW"
// replaced by the current day count, compared as numbers when both are
// numbers and as texts (ordinal) otherwise. An operator whose first
// occurrence lies between the first two double quotes of the text is not
// used at that level. A text without operator must be "true" or "false" (any
// case), else the common catalogue's "Bad logic operand" (-1) is raised.
#include <QString>

class NmExpression {
public:
    static double evaluateArithmetic(const QString& text);
    static bool evaluateCondition(const QString& text);

    // A number as expression texts carry it: shortest exact decimal form.
    static QString numberText(double value);

    // Deeper nesting (parentheses and chained operators) is refused with the
    // error of the expression kind, so no input can exhaust the stack.
    static constexpr int MaxDepth = 1000;
};
