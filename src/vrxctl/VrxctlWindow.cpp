/*
 * Drives one generated window without a screen. The constructor builds the request's variable list
 * and a Field record for each variable, and every later call works on that shared list. Reads go
 * through runRead, which walks a table or reads once, keeps the first agent error and raises it as
 * a VrxctlFailure; read and readRows shape what it delivers into captions and row texts. set, add
 * and remove match FIELD=VALUE and --row texts to fields, check each value with VrxctlFieldInput,
 * then call write, which excludes every unnamed position, sends the request and restores the
 * flags.
 */
#include "vrxctl/VrxctlWindow.h"

#include "data/MenuCommand.h"
#include "data/MenuView.h"
#include "data/MenuViewRequest.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmPortList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlOptions.h"
#include "vrxctl/VrxctlRequest.h"

#include <QHash>

#include <algorithm>

namespace {

// The status names the list window's Add and Delete write.
const QString AddStatusName = QStringLiteral("createAndGo");
const QString DeleteStatusName = QStringLiteral("destroy");
// The agent's noAccess, as the request engine numbers it (-100 - status 6).
constexpr int NoAccessError = -106;
// Set Checked's warning when a checked field is empty.
const QString SomeItemsEmpty = QStringLiteral("Some items are empty.");

[[noreturn]] void usageError(const QString& message)
{
    throw VrxctlFailure(VrxctlFailure::Usage, QStringLiteral("vrxctl: ") + message);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// Each Field follows from its variable: writable comes from the list, a combo box is a writable
// item with options, and editable means writable and not an index. A view constraint replaces the
// syntax's default format and adds an exit check, but never for a combo box. Only the view's tag99
// position may stay empty on a write.
VrxctlWindow::VrxctlWindow(const MenuCommand& command, const MenuView& view, const VrxctlOptions& options)
    : m_command(command), m_view(view), m_request(std::make_unique<VrxctlRequest>())
{
    VrxctlRequest& r = *m_request;
    r.varList = MenuViewRequest::variableList(command, view);
    r.retries = options.retries;
    if (!options.timeoutGiven)
        MenuViewRequest::applyTimeout(r, view);
    // The window raises the version for itself only.
    r.security.version = MenuViewRequest::version(command, r.security.version);

    const NmSNMPVarList& list = r.varList;
    for (int i = 0; i < list.count(); ++i) {
        const NmSNMPVarItem& item = list.at(i);
        Field f;
        f.writable = list.isWritable(i);
        f.comboBox = f.writable && item.options != nullptr;
        f.editable = f.writable && !isIndex(i);
        f.format = MenuViewRequest::defaultFormat(item.syntax);
        // Combo boxes take no format: their choices are the option names.
        const MenuConstraint* c = MenuViewRequest::constraint(view, i);
        if (c && !f.comboBox) {
            f.format = QString::fromUtf8(c->format);
            f.exitCheck = c->exitCheck;
        }
        f.emptyAllowed = i == view.tag99Descriptor;
        m_fields.append(f);
    }
}

VrxctlWindow::~VrxctlWindow() = default;

bool VrxctlWindow::isList() const
{
    return m_view.style == MenuViewStyle::List;
}

// Index positions are the first indexCount() variables, and only when the list is a table; a
// scalar window has none.
bool VrxctlWindow::isIndex(int position) const
{
    return m_request->varList.isTable() && position < m_request->varList.indexCount();
}

// False when no field is editable. Also false for a list window whose Edit button is hidden and
// whose double clicks are ignored, since both ways to the dialog are then closed.
bool VrxctlWindow::canSet() const
{
    const bool anyEditable = std::any_of(m_fields.begin(), m_fields.end(), [](const Field& f) { return f.editable; });
    if (!anyEditable)
        return false;
    // A list window edits a row in its Edit dialog, reached by the Edit
    // button or by a double click on the row.
    return !isList() || !(m_view.hideEditButton && m_view.ignoreDoubleClick);
}

// Add needs a row status descriptor and the view's addRows; Delete needs only the descriptor.
bool VrxctlWindow::canAdd() const
{
    return isList() && m_view.rowStatusDescriptor >= 0 && m_view.addRows;
}

bool VrxctlWindow::canDelete() const
{
    return isList() && m_view.rowStatusDescriptor >= 0;
}

// Text that parses as a base-10 integer without a sign is a position and must be in range: "3" in
// a five-field window gives 3, "7" gives -1. "+1", "-1" and any other text are matched as a label,
// trimmed and without regard to case. A second matching label ends the search with Ambiguous.
int VrxctlWindow::fieldPosition(const QString& field) const
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return -1;
    bool number = false;
    const int position = text.toInt(&number, 10);
    if (number && !text.startsWith(QLatin1Char('+')) && !text.startsWith(QLatin1Char('-')))
        return position >= 0 && position < m_fields.size() ? position : -1;
    int found = -1;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_request->varList.at(i).label.trimmed().compare(text, Qt::CaseInsensitive) != 0)
            continue;
        if (found >= 0)
            return Ambiguous;
        found = i;
    }
    return found;
}

