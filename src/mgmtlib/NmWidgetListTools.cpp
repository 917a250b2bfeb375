#include "mgmtlib/NmWidgetListTools.h"

#include "mgmtlib/NmCsvText.h"
#include "mgmtlib/NmWidgetListItem.h"
#include "platform/GuiDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QSaveFile>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

NmWidgetListTools::NmWidgetListTools(QTreeWidget* view) : QObject(view), m_view(view)
{
    setObjectName(QStringLiteral("ListTools"));
    CopyAction = new QAction(QStringLiteral("Copy"), view);
    CopyAction->setShortcut(QKeySequence::Copy);
    CopyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SaveCsvAction = new QAction(QStringLiteral("Save as CSV..."), view);
    QObject::connect(CopyAction, &QAction::triggered, this, [this] { CopySelectedRows(); });
    QObject::connect(SaveCsvAction, &QAction::triggered, this, [this] { SaveCsvAs(); });
    view->addAction(CopyAction);
    view->addAction(SaveCsvAction);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    QHeaderView* header = view->header();
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column); });
    QAbstractItemModel* model = view->model();
    QObject::connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_hidden = 0;
        emit ShownChanged();
    });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        // Rarely many: the hidden ones are counted again.
        m_hidden = 0;
        for (int r = 0; r < m_view->topLevelItemCount(); ++r)
            m_hidden += m_view->isRowHidden(r, QModelIndex()) ? 1 : 0;
        emit ShownChanged();
    });
}

NmWidgetListTools* NmWidgetListTools::Attach(QTreeWidget* view)
{
    if (!view)
        return nullptr;
    if (NmWidgetListTools* existing = Of(view)) {
        // Binding the view again switched its own sorting off, clicks too.
        view->header()->setSectionsClickable(true);
        return existing;
    }
    return new NmWidgetListTools(view);
}

