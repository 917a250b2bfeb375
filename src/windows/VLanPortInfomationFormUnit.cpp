/*
 * Lists each bridge port's VLAN settings and edits the selected one through the VLAN ID edit and
 * three combos; the two GVRP labels are read-only. Before writing, Set remembers the first-column
 * text of the selected row. ReselectRow runs when each read finishes and finds the row with that
 * text and selects it; it also runs at once if the write fails. Refresh forgets the remembered
 * row, so a plain reload selects nothing.
 */
#include "windows/VLanPortInfomationFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {
const FormRegistrar<TVLanPortInfomationForm> registered;
}

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("VLAN Port Information Form"));
    // Closing is allowed while a read or write is running.
    SetRefusesCloseWhileBusy(false);

    VRX_NAMED(LV_dot1qPortVlanEntry, this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(PortVLanID, this));
    fields->addRow(QStringLiteral("Acceptable Frame Types"), VRX_NAMED(CB_AcceptableFrameTypes, this));
    fields->addRow(QStringLiteral("Ingress Filtering"), VRX_NAMED(CB_IngressFiltering, this));
    fields->addRow(QStringLiteral("GVRP Status"), VRX_NAMED(CB_GvrpStatus, this));
    fields->addRow(QStringLiteral("GVRP Failed Registrations"), VRX_NAMED(ST_GvrpFailedRegistrations, this));
    fields->addRow(QStringLiteral("GVRP Last PDU Origin"), VRX_NAMED(ST_GvrpLastPduOrigin, this));
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    LayOutStacked(LV_dot1qPortVlanEntry, fields, ButtonRow({RefreshBtn, SetBtn}), StatusBar1);
    resize(640, 560);

    CreateBindings([this] {
        m_table = CreateBinding(DataTableEditorForms::dot1qPortVlanTable, 2, 1, LV_dot1qPortVlanEntry);
        m_table->OnGetResult = Bindings()->readyWhenFinished(
            [this](NmSNMPRequest2Controls*, const NmSNMPError&) { ReselectRow(); });
        m_table->BindEdit(VlanId, QStringLiteral("%i{}"), PortVLanID);
        m_table->BindDropDownList(AcceptableFrameTypes, CB_AcceptableFrameTypes);
        m_table->BindDropDownList(IngressFiltering, CB_IngressFiltering);
        m_table->BindDropDownList(GvrpStatus, CB_GvrpStatus);
        m_table->BindControl(GvrpFailedRegistrations, ST_GvrpFailedRegistrations);
        m_table->BindControl(GvrpLastPduOrigin, ST_GvrpLastPduOrigin);
        StartRead(*m_table);
    });
}

TVLanPortInfomationForm::~TVLanPortInfomationForm() = default;

void TVLanPortInfomationForm::RefreshBtnClick()
{
    if (!m_table || RefuseWhileBusy(*m_table, QLatin1String(RefreshNotComplete)))
        return;
    // Dropping the remembered row keeps a refresh from moving the selection.
    m_reselect.clear();
    StartRead(*m_table);
}

void TVLanPortInfomationForm::SetBtnClick()
{
    if (!m_table || RefuseWhileBusy(*m_table, QLatin1String(RefreshNotComplete)))
        return;
    const QList<QTreeWidgetItem*> selected = LV_dot1qPortVlanEntry->selectedItems();
    if (selected.isEmpty())
        return;
    // Column 0 is Port, so the remembered text is the port number shown in the list.
    m_reselect = selected.first()->text(0);
    // On success m_reselect stays set for the read-finished callback; on failure the rows are
    // still listed, so the row is selected again now.
    if (!RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); }))
        ReselectRow();
}

void TVLanPortInfomationForm::ReselectRow()
{
    if (m_reselect.isEmpty())
        return;
    // Emptied before the search, so a port that is no longer listed is tried only once.
    const QString port = std::exchange(m_reselect, QString());
    for (int i = 0; i < LV_dot1qPortVlanEntry->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = LV_dot1qPortVlanEntry->topLevelItem(i);
        // The first row whose port text matches wins; with no match the selection is left as the
        // read left it.
        if (item->text(0) == port) {
            LV_dot1qPortVlanEntry->setCurrentItem(item);
            LV_dot1qPortVlanEntry->scrollToItem(item);
            return;
        }
    }
}