// Lists every field as its position and quoted label, e.g. 0 "Name", 1 "Port", for the usage
// errors that ask the user to give a position.
QString VrxctlWindow::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_fields.size(); ++i)
        names << QStringLiteral("%1 %2").arg(i).arg(quoted(m_request->varList.at(i).label.trimmed()));
    return names.join(QStringLiteral(", "));
}

QList<int> VrxctlWindow::shownColumns() const
{
    const NmSNMPVarList& list = m_request->varList;
    QList<int> columns;
    for (int i = 0; i < list.count(); ++i) {
        // The list view's zero-width columns are not seen; the editor
        // shows every field that is not hidden.
        const bool shown = isList() ? list.isListed(i) : !list.at(i).has(NmVarFlag::Hidden);
        if (shown)
            columns << i;
    }
    return columns;
}

QString VrxctlWindow::rowText(int position) const
{
    // Port-list values that start with "(" are left as they are; only the others are decoded from
    // their bit map.
    const NmSNMPVarItem& item = m_request->varList.at(position);
    // Port lists: the ports, then the octets in brackets ("1-3,5[E800]").
    if (item.syntax == NmSyntax::PortList && !item.value.startsWith(QLatin1Char('(')))
        return NmPortList::fromBitMap(item.value, true);
    return item.value;
}

// Differs from rowText for editor fields. A combo box shows the option name that matches the
// value, or an empty text when none matches. Port lists are decoded without the bracketed octets.
QString VrxctlWindow::fieldText(int position) const
{
    const NmSNMPVarItem& item = m_request->varList.at(position);
    if (m_fields[position].comboBox) {
        // A combo box shows the option of the value, or nothing.
        const int option = item.options->indexOfNameOrValue(item.value);
        return option >= 0 ? item.options->at(option).name : QString();
    }
    if (item.syntax == NmSyntax::PortList && !item.value.startsWith(QLatin1Char('(')))
        return NmPortList::fromBitMap(item.value, false);
    return item.value;
}

