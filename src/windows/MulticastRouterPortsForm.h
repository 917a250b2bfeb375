#pragma once
// The common ground of the IGMP and MLD router-port windows: one row per
// VLAN with its static, dynamic (learned, read-only) and forbidden router
// ports in three grids; Set writes the static and forbidden ports of the
// selected VLAN. The two windows differ in their grids and in how Set and
// closing treat a read under way.
#include "windows/TableEditorForm.h"

#include <QList>

class NmSNMPRequest2Edits;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class TPortUitForm;
struct NmSNMPVarDescriptor;

class MulticastRouterPortsForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { Vlan = 0, StaticPorts = 1, DynamicPorts = 2, ForbiddenPorts = 3 };

    QTreeWidget* ListView1 = nullptr;
    QLabel* stVlanID = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TPortUitForm* StaticGrid = nullptr;
    TPortUitForm* DynamicGrid = nullptr;
    TPortUitForm* ForbiddenGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnStop = nullptr; // only where the window has one
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void btnGetClick();
    void btnSetClick();
    void btnStopClick();

protected:
    // stacking: the IGMP window's stacking grids; withStop: a Stop button,
    // and closing is refused while a read is under way.
    MulticastRouterPortsForm(QWidget* owner, const QString& title, bool stacking, bool withStop);
    void FormCreate(const NmSNMPVarDescriptor* table);
    void FormClose() override;

private:
    void ListView1Click();
    void ClearDetail();
    static void SetBoxesEnabled(TPortUitForm* grid, bool enabled);

    NmSNMPRequest2Edits* m_table = nullptr;
};
