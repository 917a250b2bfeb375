#pragma once
// The common ground of the read-mostly multicast group lists (IGMP and MLD
// snooping groups, data-driven learning groups): a list of learned groups,
// the selected one shown in read-only controls and in port grids that only
// display, Refresh and Stop. The windows build their own detail controls
// and grids; closing stops a read under way.
#include "windows/TableEditorForm.h"

#include <QList>

class NmSNMPRequest2Edits;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class TPortUitForm;
struct NmSNMPVarDescriptor;

class SnoopingGroupListForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char NotComplete[] = "Get data not complete!";

    QTreeWidget* ListView1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnSet = nullptr; // made by a window that writes
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }
    // The display grids, in page order.
    const QList<TPortUitForm*>& Grids() const { return m_grids; }

    void btnGetClick();
    void btnStopClick();

protected:
    SnoopingGroupListForm(QWidget* owner, const QString& title);
    // Lays the window out around the detail controls (and btnSet, when the
    // window has made one).
    void LayOut(QWidget* detail);
    // A read-only edit for a value of the selected group.
    static QLineEdit* ShowOnly(QLineEdit* edit);
    void AddGrid(TPortUitForm* grid) { m_grids << grid; }
    // The binding of the list, its controls bound by bind(), then the first read.
    void FormCreate(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                    const std::function<void(NmSNMPRequest2Edits&)>& bind);
    void ClearDetail();
    void ListView1Click();
    void FormClose() override;

private:
    NmSNMPRequest2Edits* m_table = nullptr;
    QList<TPortUitForm*> m_grids;
    QList<QWidget*> m_detailControls;
};