// Only the first error reported through onError is kept; it ends the walk and is raised once the
// read returns. onError is cleared on every way out, because the handler refers to the local
// failure, which is gone once runRead returns. A scalar list is read once, and rowRead runs only
// on success; a table passes first as true on its first step only.
void VrxctlWindow::runRead(const std::function<bool()>& rowRead)
{
    VrxctlRequest& r = *m_request;
    std::optional<NmSNMPError> failure;
    r.onError = [&failure](const NmSNMPError& error) {
        if (!failure)
            failure = error;
    };
    r.missing.clear();
    try {
        if (!r.varList.isTable()) {
            bool ok = false;
            r.read(ok, true);
            if (ok && !failure)
                rowRead();
        } else {
            // One row per step while the walk goes on and the last step succeeded.
            bool first = true;
            for (;;) {
                bool ok = false;
                const bool more = r.read(ok, first);
                first = false;
                if (failure || !more || !ok)
                    break;
                // Rows that fail the request's row condition are skipped without calling rowRead,
                // and the walk goes on.
                if (r.testRowCondition() && !rowRead())
                    break;
            }
        }
    } catch (const NmException& e) {
        r.onError = nullptr;
        // Library exceptions are raised as the same Snmp failure as agent errors, with the message
        // trimmed.
        throw VrxctlFailure(VrxctlFailure::Snmp, e.message().trimmed());
    }
    r.onError = nullptr;
    if (failure)
        throw VrxctlFailure(VrxctlFailure::Snmp, failure->message.trimmed());
}

QStringList VrxctlWindow::columnCaptions() const
{
    QStringList captions;
    for (const int i : shownColumns())
        captions << m_request->varList.at(i).label;
    return captions;
}

// count runs across all rows of this walk, so onRowRead sees 1, 2, 3 and so on. The callback
// always returns true, so readRows never ends a walk early.
void VrxctlWindow::readRows(const std::function<void(const QStringList& row)>& rowRead)
{
    const QList<int> columns = shownColumns();
    int count = 0;
    runRead([&]() {
        QStringList row;
        for (const int i : columns)
            row << rowText(i);
        rowRead(row);
        if (onRowRead)
            onRowRead(++count);
        return true;
    });
}

// List windows keep every row. An editor collects every row the read delivers but returns only the
// last one, as its fields would show after the walk. With no row at all it returns one row of the
// fields' current texts.
VrxctlWindow::Table VrxctlWindow::read()
{
    Table table;
    table.columns = columnCaptions();
    if (isList()) {
        readRows([&table](const QStringList& row) { table.rows << row; });
        return table;
    }
    const VrxctlRequest& r = *m_request;
    const QList<int> columns = shownColumns();
    const auto currentRow = [&]() {
        QStringList row;
        for (const int i : columns)
            row << fieldText(i);
        return row;
    };
    runRead([&]() {
        table.rows << currentRow();
        return true;
    });

    // An editor's fields hold the last row read (or stay empty). The window
    // would show "(NULL)" in every field when the agent has none of them.
    const bool noneThere = !table.rows.isEmpty() && !columns.isEmpty()
                           && std::all_of(columns.begin(), columns.end(), [&r](int i) { return r.missing.contains(i); });
    // The check needs at least one row and one shown column. The message names the first shown
    // column's label and OID.
    if (noneThere)
        throw VrxctlFailure(VrxctlFailure::Snmp,
                            QStringLiteral("vrxctl: the agent has none of this window's objects (first %1, %2)")
                                .arg(quoted(r.varList.at(columns.first()).label.trimmed()),
                                     r.varList.at(columns.first()).oid));
    if (table.rows.isEmpty())
        table.rows << currentRow();
    table.rows = {table.rows.last()};
    return table;
}

// Writes the index texts into the index items to build the wanted index text. It then walks until
// a row's index text equals it; rowRead returns false on the match, so the walk stops there.
bool VrxctlWindow::rowExists(const QStringList& index)
{
    VrxctlRequest& r = *m_request;
    for (int i = 0; i < index.size(); ++i)
        r.varList.at(i).value = index[i];
    const QString wanted = r.rowIndexText();
    bool found = false;
    runRead([&]() {
        found = r.rowIndexText() == wanted;
        return !found;
    });
    return found;
}

