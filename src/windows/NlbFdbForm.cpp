/*
 * Implements the shared NLB FDB window used by the unicast and multicast subclasses, which differ
 * only in the descriptor table and the withVlan flag. The constructor builds the entry list, the
 * key edits, a hidden row status list and an egress port grid; each subclass calls FormCreate
 * after naming itself, which binds the table and starts the first read. Column() shifts each
 * descriptor position by one when the VLAN is the first column. Add and Delete drive the row
 * through the hidden status list, and row selection decides which buttons and key edits are
 * usable.
 */
#include "windows/NlbFdbForm.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/ScreenGrowth.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Descriptor positions without the VLAN column.
constexpr int MacColumn = 0;
constexpr int EgressColumn = 1;
// These are shifted by Column(): in the multicast table EgressColumn 1 becomes descriptor 2 and
// RowStatusColumn 2 becomes 3.
constexpr int RowStatusColumn = 2;
} // namespace

NlbFdbForm::NlbFdbForm(QWidget* owner, const NmSNMPVarDescriptor* table, bool withVlan)
    : TableEditorForm(owner), m_descriptors(table), m_withVlan(withVlan)
{
    VRX_NAMED(LV_NlbFdbEntry, this);
    auto* fields = new QFormLayout;
    // Without a VLAN, ED_MulticastVID stays null, and later code tests it before use.
    if (withVlan)
        fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(ED_MulticastVID, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(ED_MACAddress, this));
    VRX_NAMED(UStatus, this);
    // Never shown: Add and Delete set its index just before writing.
    UStatus->hide();
    auto* box = new QScrollArea(this);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    EgressGrid = PortGridPage::Fill(box);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* left = new QVBoxLayout;
    left->addWidget(LV_NlbFdbEntry, 1);
    left->addLayout(fields);
    left->addWidget(box);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, AddBtn, DeleteBtn, btnClose}), StatusBar1);
    resize(600, 560);
    ScreenGrowth::GrowUnlessAtBaseDensity(this);
}

void NlbFdbForm::FormCreate()
{
    CreateBindings([this] {
        m_table = CreateBinding(m_descriptors, 3, m_withVlan ? 2 : 1, LV_NlbFdbEntry);
        if (m_withVlan)
            m_table->BindEdit(0, QLatin1String(FormInputChecks::VlanIdFormat), ED_MulticastVID);
        m_table->BindEdit(Column(MacColumn), QStringLiteral("%h"), ED_MACAddress);
        EgressGrid->BindUnitBits(*m_table, Column(EgressColumn));
        m_table->BindDropDownList(Column(RowStatusColumn), UStatus);
        WhenSelectionChanges(LV_NlbFdbEntry, [this] { RowSelected(); });
        StartRead(*m_table);
    });
    // Runs once after binding so the buttons start in the no-selection state: Add enabled, Set and
    // Delete disabled.
    RowSelected();
}

void NlbFdbForm::RowSelected()
{
    // A selected row's keys name that row, so the key edits are locked while one is selected.
    const bool selected = !LV_NlbFdbEntry->selectedItems().isEmpty();
    if (ED_MulticastVID)
        ED_MulticastVID->setEnabled(!selected);
    ED_MACAddress->setEnabled(!selected);
    SetBtn->setEnabled(selected);
    DeleteBtn->setEnabled(selected);
    AddBtn->setEnabled(!selected);
}

void NlbFdbForm::RefreshBtnClick()
{
    // A click during a running request is ignored without a message.
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}

void NlbFdbForm::AddBtnClick()
{
    if (!m_table)
        return;
    // The VLAN is required only when its edit exists, and the message names it only then.
    if (ED_MACAddress->text().isEmpty() || (ED_MulticastVID && ED_MulticastVID->text().isEmpty())) {
        NmDialogs::showMessage(this, QLatin1String(m_withVlan ? InputVlanAndMac : InputMac));
        return;
    }
    if (ED_MulticastVID
        && !FormInputChecks::RequireFormat(ED_MulticastVID, QLatin1String(FormInputChecks::VlanIdFormat)))
        return;
    if (RefuseWhileBusy(*m_table))
        return;
    // The row is created by writing status createAndGo together with the typed fields.
    UStatus->setCurrentIndex(StatusCreateAndGo);
    RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
}

void NlbFdbForm::DeleteBtnClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    UStatus->setCurrentIndex(StatusDestroy);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Deleting sends status destroy without the egress port list.
        flags.exclude({Column(EgressColumn)});
        return m_table->Set(false, true);
    });
}

void NlbFdbForm::SetBtnClick()
{
    if (!m_table || LV_NlbFdbEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // The entry list is reread only after a successful write.
    if (RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); }, false))
        RefreshBtnClick();
}

TNLBUnicastFDBForm::TNLBUnicastFDBForm(QWidget* owner) : NlbFdbForm(owner, DataTableEditorForms::nlbUnicastFdbTable, false)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("NLB Unicast FDB Settings"));
    FormCreate();
}

TNLBMulticastFDBForm::TNLBMulticastFDBForm(QWidget* owner)
    : NlbFdbForm(owner, DataTableEditorForms::nlbMulticastFdbTable, true)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("NLB Multicast FDB Settings"));
    FormCreate();
}

namespace {
const FormRegistrar<TNLBUnicastFDBForm> registeredUnicast;
const FormRegistrar<TNLBMulticastFDBForm> registeredMulticast;
}
