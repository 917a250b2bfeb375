/*
 * Evaluates the arithmetic and condition expressions by recursive descent over the text itself.
 * Both evaluators first replace a parenthesised part by its value, as numberText or as
 * "true"/"false", and evaluate the rewritten text again; then they split at an operator and
 * recurse on each side with depth plus one. Arithmetic errors raise the library error
 * BadExpression, condition errors the common catalogue entry 1. The depth is passed down every
 * recursion and checked against MaxDepth on entry.
 */
#include "mgmtlib/NmExpression.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPStatus.h"

#include <cmath>

namespace {


[[noreturn]] void badLogicOperand()
{
    // The error number is -1, the negated entry.
    throw NmException(NmMessageCatalogue::entry(NmCatalogue::Common, 1), -1);
}

// Position of the ")" that closes the "(" at open, or -1.
qsizetype matchingParenthesis(QStringView text, qsizetype open)
{
    // Counts nesting from open, which must index a "(", so inner pairs are skipped; -1 when the
    // depth never returns to zero.
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('('))
            ++depth;
        else if (text[i] == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

double finite(double v)
{
    // Keeps infinities and NaN out of every result, e.g. 1e308*10 raises instead of giving an
    // infinity.
    if (!std::isfinite(v))
        NmException::raiseLibrary(NmSNMPStatus::BadExpression);
    return v;
}

// ---- arithmetic ----

double arithmetic(QStringView text, int depth);

double leaf(QStringView text)
{
    text = text.trimmed();
    // An empty side counts as 0, so "3+" is 3 and "*2" is 0.
    if (text.isEmpty())
        return 0.0;
    if (text.compare(QLatin1StringView("NOW"), Qt::CaseInsensitive) == 0)
        return NmDayCount::now();
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        NmException::raiseLibrary(NmSNMPStatus::BadExpression);
    return finite(v);
}

// A "+" or "-" at i is a sign, not an operator, when what stands before it
// is an operator or the exponent mark of a number ("1e-5").
bool isSign(QStringView text, qsizetype i)
{
    // Spaces between an operator and the sign are skipped; a "+" or "-" at the very start is a
    // sign.
    qsizetype j = i - 1;
    while (j >= 0 && text[j].isSpace())
        --j;
    if (j < 0)
        return true;
    const QChar c = text[j];
    if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/'))
        return true;
    // The e must touch the sign and follow a digit or point, so "1e-5" stays one leaf.
    if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && j == i - 1 && j > 0
        && (text[j - 1].isDigit() || text[j - 1] == QLatin1Char('.')))
        return true;
    return false;
}

double arithmetic(QStringView text, int depth)
{
    if (depth > NmExpression::MaxDepth)
        NmException::raiseLibrary(NmSNMPStatus::BadExpression);

    // Holds the rewritten text, because text is a view and needs storage that outlives each
    // rewrite.
    QString replaced;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (open < 0)
            break;
        const qsizetype close = matchingParenthesis(text, open);
        if (close < 0)
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        // Example: "1-(0-3)" becomes "1--3"; the second "-" follows an operator and is a sign, so
        // the split is 1 minus -3, which gives 4.
        const double inner = arithmetic(text.mid(open + 1, close - open - 1), depth + 1);
        replaced = text.left(open).toString() + NmExpression::numberText(inner) + text.mid(close + 1).toString();
        text = replaced;
    }
    // A ")" left after every pair was replaced has no "(".
    if (text.contains(QLatin1Char(')')))
        NmException::raiseLibrary(NmSNMPStatus::BadExpression);

    // The last binary "+"/"-" splits first, so a-b-c is (a-b)-c.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && !isSign(text, i)) {
            const double left = arithmetic(text.left(i), depth + 1);
            const double right = arithmetic(text.mid(i + 1), depth + 1);
            return finite(c == QLatin1Char('+') ? left + right : left - right);
        }
    }
    // Multiplication binds tighter because it is split only when no binary "+" or "-" is left; the
    // last "*" or "/" splits first, so 8/2*2 is 8.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == QLatin1Char('*') || c == QLatin1Char('/')) {
            const double left = arithmetic(text.left(i), depth + 1);
            const double right = arithmetic(text.mid(i + 1), depth + 1);
            // The zero test comes before dividing, so x/0 raises rather than giving an infinity.
            if (c == QLatin1Char('/') && right == 0.0)
                NmException::raiseLibrary(NmSNMPStatus::BadExpression);
            return finite(c == QLatin1Char('*') ? left * right : left / right);
        }
    }
    // With no operator left, the text is a single leaf.
    return leaf(text);
}

// ---- conditions ----

