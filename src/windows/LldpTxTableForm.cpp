/*
 * Builds the window shared by the transmit tables: a list bound to the given table, a detail area
 * for the selected row's port number, second index and TX choice, and Refresh, Set, Stop and Close
 * buttons. The constructor binds the first three columns to the detail controls and starts the
 * first read, and a change of selection turns Set on or off. Set writes through the binding and
 * clears the details. Refresh clears the details before it reads again. Stop marks the request
 * inactive and the window ready. If the binding cannot be made, m_table stays null, so every
 * button handler returns at once.
 */
#include "windows/LldpTxTableForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

LldpTxTableForm::LldpTxTableForm(QWidget* owner, const char* listName, const NmSNMPVarDescriptor* table,
                                 const QString& indexLabel)
    : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    // The list takes its object name from listName, so each derived window gives its own list a
    // name.
    m_list = NamedControl<QTreeWidget>(listName, this);
    VRX_NAMED(Label1, QStringLiteral("Port Number"), this);
    VRX_NAMED(Label2, indexLabel, this);
    VRX_NAMED(PortNumberText, QStringLiteral(" "), this);
    VRX_NAMED(IndexText, QStringLiteral(" "), this);
    VRX_NAMED(TXComboBox, this);
    VRX_NAMED(StaticText1, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });

    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("Samples"), this));
    counter->addWidget(StaticText1);
    counter->addStretch(1);
    auto* details = new QFormLayout;
    details->addRow(Label1, PortNumberText);
    details->addRow(Label2, IndexText);
    details->addRow(QStringLiteral("TX Enable"), TXComboBox);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(counter);
    left->addLayout(details);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, SetBtn, btnStop, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(560, 460);

    // StaticText1, shown after "Samples", keeps count of the list's rows.
    CountRows(m_list, StaticText1);
    try {
        // If this throws, no control is bound, no read starts and m_table stays null.
        m_table = CreateBinding(table, 3, 2, m_list);
        m_table->BindControl(0, PortNumberText);
        m_table->BindControl(1, IndexText);
        m_table->BindDropDownList(2, TXComboBox);
        // Set is usable only while a row is selected, because it writes that row.
        connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { SetBtn->setEnabled(!m_list->selectedItems().isEmpty()); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        // The window is marked ready even though no read was started, and the error goes to the
        // status panel.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // This runs after both the success and the failure path, so Set always starts disabled until a
    // row is picked.
    SetBtn->setEnabled(false);
    Label1->setEnabled(false);
    Label2->setEnabled(false);
}

LldpTxTableForm::~LldpTxTableForm() = default;

void LldpTxTableForm::ClearDetails()
{
    // A single space blanks the labels in the same way the constructor fills them, and index -1
    // leaves the combo box with no choice; Set goes off because no row's details are shown.
    PortNumberText->setText(QStringLiteral(" "));
    IndexText->setText(QStringLiteral(" "));
    TXComboBox->setCurrentIndex(-1);
    SetBtn->setEnabled(false);
}

void LldpTxTableForm::RefreshBtnClick()
{
    if (!m_table)
        return;
    // While a read is running or the window is not ready, Refresh is refused with RefreshRefused
    // instead of starting a second read.
    if (!Ready() || m_table->Busy) {
        NmDialogs::showMessage(this, QLatin1String(RefreshRefused));
        return;
    }
    // The old row's details are cleared before the new read, so they are never shown against new
    // data.
    ClearDetails();
    StartRead(*m_table);
}

void LldpTxTableForm::SetBtnClick()
{
    // With no row selected the click is ignored silently; thanks to short-circuiting,
    // RefuseWhileBusy is only asked once a table and a selection exist.
    if (!m_table || m_list->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // Each write waits (bounded) for the device's answer before the table
    // is read again.
    RunWrites(*m_table, [this](NmVarFlagGuard&) {
        // The result of Set is handed back to RunWrites as the outcome of the write; the details
        // are cleared whether or not the device took it.
        const bool written = m_table->Set(false, true);
        ClearDetails();
        return written;
    });
}

void LldpTxTableForm::btnStopClick()
{
    if (!m_table)
        return;
    // Stop only marks the request inactive and the window ready; it clears neither the list nor
    // the details.
    m_table->Request.active = false;
    Bindings()->setReady(true);
}
