#pragma once
// A generated window without a screen: the variable list its menu command
// builds, the fields its panel would make of it (which can be changed, which
// are combo boxes, which format string each edit carries) and the things
// its buttons do: the read its Refresh runs, Set Checked in the window or
// in the Edit dialog, Add and Delete.
//
// Only the fields that a command names are sent, as if only their select
// boxes were checked; the rest of the row is left as the agent has it.
#include "vrxctl/VrxctlFieldInput.h"

#include <QList>
#include <QSet>
#include <functional>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class VrxctlRequest;
class VrxctlOptions;
struct MenuCommand;
struct MenuView;

class VrxctlWindow {
public:
    struct Table {
        QStringList columns; // captions, as the list view or the field labels show them
        QList<QStringList> rows;
    };

    // Builds the request as the menu handler does: the view's list kind and
    // index count, its flag override and time-out (unless -t was given) and
    // the version rule for 64-bit counters. The session must be started.
    VrxctlWindow(const MenuCommand& command, const MenuView& view, const VrxctlOptions& options);
    ~VrxctlWindow();
    VrxctlWindow(const VrxctlWindow&) = delete;
    VrxctlWindow& operator=(const VrxctlWindow&) = delete;

    bool isList() const;
    // The position of a field given by its label (trimmed, without regard to
    // case) or by its position; -1 when none fits, Ambiguous when several
    // fields carry that label.
    static constexpr int Ambiguous = -2;
    int fieldPosition(const QString& field) const;

    // Reads as Refresh does: a list window's rows, or an editor's one row.
    // Raises VrxctlFailure (Snmp) with the error message on failure, when
    // the agent stops advancing a walk, and when it has none of an
    // editor's values.
    Table read();
    // A list window's rows one by one as the walk delivers them, none kept:
    // rowRead gets each row's texts (the columns of columnCaptions()).
    // Raises as read() does; the rows before the failure have been given.
    void readRows(const std::function<void(const QStringList& row)>& rowRead);
    QStringList columnCaptions() const;
    // Called with the number of rows read so far after each row of a walk.
    std::function<void(int rows)> onRowRead;

    // Set Checked: the named fields only. List windows need the row (the
    // one the Edit dialog would be opened on).
    void set(const QStringList& assignments, const std::optional<QString>& row);
    // Add: the index values from the row text or from their fields, the
    // row status "createAndGo", and the named fields.
    void add(const QStringList& assignments, const std::optional<QString>& row);
    // Delete: "destroy" into the row status of the row. A row the agent
    // does not have is an error (VrxctlFailure Snmp, "no such row").
    void remove(const QString& row);

    // The operations the window's buttons offer.
    bool canSet() const;
    bool canAdd() const;
    bool canDelete() const;

    // The index values of a --row text: separated by commas, "\," for a
    // comma and "\\" for a backslash inside a value.
    static QStringList splitRow(const QString& text);

private:
    struct Field {
        bool writable = false;   // its value is sent (select box usable)
        bool editable = false;   // writable and not an index column
        bool comboBox = false;
        QString format;
        const struct MenuRangeCheck* exitCheck = nullptr;
        bool emptyAllowed = false; // tag 99: an empty value never stops Set Checked
    };

    bool isIndex(int position) const;
    QString fieldText(int position) const;
    QString rowText(int position) const;
    QList<int> shownColumns() const;
    VrxctlFieldInput::Field inputField(int position, const QStringList& unavailableNames) const;
    // FIELD=VALUE texts as (position, typed value), in order; each field once.
    QList<QPair<int, QString>> parseAssignments(const QStringList& assignments) const;
    // The --row text as index value texts, each checked as its field in
    // the window checks it.
    QStringList rowValues(const QString& row) const;
    // Runs the read; rowRead is called after each accepted row and returns
    // false to end the walk early.
    void runRead(const std::function<bool()>& rowRead);
    bool rowExists(const QStringList& index);
    QString fieldNames() const;
    // Sends the values of the included positions, as Set does after the
    // unchecked fields were excluded.
    void write(const QSet<int>& included, const QHash<int, QString>& values, bool someEmpty);

    const MenuCommand& m_command;
    const MenuView& m_view;
    std::unique_ptr<VrxctlRequest> m_request;
    QList<Field> m_fields;
};