class QuoteSpan {
public:
    // Only the first two double quotes are found; covers is true strictly between them, and false
    // everywhere when fewer than two exist.
    explicit QuoteSpan(QStringView text)
    {
        m_first = text.indexOf(QLatin1Char('"'));
        m_second = m_first >= 0 ? text.indexOf(QLatin1Char('"'), m_first + 1) : -1;
    }
    bool covers(qsizetype pos) const { return m_second > m_first && m_first >= 0 && pos > m_first && pos < m_second; }

private:
    qsizetype m_first = -1;
    qsizetype m_second = -1;
};

QStringView unquoted(QStringView side)
{
    side = side.trimmed();
    // Only a pair enclosing the whole trimmed side is stripped.
    if (side.size() >= 2 && side.front() == QLatin1Char('"') && side.back() == QLatin1Char('"'))
        side = side.mid(1, side.size() - 2);
    return side;
}

QString operand(QStringView side)
{
    const QStringView v = unquoted(side);
    // NOW becomes the numberText of the day count, so it compares as a number.
    if (v.compare(QLatin1StringView("NOW"), Qt::CaseInsensitive) == 0)
        return NmExpression::numberText(NmDayCount::now());
    return v.toString();
}

bool compare(QStringView left, QStringView right, QLatin1StringView op)
{
    const QString a = operand(left);
    const QString b = operand(right);
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    int order = 0;
    bool unordered = false;
    // Sides compare numerically only when both parse: "10" > "9" is true, while "10a" against "9"
    // compares as text and is smaller.
    if (okA && okB) {
        // A NaN operand makes every operator false except "<>", which is true.
        unordered = std::isnan(x) || std::isnan(y);
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else {
        const int c = QString::compare(a, b, Qt::CaseSensitive);
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (op == QLatin1StringView("<>"))
        return unordered || order != 0;
    if (unordered)
        return false;
    if (op == QLatin1StringView(">="))
        return order >= 0;
    if (op == QLatin1StringView("<="))
        return order <= 0;
    if (op == QLatin1StringView(">"))
        return order > 0;
    if (op == QLatin1StringView("<"))
        return order < 0;
    // Any other op is "=".
    return order == 0;
}

bool condition(QStringView text, int depth)
{
    if (depth > NmExpression::MaxDepth)
        badLogicOperand();

    QString replaced;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (open < 0)
            break;
        const qsizetype close = matchingParenthesis(text, open);
        const QuoteSpan quotes(text);
        // An unmatched or quoted parenthesis stops the replacement instead of raising; the text is
        // then evaluated as it stands.
        if (close < 0 || quotes.covers(open) || quotes.covers(close))
            break;
        const bool inner = condition(text.mid(open + 1, close - open - 1), depth + 1);
        replaced = text.left(open).toString() + (inner ? QLatin1StringView("true") : QLatin1StringView("false"))
                   + text.mid(close + 1).toString();
        text = replaced;
    }

    const QuoteSpan quotes(text);
    const qsizetype orAt = text.indexOf(QLatin1Char('|'));
    // Splitting at "|" before "&" makes "&" bind tighter: "a|b&c" is a or (b and c). The right
    // side is evaluated only when the left does not decide.
    if (orAt >= 0 && !quotes.covers(orAt))
        return condition(text.left(orAt), depth + 1) || condition(text.mid(orAt + 1), depth + 1);
    const qsizetype andAt = text.indexOf(QLatin1Char('&'));
    if (andAt >= 0 && !quotes.covers(andAt))
        return condition(text.left(andAt), depth + 1) && condition(text.mid(andAt + 1), depth + 1);

    const QStringView trimmed = text.trimmed();
    // Checked after "|" and "&", so "!a&b" is (not a) and b, but before comparisons, so "!x=1"
    // negates the comparison.
    if (trimmed.startsWith(QLatin1Char('!')))
        return !condition(trimmed.mid(1), depth + 1);

    // Two-character operators are tried first, so "<>" and ">=" are not split at "<" or ">".
    static const QLatin1StringView operators[] = {
        QLatin1StringView("<>"), QLatin1StringView(">="), QLatin1StringView("<="),
        QLatin1StringView(">"), QLatin1StringView("<"), QLatin1StringView("="),
    };
    for (const QLatin1StringView op : operators) {
        const qsizetype at = text.indexOf(op);
        if (at >= 0 && !quotes.covers(at))
            return compare(text.left(at), text.mid(at + op.size()), op);
    }

    if (trimmed.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return false;
    // badLogicOperand never returns, so no value is needed after it.
    badLogicOperand();
}

} // namespace

double NmExpression::evaluateArithmetic(const QString& text)
{
    return arithmetic(text, 0);
}

bool NmExpression::evaluateCondition(const QString& text)
{
    return condition(text, 0);
}

QString NmExpression::numberText(double value)
{
    // The shortest form that reads back as the same double, so a value substituted into a text
    // loses nothing when parsed again.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
