#pragma once
// A list window's panel: the table in a list view, the row count in the
// button column, and the field grid (kept hidden) for the Add and Edit
// dialogs. Add and Delete exist only when the window names the row-status
// field and the status names that create and destroy a row.
#include "generator/GUISNMPEditorPanel.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class QTimer;

class TListViewPanel;

class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    // A hook gets the Add button as sender; its parent is the button
    // column, whose parent is this panel.
    using AddHook = std::function<void(QObject* sender)>;

    TSNMPListViewPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm,
                       TMsgPanel* sharedMsgPanel = nullptr);
    ~TSNMPListViewPanel() override;

    TListViewPanel* ListViewPanel;
    int AddStatusIndex = -1;
    QString AddStatusName;
    int DeleteStatusIndex = -1;
    QString DeleteStatusName;
    // Before the Add dialog (at first: empty every field) and after it.
    AddHook BeforeAdd;
    AddHook AfterAdd;
    // The list view's double click (opens the Edit dialog on a selected
    // row); disconnect it and a double click does nothing.
    QMetaObject::Connection DoubleClickConnection;

    // The field at index must be a combo box listing the name; else
    // "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" (or
    // "...SetDeleteStatus - Wrong DeleteStatusValue:") and the name are
    // raised. The Add (Delete) button appears.
    void SetAddStatus(int index, const QString& statusName);
    void SetDeleteStatus(int index, const QString& statusName);
    void RemoveDoubleClickHandler();

    // Refresh: ignored while an asynchronous read runs; Edit and Delete
    // disabled; the list read again.
    void RefreshList();
    // Shows or hides Stop; shown, it goes by itself once the read has ended.
    void ShowStop(bool shown);
    // The dialogs and Delete as the buttons run them.
    void AddDialog();
    void EditDialog();
    void DeleteSelected();
    // The Add/Edit dialog's caption for the suffix " (Add)" or " (Edit)".
    QString DialogCaption(const QString& suffix) const;

    void ReleaseBinding() override;

protected:
    void RefreshClick() override;
    void EditClick() override;
    void AddClick() override;
    void DeleteClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunFieldDialog(bool adding);
    void UpdateRowButtons();
    void UpdateCount();

    QTimer* StopWatch = nullptr; // while Stop is shown: hides it once the read ended
};
