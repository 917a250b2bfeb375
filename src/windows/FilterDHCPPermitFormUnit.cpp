/*
 * Builds the DHCP offer permit window: an entry list, edits for the server IP and client MAC, a
 * port grid for unit 1, and a hidden status box holding the row status to write. The constructor
 * binds all of these to one table binding and starts reading it at once. Selecting a row locks the
 * two key edits and enables Delete; clearing the selection empties and unlocks them. Add and
 * Delete set the hidden status and write, then clear the selection and the keys. Refresh, Add and
 * Delete do nothing while the binding is busy.
 */
#include "windows/FilterDHCPPermitFormUnit.h"

#include "data/DataDhcpScreeningForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/DeviceModels.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TFilterDHCPPermitForm> registered;
// Given to AddUnit together with PortBits: at 12 slots a row, 56 bits fill four full rows and 8
// slots of a fifth.
constexpr int SlotsPerRow = 12;
} // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("DHCP Offer Permit Entry Settings"));
    SetRefusesCloseWhileBusy(false);
    VRX_NAMED(LV_Permit, this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("IP Address"), VRX_NAMED(edtIpAddr, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(edtMacAddr, this));
    VRX_NAMED(ComboStatus, this);
    // The status box is bound like a field but never shown. Add and Delete set its index to pick
    // the row status that goes out with the write.
    ComboStatus->hide();
    VRX_NAMED(StaticText1, this);
    auto* portBox = new QScrollArea(this);
    portBox->setObjectName(QStringLiteral("ScrollBox1"));
    portBox->setWidgetResizable(true);
    PortGrid = new TPortUitForm(portBox);
    portBox->setWidget(PortGrid);
    PortGrid->AddUnit(QStringLiteral("Unit1"), 1, PortBits, SlotsPerRow);
    const QString model = QLatin1String(ManagedModelShortName);
    // The unit shows as many ports as the managed model has, looked up by its short name.
    PortGrid->ShowUnit(1, model, PortCountOfModel(model));
    portBox->setMinimumHeight(160);
    StatusBar1 = MakeStatusBar();
    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnAdd = MakeButton("btnAdd", QStringLiteral("Add"), [this] { btnAddClick(); });
    btnDelete = MakeButton("btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnGet, btnAdd, btnDelete, btnClose})
        buttons->addWidget(button);
    buttons->addWidget(StaticText1);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(LV_Permit, 1);
    left->addLayout(fields);
    left->addWidget(portBox);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 560);

    m_table = CreateBinding(DataDhcpScreeningForms::offerPermitTable, 3, 2, LV_Permit);
    m_table->Asynchronous = false;
    m_table->BindEdit(ServerIp, QStringLiteral("%s{l15}"), edtIpAddr);
    m_table->BindEdit(ClientMac, QStringLiteral("%s{l12}"), edtMacAddr);
    // Unit 1's port bits are bound to the Ports column, so the ticks are read and written with the
    // row.
    PortGrid->BindUnitBits(*m_table, Ports, 1, PortBits);
    m_table->BindDropDownList(Status, ComboStatus);
    CountRows(LV_Permit, StaticText1);
    // RowClicked follows selection changes rather than clicks, so keyboard moves and
    // clearSelection reach it as well.
    connect(LV_Permit->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { RowClicked(); });
    StartRead(*m_table);
    // Delete stays off until a row is selected.
    btnDelete->setEnabled(false);
}

TFilterDHCPPermitForm::~TFilterDHCPPermitForm() = default;

void TFilterDHCPPermitForm::ClearKeys()
{
    // Re-enables the key edits that RowClicked locks while a row is selected, and empties the keys
    // and every port tick for a new entry.
    edtIpAddr->setEnabled(true);
    edtMacAddr->setEnabled(true);
    edtIpAddr->clear();
    edtMacAddr->clear();
    PortGrid->ClearAll();
}

void TFilterDHCPPermitForm::RowClicked()
{
    const bool selected = !LV_Permit->selectedItems().isEmpty();
    btnDelete->setEnabled(selected);
    if (selected) {
        edtIpAddr->setEnabled(false);
        edtMacAddr->setEnabled(false);
    } else {
        ClearKeys();
    }
}

void TFilterDHCPPermitForm::btnGetClick()
{
    if (m_table->Busy)
        return;
    // After a refresh the form goes back to its empty add state, with Delete disabled.
    StartRead(*m_table);
    btnDelete->setEnabled(false);
    ClearKeys();
}

void TFilterDHCPPermitForm::btnAddClick()
{
    if (m_table->Busy)
        return;
    // At least one port must be ticked. With none, the grid itself is refused before any address
    // is checked.
    if (PortGrid->CheckedCount(1, PortBits) == 0) {
        FormInputChecks::Refuse(PortGrid, QLatin1String(SelectPorts));
        return;
    }
    // Each check shows its own message, so the handler simply returns on the first failure.
    if (!FormInputChecks::RequireDottedQuad(edtIpAddr, FormInputChecks::IpWording::UpperIp)
        || !FormInputChecks::RequireMacDigits(edtMacAddr))
        return;
    // Index 3 of the status box is createAndGo, and the write that follows carries it.
    ComboStatus->setCurrentIndex(StatusCreateAndGo);
    RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
    LV_Permit->clearSelection();
    btnDelete->setEnabled(false);
    ClearKeys();
}

void TFilterDHCPPermitForm::btnDeleteClick()
{
    if (m_table->Busy || LV_Permit->selectedItems().isEmpty())
        return;
    ComboStatus->setCurrentIndex(StatusDestroy);
    // Index 5 is destroy, and the port list is left out of this write.
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        flags.exclude({Ports});
        return m_table->Set(false, true);
    });
    LV_Permit->clearSelection();
    btnDelete->setEnabled(false);
    ClearKeys();
}
