/*
 * The IGMP snooping group table, read-only. The base list form shows the groups; this adds a
 * detail panel of labels and read-only edits and three stacking port grids (include, exclude,
 * router), each on its own page. FormCreate binds the nine columns through the callback; no write
 * is offered.
 */
#include "windows/IGMP_SnoopingGroupTableFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/StackingPortUitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const FormRegistrar<TIGMP_SnoopingGroupTableForm> registered;
}

TIGMP_SnoopingGroupTableForm::TIGMP_SnoopingGroupTableForm(QWidget* owner)
    : SnoopingGroupListForm(owner, QStringLiteral("IGMP Snooping Group Table"))
{
    NameAfterClass(this);
    auto* detail = new QWidget(this);
    auto* fields = new QFormLayout(detail);
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(stVlanID, detail));
    fields->addRow(QStringLiteral("Source Address"), VRX_NAMED(stSourceAddress, detail));
    fields->addRow(QStringLiteral("Group Address"), VRX_NAMED(stGroupAddress, detail));
    fields->addRow(QStringLiteral("Up Time"), ShowOnly(VRX_NAMED(InputUpTime, detail)));
    fields->addRow(QStringLiteral("Expiry Time"), ShowOnly(VRX_NAMED(InputExpiryTime, detail)));
    fields->addRow(QStringLiteral("Report Count"), ShowOnly(VRX_NAMED(txtReportCount, detail)));
    // Each page gets its own scroll box name, and all three grids have GridSlots (32) slots.
    IncludeGrid = PortGridPage::AddStacking(PageControl1, "ScrollBox1", QStringLiteral("Include Ports"), GridSlots);
    ExcludeGrid = PortGridPage::AddStacking(PageControl1, "ScrollBox2", QStringLiteral("Exclude Ports"), GridSlots);
    RouterGrid = PortGridPage::AddStacking(PageControl1, "ScrollBox3", QStringLiteral("Router Ports"), GridSlots);
    for (TPortUitForm* grid : {IncludeGrid, ExcludeGrid, RouterGrid})
        AddGrid(grid);
    LayOut(detail);

    FormCreate(DataMulticastForms::igmpSnoopingGroupTable, 2, 3, [this](NmSNMPRequest2Edits& table) {
        table.BindControl(Vlan, stVlanID);
        table.BindControl(SourceAddress, stSourceAddress);
        table.BindControl(GroupAddress, stGroupAddress);
        // All three grids bind their column with the same arguments, so each port list maps onto
        // the same 32 slots.
        IncludeGrid->BindUnitBits(table, IncludePorts, 1, GridSlots);
        ExcludeGrid->BindUnitBits(table, ExcludePorts, 1, GridSlots);
        RouterGrid->BindUnitBits(table, RouterPorts, 1, GridSlots);
        table.BindEdit(UpTime, QStringLiteral("%i"), InputUpTime);
        table.BindEdit(ExpiryTime, QStringLiteral("%i"), InputExpiryTime);
        table.BindEdit(ReportCount, QStringLiteral("%i"), txtReportCount);
    });
}
