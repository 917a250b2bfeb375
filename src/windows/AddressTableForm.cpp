/*
 * Supplies the shared parts of the address-table windows. MakeAddressFields creates the list, the
 * address edits, the hidden status box and the port grid; the derived window adds its own controls
 * and buttons. LayOutAddressTable then places everything and records which buttons act on a row.
 * WatchSelection makes each selection change switch between row mode and ClearDetail's empty
 * state.
 */
#include "windows/AddressTableForm.h"

#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

AddressTableForm::AddressTableForm(QWidget* owner) : TableEditorForm(owner) {}

AddressTableForm::~AddressTableForm() = default;

QFormLayout* AddressTableForm::MakeAddressFields()
{
    StatusBar1 = MakeStatusBar();
    VRX_NAMED(ListView1, this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("IP Address"), VRX_NAMED(edtIpAddr, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(edtMacAddr, this));
    VRX_NAMED(ComboStatus, this);
    ComboStatus->hide();
    VRX_NAMED(StackingPortPanel, this);
    PortGrid = PortGridPage::Fill(StackingPortPanel);
    return fields;
}

void AddressTableForm::LayOutAddressTable(QFormLayout* fields, QLayout* buttons, QList<QPushButton*> rowButtons)
{
    m_rowButtons = std::move(rowButtons);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(fields);
    left->addWidget(StackingPortPanel, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 600);
}

void AddressTableForm::WatchSelection()
{
    WhenSelectionChanges(ListView1, [this] { ListView1Click(); });
}

void AddressTableForm::ClearDetail()
{
    for (QPushButton* button : m_rowButtons)
        button->setEnabled(false);
    // btnAdd is used without a null check, so the derived window must create it before ClearDetail
    // first runs.
    btnAdd->setEnabled(true);
    edtIpAddr->setEnabled(true);
    edtIpAddr->clear();
    edtMacAddr->clear();
    PortGrid->ClearAll();
}

void AddressTableForm::ListView1Click()
{
    if (ListView1->selectedItems().isEmpty()) {
        ClearDetail();
        return;
    }
    for (QPushButton* button : m_rowButtons)
        button->setEnabled(true);
    btnAdd->setEnabled(false);
    edtIpAddr->setEnabled(false);
}

void AddressTableForm::btnGetClick()
{
    // m_table is the inherited binding. Without one, or while a read runs, the click does nothing.
    if (!m_table || m_table->Busy)
        return;
    StartRead(*m_table);
    ClearDetail();
}

void AddressTableForm::btnCloseClick()
{
    close();
}

void AddressTableForm::FormClose()
{
    ListView1->clearSelection();
    PortGrid->ClearAll();
    TableEditorForm::FormClose();
}
