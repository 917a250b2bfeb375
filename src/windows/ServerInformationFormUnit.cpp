/*
 * Edits the device's table of authentication servers: the list shows the rows last read, and the
 * fields below hold one server's address, protocol, port, key, time-out, retry count and row
 * status. Selecting a row switches the buttons from adding to editing and locks the address and
 * protocol, and ProtocolComboBoxChange then enables only the fields that protocol uses. Add, Edit
 * and Delete each pass RunWrites a lambda that marks which columns to leave out before calling
 * Set. After every write and every Refresh, ClearDetail and ResetButtons return the window to its
 * empty adding state.
 */
#include "windows/ServerInformationFormUnit.h"

#include "data/DataAuthenticationForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TServerInformationForm> registered;

// Positions in the server table.
constexpr int ServerIp = 0;
constexpr int Protocol = 1;
constexpr int Port = 2;
constexpr int Key = 3;
constexpr int Timeout = 4;
constexpr int RetryCount = 5;
constexpr int RowStatus = 6;
} // namespace

TServerInformationForm::TServerInformationForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Server Information"));
    VRX_NAMED(ListView1, this);
    VRX_NAMED(IPEdit, this);
    VRX_NAMED(ProtocolComboBox, this);
    VRX_NAMED(PortEdit, this);
    VRX_NAMED(KeyEdit, this);
    KeyEdit->setEchoMode(QLineEdit::Password); // a secret: never shown
    VRX_NAMED(TimeoutEdit, this);
    VRX_NAMED(RetryCEdit, this);
    VRX_NAMED(RowComboBox, this);
    VRX_NAMED(txtStatic1, QStringLiteral("0"), this);
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    EditButton = MakeButton("EditButton", QStringLiteral("Edit"), [this] { EditButtonClick(); });
    AddButton = MakeButton("AddButton", QStringLiteral("Add"), [this] { AddButtonClick(); });
    DeleteButton = MakeButton("DeleteButton", QStringLiteral("Delete"), [this] { DeleteButtonClick(); });
    CloseButton = MakeButton("CloseButton", QStringLiteral("Close"), [this] { close(); });

    auto* detail = new QFormLayout;
    detail->addRow(QStringLiteral("Server IP"), IPEdit);
    detail->addRow(QStringLiteral("Server Auth Protocol"), ProtocolComboBox);
    detail->addRow(QStringLiteral("Server Auth Port"), PortEdit);
    detail->addRow(QStringLiteral("Server Auth Key"), KeyEdit);
    detail->addRow(QStringLiteral("Server Timeout"), TimeoutEdit);
    detail->addRow(QStringLiteral("Server Retry Count"), RetryCEdit);
    detail->addRow(QStringLiteral("Server Row Status"), RowComboBox);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(detail);
    QVBoxLayout* buttons = ButtonColumn({GetButton, EditButton, AddButton, DeleteButton, CloseButton});
    buttons->addWidget(txtStatic1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(680, 520);

    // If any binding call throws, the window still opens, marked ready and with the error on the
    // status line; every handler first tests m_table.
    try {
        m_table = CreateBinding(DataAuthenticationForms::serverInformationTable, 3, 2, ListView1);
        m_table->Asynchronous = false;
        m_table->BindEdit(ServerIp, QStringLiteral("%s{l16}"), IPEdit);
        m_table->BindDropDownList(Protocol, ProtocolComboBox);
        m_table->BindEdit(Port, QStringLiteral("%i{n1x65535l5}"), PortEdit);
        m_table->BindEdit(Key, QStringLiteral("%s{l254}"), KeyEdit);
        m_table->BindEdit(Timeout, QStringLiteral("%i{n1x255}"), TimeoutEdit);
        m_table->BindEdit(RetryCount, QStringLiteral("%i{n1x255}"), RetryCEdit);
        m_table->BindDropDownList(RowStatus, RowComboBox);
        CountRows(ListView1, txtStatic1);
        connect(ProtocolComboBox, &QComboBox::activated, this, [this] { ProtocolComboBoxChange(); });
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        // These four start empty, so a first Add that leaves them alone writes none of them (see
        // LeaveOutEmptyFields).
        for (QLineEdit* edit : {PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
            edit->clear();
        // createAndGo is the only row status AddButtonClick accepts, so it is the default.
        RowComboBox->setCurrentIndex(StatusCreateAndGo);
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    IPEdit->clear();
    ResetButtons();
}

TServerInformationForm::~TServerInformationForm() = default;

// In the adding state no row is being edited, so Edit and Delete are off and the address and
// protocol can be typed.
void TServerInformationForm::ResetButtons()
{
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    IPEdit->setEnabled(true);
    ProtocolComboBox->setEnabled(true);
    AddButton->setEnabled(true);
}

// Key and retry are enabled again because ProtocolComboBoxChange may have turned them off for the
// last protocol; index -1 leaves both combos with no choice.
void TServerInformationForm::ClearDetail()
{
    for (QLineEdit* edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit})
        edit->clear();
    KeyEdit->setEnabled(true);
    RetryCEdit->setEnabled(true);
    ProtocolComboBox->setCurrentIndex(-1);
    RowComboBox->setCurrentIndex(-1);
}

// Index 2 (TACACS+) keeps the key, then clears and disables the retry count. Index 3 (RADIUS)
// enables both. Any other index, -1 included, clears and disables the key and enables the retry
// count. A cleared edit is then left out of the write.
void TServerInformationForm::ProtocolComboBoxChange()
{
    const int protocol = ProtocolComboBox->currentIndex();
    const bool keyed = protocol == ProtocolTacacsPlus || protocol == ProtocolRadius;
    if (!keyed)
        KeyEdit->clear();
    KeyEdit->setEnabled(keyed);
    const bool retries = protocol != ProtocolTacacsPlus;
    if (!retries)
        RetryCEdit->clear();
    RetryCEdit->setEnabled(retries);
}

// With a row selected, the address and protocol are locked because AddButtonClick treats that pair
// as what tells two servers apart. The protocol rule is then applied to the protocol the combo now
// shows.
void TServerInformationForm::ListView1Click()
{
    if (ListView1->selectedItems().isEmpty()) {
        ResetButtons();
        ClearDetail();
        return;
    }
    EditButton->setEnabled(true);
    DeleteButton->setEnabled(true);
    IPEdit->setEnabled(false);
    ProtocolComboBox->setEnabled(false);
    AddButton->setEnabled(false);
    ProtocolComboBoxChange();
}

void TServerInformationForm::GetButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    StartRead(*m_table);
    ResetButtons();
    ClearDetail();
}

// An empty field's column is dropped from the write, so Edit keeps the stored value; a key is sent
// only when one is typed.
void TServerInformationForm::LeaveOutEmptyFields(NmVarFlagGuard& flags) const
{
    const std::pair<int, QLineEdit*> fields[] = {{Port, PortEdit}, {Key, KeyEdit}, {Timeout, TimeoutEdit},
                                                 {RetryCount, RetryCEdit}};
    for (const auto& [column, edit] : fields)
        if (edit->text().isEmpty())
            flags.exclude({column});
}

// Runs whatever RunWrites returned, so a failed write also clears what was typed.
void TServerInformationForm::AfterWrite()
{
    ResetButtons();
    ClearDetail();
}

void TServerInformationForm::AddButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    // The checks stop at the first refusal, in this order: a dotted-quad address, a chosen
    // protocol, no listed duplicate, and a row status of createAndGo.
    if (!FormInputChecks::RequireDottedQuad(IPEdit)
        || !FormInputChecks::RequireText(ProtocolComboBox, QLatin1String(ProtocolMissing)))
        return;
    // Compares the typed address and the protocol's text with columns 0 and 1 of each row from the
    // last read.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ListView1->topLevelItem(i);
        if (row->text(0) == IPEdit->text() && row->text(1) == ProtocolComboBox->currentText()) {
            FormInputChecks::Refuse(IPEdit, QLatin1String(DuplicateServer));
            return;
        }
    }
    if (RowComboBox->currentIndex() != StatusCreateAndGo) {
        FormInputChecks::Refuse(RowComboBox, QLatin1String(RowStateCreateAndGo));
        return;
    }
    // Everything goes out except the empty free-text fields; the row status carries createAndGo.
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        LeaveOutEmptyFields(flags);
        return m_table->Set(false, true);
    });
    AfterWrite();
}