NmWidgetListTools* NmWidgetListTools::Of(const QTreeWidget* view)
{
    return view ? view->findChild<NmWidgetListTools*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QList<int> NmWidgetListTools::ShownColumns() const
{
    const QHeaderView* header = m_view->header();
    QList<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Zero-width columns are hidden on purpose (the row's index).
        if (!header->isSectionHidden(logical) && header->sectionSize(logical) > 0)
            columns << logical;
    }
    return columns;
}

namespace {

QStringList textsOf(const QTreeWidgetItem* item, const QList<int>& columns)
{
    QStringList texts;
    texts.reserve(columns.size());
    for (const int c : columns)
        texts << item->text(c);
    return texts;
}

// The top-level rows that have a selected cell, in the order shown, read
// from the selection's ranges: cheap for a selection of every row.
std::vector<int> selectedTopRows(const QTreeWidget* view)
{
    std::vector<bool> selected(static_cast<std::size_t>(view->topLevelItemCount()), false);
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
        if (!range.parent().isValid())
            for (int r = std::max(0, range.top()); r <= range.bottom() && r < int(selected.size()); ++r)
                selected[std::size_t(r)] = true;
    std::vector<int> rows;
    for (std::size_t r = 0; r < selected.size(); ++r)
        if (selected[r])
            rows.push_back(int(r));
    return rows;
}

} // namespace

QString NmWidgetListTools::SelectedRowsCsv() const
{
    const QList<int> columns = ShownColumns();
    // By row number: an item's own row lookup is a search of the list.
    const std::vector<int> rows = selectedTopRows(m_view);
    QString out;
    for (const int row : rows)
        out += NmCsvText::line(textsOf(m_view->topLevelItem(row), columns));
    return out;
}

QString NmWidgetListTools::TableCsv() const
{
    const QList<int> columns = ShownColumns();
    QList<QStringList> rows;
    rows.reserve(m_view->topLevelItemCount());
    for (int r = 0; r < m_view->topLevelItemCount(); ++r)
        rows << textsOf(m_view->topLevelItem(r), columns);
    return NmCsvText::table(textsOf(m_view->headerItem(), columns), rows);
}

void NmWidgetListTools::CopySelectedRows() const
{
    const QString text = SelectedRowsCsv();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

bool NmWidgetListTools::SaveCsv(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TableCsv().toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void NmWidgetListTools::SaveCsvAs()
{
    const QString path = QFileDialog::getSaveFileName(m_view->window(), QStringLiteral("Save as CSV"), QString(),
                                                      QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveCsv(path, &error))
        NmDialogs::showMessage(m_view->window(), path + QStringLiteral(": ") + error);
}

// ---- sorting ----

void NmWidgetListTools::HeaderClicked(int column)
{
    const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                           : Qt::AscendingOrder;
    SortBy(column, order);
}

void NmWidgetListTools::SortBy(int column, Qt::SortOrder order)
{
    QHeaderView* header = m_view->header();
    if (column < 0 || column >= m_view->columnCount()) {
        m_sortColumn = -1;
        header->setSortIndicatorShown(false);
        return;
    }
    m_sortColumn = column;
    m_sortOrder = order;
    header->setSortIndicatorShown(true);
    // The order is computed once over the texts, then the items move to
    // their places; they are not made again, so selections stay on them.
    const int count = m_view->topLevelItemCount();
    std::vector<QString> texts(static_cast<std::size_t>(count));
    std::vector<int> ranked(static_cast<std::size_t>(count));
    int macs = 0;
    for (int r = 0; r < count; ++r) {
        texts[std::size_t(r)] = m_view->topLevelItem(r)->text(column);
        ranked[std::size_t(r)] = r;
        macs += NmWidgetListItem::IsMacAddress(texts[std::size_t(r)]) ? 1 : 0;
    }
    if (macs != 0 && macs != count) {
        // MAC addresses among other texts: pair by pair, as a row compares.
        std::stable_sort(ranked.begin(), ranked.end(), [&texts](int a, int b) {
            return NmWidgetListItem::Compare(texts[std::size_t(a)], texts[std::size_t(b)]) < 0;
        });
    } else {
        // Each text's key made once: a sort compares each row many times.
        const bool asMac = macs != 0;
        std::vector<std::u32string> keys(static_cast<std::size_t>(count));
        for (std::size_t r = 0; r < keys.size(); ++r)
            keys[r] = NmWidgetListItem::SortKey(texts[r], asMac);
        std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
            const std::u32string& x = keys[std::size_t(a)];
            const std::u32string& y = keys[std::size_t(b)];
            if (x != y)
                return x < y;
            return !asMac && texts[std::size_t(a)] < texts[std::size_t(b)];
        });
    }
    bool allListItems = true;
    for (int place = 0; place < count; ++place) {
        QTreeWidgetItem* item = m_view->topLevelItem(ranked[std::size_t(place)]);
        if (item->type() == NmWidgetListItem::ItemType)
            static_cast<NmWidgetListItem*>(item)->SetPlace(place);
        else
            allListItems = false;
    }
    if (!allListItems) {
        // Rows of other types compare by their own rule: the view sorts.
        m_view->sortItems(column, order);
    } else {
        // Moving the rows one by one costs a model move each; taking them
        // all out and putting them back in the computed order costs one
        // layout. The selection and current row go back on the same items.
        QTreeWidgetItem* current = m_view->currentItem();
        const int currentColumn = m_view->currentColumn();
        const QList<QTreeWidgetItem*> selected = m_view->selectedItems();
        QTreeWidgetItem* root = m_view->invisibleRootItem();
        const QList<QTreeWidgetItem*> taken = root->takeChildren();
        QList<QTreeWidgetItem*> ordered;
        ordered.reserve(count);
        for (int place = 0; place < count; ++place) {
            const int from = ranked[std::size_t(order == Qt::AscendingOrder ? place : count - 1 - place)];
            ordered << taken[from];
        }
        header->setSortIndicator(column, order);
        // Taking the rows out showed them all again: the find text hides
        // its rows anew once they are back.
        root->addChildren(ordered);
        if (!m_filter.isEmpty())
            ApplyFilter();
        if (current)
            m_view->setCurrentItem(current, std::max(0, currentColumn), QItemSelectionModel::NoUpdate);
        if (!selected.isEmpty()) {
            std::vector<int> rows;
            rows.reserve(std::size_t(selected.size()));
            for (QTreeWidgetItem* item : selected)
                rows.push_back(static_cast<NmWidgetListItem*>(item)->Place());
            if (order == Qt::DescendingOrder)
                for (int& row : rows)
                    row = count - 1 - row;
            std::sort(rows.begin(), rows.end());
            QItemSelection selection;
            const int lastColumn = m_view->columnCount() - 1;
            QAbstractItemModel* model = m_view->model();
            for (std::size_t k = 0; k < rows.size();) {
                std::size_t end = k + 1;
                while (end < rows.size() && rows[end] == rows[end - 1] + 1)
                    ++end;
                selection.select(model->index(rows[k], 0), model->index(rows[end - 1], lastColumn));
                k = end;
            }
            m_view->selectionModel()->select(selection, QItemSelectionModel::Select);
        }
    }
    if (const QList<QTreeWidgetItem*> selected = m_view->selectedItems(); !selected.isEmpty())
        m_view->scrollToItem(selected.first());
}

// ---- finding ----

bool NmWidgetListTools::Matches(const QTreeWidgetItem* item) const
{
    return m_filter.isEmpty() || MatchesIn(item, ShownColumns());
}

bool NmWidgetListTools::MatchesIn(const QTreeWidgetItem* item, const QList<int>& columns) const
{
    if (m_filter.isEmpty())
        return true;
    for (const int c : columns)
        if (item->text(c).contains(m_filter, Qt::CaseInsensitive))
            return true;
    return false;
}

void NmWidgetListTools::SetFilter(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_filter)
        return;
    m_filter = trimmed;
    ApplyFilter();
}

