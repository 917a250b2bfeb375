/*
 * Extends the table binding so chosen BITS columns travel as names. On each received row,
 * RowReceived stores the raw hexadecimal under a key of column plus the row's index values, then
 * replaces it with names before the base class handles the row. For a write, PrepareSet keeps the
 * edited columns out of the base collection, restores their flags afterwards, and fills them from
 * the edit's names merged with the stored value.
 */
#include "windows/LldpBitNameRequest2Edits.h"

#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"

#include <QLineEdit>

void LldpBitNameRequest2Edits::ShowBitNames(int column, LldpBitNames::Kind kind, bool edited)
{
    // Columns are kept in order of registration; RowReceived and PrepareSet walk them all.
    m_named.push_back({column, kind, edited});
}

QString LldpBitNameRequest2Edits::RowKey(int column) const
{
    // Example: column 3 in a row whose index value is 1 gives "3/1"; every index item adds "/" and
    // its value, in list order.
    QString key = QString::number(column);
    const NmSNMPVarList& list = Request.varList;
    for (int i = 0; i < list.count(); ++i)
        if (list.at(i).has(NmVarFlag::Index))
            key += QLatin1Char('/') + list.at(i).value;
    return key;
}

QString LldpBitNameRequest2Edits::ReportedValue(int column) const
{
    return m_reported.value(RowKey(column));
}

void LldpBitNameRequest2Edits::BeforeGet()
{
    // Cleared at each new read, so values from an earlier walk cannot be merged into a later
    // write.
    m_reported.clear();
    NmSNMPRequest2Edits::BeforeGet();
}

void LldpBitNameRequest2Edits::RowReceived()
{
    NmSNMPVarList& list = Request.varList;
    for (const NamedColumn& named : m_named) {
        if (named.column >= list.count())
            continue;
        QString& value = list.at(named.column).value;
        // Markers pass through unchanged and are not remembered.
        if (NmSNMPVarItem::isMarker(value))
            continue;
        // Remembered before the value is replaced, because after this line the list holds only
        // names.
        m_reported.insert(RowKey(named.column), value);
        value = LldpBitNames::textOfValue(named.kind, value);
    }
    NmSNMPRequest2Edits::RowReceived();
}

QString LldpBitNameRequest2Edits::NamesOf(int column) const
{
    // The edit holds names; the inherited collection read it as octets.
    for (const auto& binding : Bindings)
        if (binding->Index == column)
            for (const QPointer<QWidget>& control : binding->Controls)
                if (auto* edit = qobject_cast<QLineEdit*>(control.data()))
                    return edit->text();
    // Without a bound line edit, the column's current value in the list is used.
    return Request.varList.at(column).value;
}

void LldpBitNameRequest2Edits::PrepareSet()
{
    // The inherited collection would read the names as octets and refuse
    // them: the edited columns are left out of it and filled here.
    NmSNMPVarList& list = Request.varList;
    std::vector<int> leftOut;
    for (const NamedColumn& named : m_named)
        if (named.edited && named.column < list.count() && !list.at(named.column).has(NmVarFlag::Excluded)) {
            list.at(named.column).flags |= NmVarFlag::Excluded;
            leftOut.push_back(named.column);
        }
    const auto takeBackIn = [&] {
        for (const int column : leftOut)
            list.at(column).flags &= ~std::uint32_t(NmVarFlag::Excluded);
    };
    // If the base collection throws, the flags are restored first so the binding is not left with
    // columns excluded.
    try {
        NmSNMPRequest2Edits::PrepareSet();
    } catch (...) {
        takeBackIn();
        throw;
    }
    takeBackIn();
    for (const NamedColumn& named : m_named) {
        if (!named.edited || named.column >= list.count())
            continue;
        const QString names = NamesOf(named.column);
        if (NmSNMPVarItem::isMarker(names))
            continue;
        // The names are merged with the value the row arrived with, so bits without a name survive
        // the write.
        list.at(named.column).value = LldpBitNames::valueOfText(named.kind, names, ReportedValue(named.column));
    }
}