void TServerInformationForm::EditButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    if (!FormInputChecks::RequireText(IPEdit, QLatin1String(ServerIpMissing))
        || !FormInputChecks::RequireText(ProtocolComboBox, QLatin1String(ProtocolMissing)))
        return;
    // Choosing destroy in the row status turns Edit into removing the selected row.
    const bool destroy = RowComboBox->currentIndex() == StatusDestroy;
    // Empty fields are left out: with all of them empty there is nothing to write.
    if (!destroy && PortEdit->text().isEmpty() && KeyEdit->text().isEmpty() && TimeoutEdit->text().isEmpty()
        && RetryCEdit->text().isEmpty())
        return;
    // A destroy sends the row status alone. Any other edit never sends it, so an edit cannot
    // change the row's state. With only Timeout filled, for example, Port, Key, RetryCount and
    // RowStatus are all left out.
    RunWrites(*m_table, [this, destroy](NmVarFlagGuard& flags) {
        if (destroy) {
            flags.sendOnly({RowStatus});
        } else {
            LeaveOutEmptyFields(flags);
            flags.exclude({RowStatus});
        }
        return m_table->Set(false, true);
    });
    AfterWrite();
}

void TServerInformationForm::DeleteButtonClick()
{
    if (!m_table || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // The bound combo is set to destroy first, because the RowStatus value written is the one it
    // shows.
    RowComboBox->setCurrentIndex(StatusDestroy);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        flags.sendOnly({RowStatus});
        return m_table->Set(false, true);
    });
    AfterWrite();
}
