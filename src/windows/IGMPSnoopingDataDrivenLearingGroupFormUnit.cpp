/*
 * The data-driven learning group window. The list, page control and status come from
 * SnoopingGroupListForm; this adds a detail panel for the selected group, a router-port grid page
 * and a Set button. FormCreate binds the six columns through the callback. Set writes Clear Group
 * for the selected row and clears the detail when the write succeeds.
 */
#include "windows/IGMPSnoopingDataDrivenLearingGroupFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {
const FormRegistrar<TIGMPSnoopingDataDrivenLearingGroupForm> registered;
}

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner)
    : SnoopingGroupListForm(owner, QStringLiteral("IGMP Snooping Data Driven Learning Group Table"))
{
    NameAfterClass(this);
    auto* detail = new QWidget(this);
    auto* fields = new QFormLayout(detail);
    fields->addRow(QStringLiteral("VID"), VRX_NAMED(stVID, detail));
    // The address and timers are shown read-only; Clear Group is the only field the user can
    // change.
    fields->addRow(QStringLiteral("Group Address"), ShowOnly(VRX_NAMED(edtIPAddress, detail)));
    fields->addRow(QStringLiteral("Up Time"), ShowOnly(VRX_NAMED(edtUptime, detail)));
    fields->addRow(QStringLiteral("Expiry Time"), ShowOnly(VRX_NAMED(edtExpiryTime, detail)));
    fields->addRow(QStringLiteral("Clear Group"), VRX_NAMED(CBoxClear, detail));
    // The grid page goes into the base's page control, and AddGrid hands the grid to the base.
    RouterGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Router Ports"));
    AddGrid(RouterGrid);
    btnSet = MakeButton("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    LayOut(detail);

    FormCreate(DataMulticastForms::dataDrivenLearningGroupTable, 3, 2, [this](NmSNMPRequest2Edits& table) {
        table.BindControl(Vlan, stVID);
        table.BindEdit(GroupAddress, QStringLiteral("%s{I}"), edtIPAddress);
        RouterGrid->BindUnitBits(table, RouterPorts);
        table.BindEdit(UpTime, QStringLiteral("%i"), edtUptime);
        table.BindEdit(ExpiryTime, QStringLiteral("%i"), edtExpiryTime);
        table.BindDropDownList(ClearGroup, CBoxClear);
    });
}

void TIGMPSnoopingDataDrivenLearingGroupForm::btnSetClick()
{
    NmSNMPRequest2Edits* table = TableBinding();
    // Needs a selected row. A busy table is refused with the NotComplete message instead of
    // starting a write.
    if (!table || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*table, QLatin1String(NotComplete)))
        return;
    // The selected group with the Clear Group chosen; nothing else is writable.
    if (RunWrites(*table, [table](NmVarFlagGuard&) {
            table->SelectedRowToValues();
            table->ControlsToValues(ClearGroup);
            return table->Set(false, false);
        }))
        ClearDetail();
}
