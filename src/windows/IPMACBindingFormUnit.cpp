#include "windows/IPMACBindingFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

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
const FormRegistrar<TIPMACBindingForm> registered;
}

TIPMACBindingForm::TIPMACBindingForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IP-MAC Binding"));
    StatusBar1 = MakeStatusBar();
    VRX_NAMED(ListView1, this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("IP Address"), VRX_NAMED(edtIpAddr, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(edtMacAddr, this));
    VRX_NAMED(cbxActive, this);
    VRX_NAMED(ComboStatus, this);
    cbxActive->hide();
    cbxActive->setEnabled(false);
    ComboStatus->hide();
    VRX_NAMED(StackingPortPanel, this);
    PortGrid = PortGridPage::Fill(StackingPortPanel);

    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnEdit = MakeButton("btnEdit", QStringLiteral("Edit"), [this] { btnEditClick(); });
    btnAdd = MakeButton("btnAdd", QStringLiteral("Add"), [this] { btnAddClick(); });
    btnDelete = MakeButton("btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnGet, btnEdit, btnAdd, btnDelete, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(fields);
    left->addWidget(StackingPortPanel, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 600);

    FormCreate();
}

TIPMACBindingForm::~TIPMACBindingForm() = default;

void TIPMACBindingForm::FormCreate()
{
    try {
        m_table = CreateBinding(DataAccessProtectionForms::ipMacBindingTable, 3, 1, ListView1);
        m_table->Asynchronous = false;
        m_table->BindEdit(IpIndex, QStringLiteral("%s{l16}"), edtIpAddr);
        m_table->BindEdit(Mac, QStringLiteral("%s{l12}"), edtMacAddr);
        m_table->BindDropDownList(AclStatus, cbxActive);
        m_table->BindBits(Ports, TPortUitForm::BitNumberText(), PortGrid->UnitPortControls());
        m_table->BindDropDownList(RowStatus, ComboStatus);
        // After the binding's own selection handler has filled the controls.
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { ListView1Click(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    cbxActive->setCurrentIndex(AclActive);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TIPMACBindingForm::ClearDetail()
{
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
    btnAdd->setEnabled(true);
    edtIpAddr->setEnabled(true);
    edtIpAddr->clear();
    edtMacAddr->clear();
    PortGrid->ClearAll();
}

void TIPMACBindingForm::ListView1Click()
{
    if (ListView1->selectedItems().isEmpty()) {
        ClearDetail();
        return;
    }
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
    btnAdd->setEnabled(false);
    edtIpAddr->setEnabled(false);
}

void TIPMACBindingForm::btnGetClick()
{
    if (!m_table || m_table->Busy)
        return;
    StartRead(*m_table);
    ClearDetail();
    cbxActive->setEnabled(false);
}

bool TIPMACBindingForm::InputAcceptable()
{
    return FormInputChecks::RequireDottedQuad(edtIpAddr, FormInputChecks::IpWording::LowerIp)
           && FormInputChecks::RequireMacDigits(edtMacAddr);
}

void TIPMACBindingForm::WriteRow(int status, bool withAclAndMode)
{
    if (status >= 0)
        ComboStatus->setCurrentIndex(status);
    RunWrites(*m_table, [this, withAclAndMode](NmVarFlagGuard& flags) {
        if (!withAclAndMode)
            flags.exclude({AclStatus, Mode});
        return m_table->Set(false, true);
    });
    ClearDetail();
}

void TIPMACBindingForm::btnEditClick()
{
    if (!m_table || m_table->Busy || ListView1->selectedItems().isEmpty() || !InputAcceptable())
        return;
    // Every writable column; "Mode" keeps what the selected row holds.
    WriteRow(-1, true);
}

void TIPMACBindingForm::btnAddClick()
{
    if (!m_table || m_table->Busy || !InputAcceptable())
        return;
    WriteRow(StatusCreateAndGo, false);
}

void TIPMACBindingForm::btnDeleteClick()
{
    if (!m_table || m_table->Busy || ListView1->selectedItems().isEmpty())
        return;
    WriteRow(StatusDestroy, false);
}

void TIPMACBindingForm::btnCloseClick()
{
    close();
}

void TIPMACBindingForm::FormClose()
{
    ListView1->clearSelection();
    PortGrid->ClearAll();
    TableEditorForm::FormClose();
}