QStringList VrxctlWindow::splitRow(const QString& text)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()
            && (text[i + 1] == QLatin1Char(',') || text[i + 1] == QLatin1Char('\\'))) {
            current += text[++i];
        } else if (c == QLatin1Char(',')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

// The number of parts must equal the index count, or a usage error lists the index labels.
// MAC-address parts are first normalised. Each part then goes through its field's input check,
// unless the field is a combo box, and last through acceptIndex for its index column.
QStringList VrxctlWindow::rowValues(const QString& row) const
{
    const NmSNMPVarList& list = m_request->varList;
    const QStringList parts = splitRow(row);
    if (parts.size() != list.indexCount()) {
        QStringList names;
        for (int i = 0; i < list.indexCount(); ++i)
            names << quoted(list.at(i).label.trimmed());
        usageError(QStringLiteral("--row takes %1 value(s) separated by commas: %2")
                       .arg(list.indexCount())
                       .arg(names.join(QStringLiteral(", "))));
    }
    QStringList values;
    for (int i = 0; i < parts.size(); ++i) {
        // As the window's field checks it (format, range, address form)...
        // A MAC address may be written with ":" too, as the agent's tools write it.
        QString part = list.at(i).syntax == NmSyntax::MacAddress ? VrxctlFieldInput::macDigits(parts[i]) : parts[i];
        if (!m_fields[i].comboBox)
            part = VrxctlFieldInput::accept(inputField(i, {}), part);
        // ... and as a value of the index column.
        values << VrxctlFieldInput::acceptIndex(list.at(i), part);
    }
    return values;
}

// Tries each "=" from left to right until the text before it names a field, so "a=b=c" tries "a"
// and then "a=b". An ambiguous label stops at once with a usage error. A text with no "=", or with
// no split that names a field, is a usage error naming its part before the first "=". A field
// given twice is refused, so each position appears once in the result.
QList<QPair<int, QString>> VrxctlWindow::parseAssignments(const QStringList& assignments) const
{
    QList<QPair<int, QString>> out;
    QSet<int> seen;
    for (const QString& a : assignments) {
        int position = -1;
        QString value;
        // A label may hold "=" itself: the first split that names a field wins.
        for (qsizetype eq = a.indexOf(QLatin1Char('=')); eq >= 0; eq = a.indexOf(QLatin1Char('='), eq + 1)) {
            position = fieldPosition(a.left(eq));
            if (position == Ambiguous)
                usageError(QStringLiteral("more than one field is labelled %1; give its position instead (%2)")
                               .arg(quoted(a.left(eq).trimmed()), fieldNames()));
            if (position >= 0) {
                value = a.mid(eq + 1);
                break;
            }
        }
        if (position < 0)
            usageError(QStringLiteral("no field %1 in this window; its fields are %2")
                           .arg(quoted(a.section(QLatin1Char('='), 0, 0).trimmed()), fieldNames()));
        if (seen.contains(position))
            usageError(QStringLiteral("the field %1 is given twice").arg(quoted(m_request->varList.at(position).label.trimmed())));
        seen.insert(position);
        out.append({position, value});
    }
    return out;
}

VrxctlFieldInput::Field VrxctlWindow::inputField(int position, const QStringList& unavailableNames) const
{
    const Field& f = m_fields[position];
    VrxctlFieldInput::Field input;
    input.item = &m_request->varList.at(position);
    input.comboBox = f.comboBox;
    input.format = f.format;
    input.exitCheck = f.exitCheck;
    input.unavailableNames = unavailableNames;
    return input;
}

// someEmpty refuses before anything changes. Every variable's value is replaced, and a position
// absent from values becomes an empty text. Each variable not in included is flagged Excluded. The
// saved flags are put back after the write, whether it returns or throws, so later reads see the
// list's own flags.
void VrxctlWindow::write(const QSet<int>& included, const QHash<int, QString>& values, bool someEmpty)
{
    if (someEmpty)
        throw VrxctlFailure(VrxctlFailure::Refused, SomeItemsEmpty);
    NmSNMPVarList& list = m_request->varList;
    QList<std::uint32_t> savedFlags;
    for (int i = 0; i < list.count(); ++i) {
        NmSNMPVarItem& item = list.at(i);
        savedFlags << item.flags;
        item.value = values.value(i);
        if (included.contains(i))
            item.flags &= ~NmVarFlag::Excluded;
        else
            item.flags |= NmVarFlag::Excluded;
    }
    const auto restore = [&]() {
        for (int i = 0; i < list.count(); ++i)
            list.at(i).flags = savedFlags[i];
    };
    bool ok = false;
    NmSNMPError error;
    try {
        m_request->write(ok, error, false, QString());
    } catch (const NmException& e) {
        restore();
        throw VrxctlFailure(VrxctlFailure::Snmp, e.message().trimmed());
    }
    restore();
    if (!ok) {
        QString message = error.message.trimmed();
        // An agent answers a write with the read community so.
        if (error.code == NoAccessError && m_request->security.version != NmSNMPSecurity::V3)
            message += QStringLiteral(" (writes use the write community: is it given with -W or %1?)")
                           .arg(QLatin1String(VrxctlOptions::WriteCommunityVariable));
        throw VrxctlFailure(VrxctlFailure::Snmp, message);
    }
}

// On a list window the --row values fill the index positions but are not added to included, so
// write flags them Excluded. In a list window's row status combo, the add and delete statuses are
// unavailable when the window offers those buttons. If that leaves the combo no option, the field
// counts as hidden and cannot be set.
void VrxctlWindow::set(const QStringList& assignments, const std::optional<QString>& row)
{
    if (!canSet()) {
        const bool anyEditable = std::any_of(m_fields.begin(), m_fields.end(), [](const Field& f) { return f.editable; });
        usageError(anyEditable ? QStringLiteral("this list window has no Edit dialog: its rows cannot be changed")
                               : QStringLiteral("this window has no field that can be set"));
    }
    QHash<int, QString> values;
    QSet<int> included;
    bool someEmpty = false;
    if (isList()) {
        if (!row)
            usageError(QStringLiteral("set on a list window needs the row: --row INDEX"));
        const QStringList index = rowValues(*row);
        for (int i = 0; i < index.size(); ++i)
            values.insert(i, index[i]);
    } else if (row) {
        usageError(QStringLiteral("--row is for list windows only"));
    }

    // The Edit dialog offers neither the add nor the delete status.
    QStringList statusNames;
    if (canAdd())
        statusNames << AddStatusName;
    if (canDelete())
        statusNames << DeleteStatusName;

    for (const auto& [position, typed] : parseAssignments(assignments)) {
        const Field& f = m_fields[position];
        const NmSNMPVarItem& item = m_request->varList.at(position);
        const QStringList unavailable = position == m_view.rowStatusDescriptor && isList() ? statusNames : QStringList();
        bool shown = f.editable;
        if (shown && f.comboBox) {
            // A combo box left without choices is hidden in the dialog.
            int left = 0;
            for (int k = 0; k < item.options->count(); ++k)
                left += unavailable.contains(item.options->at(k).name) ? 0 : 1;
            shown = left > 0;
        }
        if (!shown)
            usageError(QStringLiteral("the field %1 cannot be changed in this window").arg(quoted(item.label.trimmed())));
        const QString value = VrxctlFieldInput::accept(inputField(position, unavailable), typed);
        // Empty values are only noted here; write refuses the whole set if any field without tag99
        // ended up empty.
        someEmpty = someEmpty || (value.isEmpty() && !f.emptyAllowed);
        values.insert(position, value);
        included.insert(position);
    }
    write(included, values, someEmpty);
}

// The row status option for createAndGo is looked up before anything is parsed. Index positions
// are always included. Their values come either from --row or from named index fields, never both,
// and an index left without a value sets someEmpty unless its field allows empty. The row status
// itself cannot be assigned, and fields from addHiddenFirst to addHiddenLast are refused.
void VrxctlWindow::add(const QStringList& assignments, const std::optional<QString>& row)
{
    if (!canAdd())
        usageError(QStringLiteral("this window has no Add"));
    const NmSNMPVarList& list = m_request->varList;
    const int status = m_view.rowStatusDescriptor;
    const NmSNMPVarItem& statusItem = list.at(status);
    const int statusOption = statusItem.options != nullptr ? statusItem.options->indexOfName(AddStatusName) : -1;
    if (statusOption < 0)
        throw VrxctlFailure(VrxctlFailure::Usage,
                            QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") + AddStatusName);

    QHash<int, QString> values;
    QSet<int> included;
    bool someEmpty = false;
    for (int i = 0; i < list.indexCount(); ++i)
        included.insert(i); // index fields are always part of an Add
    std::optional<QStringList> index;
    if (row)
        index = rowValues(*row);

    const auto hiddenWhileAdding = [this](int position) {
        return m_view.addHiddenFirst >= 0 && position >= m_view.addHiddenFirst && position <= m_view.addHiddenLast;
    };
    for (const auto& [position, typed] : parseAssignments(assignments)) {
        const Field& f = m_fields[position];
        const NmSNMPVarItem& item = list.at(position);
        if (position == status)
            usageError(QStringLiteral("the field %1 is set to \"%2\" by Add").arg(quoted(item.label.trimmed()), AddStatusName));
        if (hiddenWhileAdding(position))
            usageError(QStringLiteral("the field %1 is not part of the Add dialog").arg(quoted(item.label.trimmed())));
        if (isIndex(position) && index)
            usageError(QStringLiteral("give the row index either with --row or with its fields, not both"));
        // Index fields can be typed in the Add dialog.
        if (!f.editable && !isIndex(position))
            usageError(QStringLiteral("the field %1 cannot be changed in this window").arg(quoted(item.label.trimmed())));
        QString value = VrxctlFieldInput::accept(inputField(position, {}), typed);
        // An index field typed empty skips acceptIndex. It is then refused as empty at write time
        // unless its field allows empty.
        if (isIndex(position) && !value.isEmpty())
            value = VrxctlFieldInput::acceptIndex(item, value);
        someEmpty = someEmpty || (value.isEmpty() && !f.emptyAllowed);
        values.insert(position, value);
        included.insert(position);
    }
    for (int i = 0; i < list.indexCount(); ++i) {
        if (index)
            values.insert(i, index->at(i));
        else if (!values.contains(i))
            someEmpty = someEmpty || !m_fields[i].emptyAllowed;
    }
    values.insert(status, statusItem.options->at(statusOption).name);
    included.insert(status);
    write(included, values, someEmpty);
}

// The row is checked with a read before any write, so a missing row fails as Snmp and nothing is
// sent. Only the index positions and the row status, set to the destroy option, are included.
void VrxctlWindow::remove(const QString& row)
{
    if (!canDelete())
        usageError(QStringLiteral("this window has no Delete"));
    const NmSNMPVarList& list = m_request->varList;
    const int status = m_view.rowStatusDescriptor;
    const NmSNMPVarItem& statusItem = list.at(status);
    const int statusOption = statusItem.options != nullptr ? statusItem.options->indexOfName(DeleteStatusName) : -1;
    if (statusOption < 0)
        throw VrxctlFailure(VrxctlFailure::Usage,
                            QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:") + DeleteStatusName);

    QHash<int, QString> values;
    QSet<int> included;
    const QStringList index = rowValues(row);
    // Destroying a row that is not there is no error to the agent; to the
    // user it is a row that was never deleted.
    if (!rowExists(index))
        throw VrxctlFailure(VrxctlFailure::Snmp, QStringLiteral("vrxctl: no such row: %1").arg(row));
    for (int i = 0; i < index.size(); ++i) {
        values.insert(i, index[i]);
        included.insert(i);
    }
    values.insert(status, statusItem.options->at(statusOption).name);
    included.insert(status);
    write(included, values, false);
}