void NmWidgetListTools::ApplyFilter()
{
    // Rows are hidden by their row number: an item finds its own row by
    // searching the list once its place changed (after a sort), which made
    // a find over a large sorted list quadratic.
    const QList<int> columns = ShownColumns();
    const QModelIndex top;
    int hidden = 0;
    for (int r = 0; r < m_view->topLevelItemCount(); ++r) {
        const bool match = MatchesIn(m_view->topLevelItem(r), columns);
        if (m_view->isRowHidden(r, top) == match)
            m_view->setRowHidden(r, top, !match);
        hidden += match ? 0 : 1;
    }
    m_hidden = hidden;
    // A selected row that the find text hides is no longer the one acted on.
    QItemSelection hiddenSelected;
    const QAbstractItemModel* model = m_view->model();
    for (const int row : selectedTopRows(m_view))
        if (m_view->isRowHidden(row, top))
            hiddenSelected.select(model->index(row, 0), model->index(row, m_view->columnCount() - 1));
    if (!hiddenSelected.isEmpty())
        m_view->selectionModel()->select(hiddenSelected, QItemSelectionModel::Deselect);
    emit ShownChanged();
}

int NmWidgetListTools::TotalCount() const
{
    return m_view->topLevelItemCount();
}

int NmWidgetListTools::ShownCount() const
{
    return std::max(0, TotalCount() - m_hidden);
}

void NmWidgetListTools::RowsRead()
{
    if (m_sortColumn >= 0)
        SortBy(m_sortColumn, m_sortOrder);
    if (!m_filter.isEmpty())
        ApplyFilter();
}

void NmWidgetListTools::RowAdded(QTreeWidgetItem* item)
{
    if (!item || m_filter.isEmpty() || Matches(item))
        return;
    // A new row is the last one, unless the caller inserted it elsewhere.
    int row = m_view->topLevelItemCount() - 1;
    if (row < 0 || m_view->topLevelItem(row) != item)
        row = m_view->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    m_view->setRowHidden(row, QModelIndex(), true);
    ++m_hidden;
    emit ShownChanged();
}
