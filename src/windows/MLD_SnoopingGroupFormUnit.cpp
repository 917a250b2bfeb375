/*
 * Builds the MLD snooping group window on the shared snooping-group list. It adds a read-only
 * detail panel with VLAN ID, group address and source address, plus two port-grid pages for the
 * include and exclude ports. The callback given to FormCreate binds the table's five columns, in
 * the order of Column, to these controls.
 */
#include "windows/MLD_SnoopingGroupFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {
const FormRegistrar<TMLD_SnoopingGroupForm> registered;
}

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(QWidget* owner)
    : SnoopingGroupListForm(owner, QStringLiteral("MLD Snooping Group Information"))
{
    NameAfterClass(this);
    auto* detail = new QWidget(this);
    auto* fields = new QFormLayout(detail);
    fields->addRow(QStringLiteral("VLAN ID"), ShowOnly(VRX_NAMED(VIDEdit, detail)));
    fields->addRow(QStringLiteral("Group Address"), ShowOnly(VRX_NAMED(edtIPAddress, detail)));
    fields->addRow(QStringLiteral("Source Address"), ShowOnly(VRX_NAMED(edtMAC, detail)));
    // Each grid gets its own page in PageControl1, and AddGrid adds it to the grids the base
    // keeps.
    IncludeGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Include Port"));
    ExcludeGrid = PortGridPage::Add(PageControl1, "ScrollBox2", QStringLiteral("Exclude Port"));
    AddGrid(IncludeGrid);
    AddGrid(ExcludeGrid);
    LayOut(detail);

    FormCreate(DataMulticastForms::mldSnoopingGroupTable, 3, 3, [this](NmSNMPRequest2Edits& table) {
        table.BindEdit(Vlan, QStringLiteral("%i"), VIDEdit);
        // Only the group address has the {l32} suffix in its format; the source address is bound
        // with plain "%s".
        table.BindEdit(GroupAddress, QStringLiteral("%s{l32}"), edtIPAddress);
        table.BindEdit(SourceAddress, QStringLiteral("%s"), edtMAC);
        // Each grid shows its column's ports as bits on the unit's port controls.
        IncludeGrid->BindUnitBits(table, IncludePorts);
        ExcludeGrid->BindUnitBits(table, ExcludePorts);
    });
}
