/*
 * Base for the LLDP port windows whose TLV column is edited through a check box dialog. The
 * constructor only creates the list, the port label, the TLV edit and the counter. A derived
 * constructor then adds its own rows to DetailRows and calls Build once, which lays out the
 * window, binds the table with the TLV column shown and written as names, and starts the first
 * read. A click on the TLV edit opens the dialog for the selected row, and Edit writes the row
 * back.
 */
#include "windows/LldpTlvPortTableForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "windows/LldpBitNameRequest2Edits.h"
#include "windows/LldpTlvDialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr char TlvFormat[] = "%s{l256}";
}

LldpTlvPortTableForm::LldpTlvPortTableForm(QWidget* owner, const char* listName) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    m_list = NamedControl<QTreeWidget>(listName, this);
    VRX_NAMED(PortText, QStringLiteral(" "), this);
    VRX_NAMED(PortEditLabel, QStringLiteral("Port Number"), this);
    VRX_NAMED(TLVsEdit, this);
    VRX_NAMED(StaticText1, this);
    // The event filter turns a click on the TLV edit into TLVsEditClick.
    TLVsEdit->installEventFilter(this);
}

LldpTlvPortTableForm::~LldpTlvPortTableForm() = default;

QFormLayout* LldpTlvPortTableForm::DetailRows()
{
    auto* rows = new QFormLayout;
    rows->addRow(PortEditLabel, PortText);
    return rows;
}

void LldpTlvPortTableForm::Build(const NmSNMPVarDescriptor* table, LldpBitNames::Kind kind, int tlvColumn,
                                 LldpTlvDialog* dialog, QFormLayout* details,
                                 const std::function<void(LldpBitNameRequest2Edits&)>& bindDetails)
{
    m_dialog = dialog;
    // The TLV row comes after the rows the derived window already added.
    details->addRow(QStringLiteral("TLVs TX Enable"), TLVsEdit);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    EditBtn = MakeButton("EditBtn", QStringLiteral("Edit"), [this] { EditBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("Samples"), this));
    counter->addWidget(StaticText1);
    counter->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(counter);
    left->addLayout(details);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, EditBtn, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 460);

    // Edit stays disabled until a row is selected or the TLV dialog is opened.
    EditBtn->setEnabled(false);
    PortEditLabel->setEnabled(false);
    CountRows(m_list, StaticText1);
    try {
        m_table = Bindings()->create<LldpBitNameRequest2Edits>();
        m_table->Request.varList = NmSNMPVarList(table, 3, 1);
        // Marked edited, so a write turns this column's names back into bits.
        m_table->ShowBitNames(tlvColumn, kind, true);
        m_table->BindListView(m_list, false);
        m_table->OnGetResult = Bindings()->readyWhenFinished();
        m_table->SetStatusPanel(StatusPanel());
        // Column 0 is shown as the selected row's port number.
        m_table->BindControl(0, PortText);
        bindDetails(*m_table);
        // NamesOf finds this edit through the binding and writes its text as the column's names.
        m_table->BindEdit(tlvColumn, QLatin1String(TlvFormat), TLVsEdit);
        WhenSelectionChanges(m_list, [this] { SelectionChanged(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void LldpTlvPortTableForm::SelectionChanged()
{
    EditBtn->setEnabled(!m_list->selectedItems().isEmpty());
}

void LldpTlvPortTableForm::RefreshBtnClick()
{
    if (!m_table || m_table->Busy)
        return;
    // The port label and Edit are reset because the selection no longer matches the rows being
    // reread.
    PortText->setText(QStringLiteral(" "));
    EditBtn->setEnabled(false);
    StartRead(*m_table);
}

void LldpTlvPortTableForm::EditBtnClick()
{
    // A write needs a selected row and an idle binding.
    if (!m_table || m_list->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
}

void LldpTlvPortTableForm::TLVsEditClick()
{
    // The set edited belongs to a port: without one there is nothing to write.
    if (!m_dialog || m_list->selectedItems().isEmpty())
        return;
    // Edit is enabled even if the dialog is then closed without changes.
    EditBtn->setEnabled(true);
    m_dialog->Run(TLVsEdit);
}

bool LldpTlvPortTableForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TLVsEdit && event->type() == QEvent::MouseButtonRelease)
        TLVsEditClick();
    // The event is always passed on, so the edit still handles the click itself.
    return TableEditorForm::eventFilter(watched, event);
}
