#pragma once
// What a list view offers beyond showing the rows: Ctrl+C and the context
// menu's "Copy" put the selected rows on the clipboard, "Save as CSV..."
// writes every row to a file; both as comma-separated text of the columns
// as shown (hidden ones left out, in their shown order), quoted as vrxctl's
// csv output is. A click on a column's caption sorts the rows by it (see
// NmWidgetListItem), another click reverses; the sort stays through
// reads. A find text hides the rows that show it in no column. The rows
// stay the same items whatever is sorted or hidden, so the selection, and
// with it every edit, delete and write, keeps the row the user chose.
// The list-view binding attaches it to every list view it binds, so every
// list window has it.
#include <QObject>
#include <Qt>
#include <QString>
#include <QStringList>

class QAction;
class QTreeWidget;
class QTreeWidgetItem;

class NmWidgetListTools : public QObject {
    Q_OBJECT
public:
    // The tools live as a child of the view; attaching twice is harmless.
    static NmWidgetListTools* Attach(QTreeWidget* view);
    static NmWidgetListTools* Of(const QTreeWidget* view);

    QAction* CopyAction;
    QAction* SaveCsvAction;

    // Logical column numbers of the shown columns, in their shown order.
    QList<int> ShownColumns() const;
    // The selected rows, in their shown order, without the captions.
    QString SelectedRowsCsv() const;
    // The captions, then every row, in their shown order.
    QString TableCsv() const;
    void CopySelectedRows() const;
    // Writes TableCsv as UTF-8; false with the reason in error when it cannot.
    bool SaveCsv(const QString& path, QString* error = nullptr) const;
    // Asks for a file and saves, telling the user when it fails.
    void SaveCsvAs();

    // Sorting: column -1 keeps the order the rows came in.
    void SortBy(int column, Qt::SortOrder order);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    // The find text; empty shows every row.
    void SetFilter(const QString& text);
    const QString& Filter() const { return m_filter; }
    bool Matches(const QTreeWidgetItem* item) const;
    int ShownCount() const;
    int TotalCount() const;
    // After a read: the rows sorted and filtered again.
    void RowsRead();
    // A row just added: hidden at once when the find text is not in it.
    void RowAdded(QTreeWidgetItem* item);

signals:
    // The rows shown changed (a find text, a read, a row added or removed).
    void ShownChanged();

private:
    explicit NmWidgetListTools(QTreeWidget* view);

    void HeaderClicked(int column);
    void ApplyFilter();
    // The find text in any of the columns (computed once for many rows).
    bool MatchesIn(const QTreeWidgetItem* item, const QList<int>& columns) const;

    QTreeWidget* m_view;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_filter;
    int m_hidden = 0; // rows the find text hides
};
