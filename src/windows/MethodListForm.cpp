/*
 * Shared base of the method list windows. A list is bound to a method list table with the list
 * name at column 0, the type of method m at 1+2m, its server group at 2+2m and the row status at
 * 9. Add, Edit and Delete each write through RunWrites, with a flag guard choosing the columns
 * sent; afterwards the details are cleared and the buttons reset. Methods after the first local or
 * none are ineffective: the user is asked whether to keep them, and if not they are left out.
 * Texts from the subclass supply the table, labels, messages and object names.
 */
#include "windows/MethodListForm.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Positions in the method list tables.
constexpr int ListName = 0;
constexpr int RowStatus = 9;
// Method 0 maps to columns 1 and 2, and method 3 to columns 7 and 8, just before the row status at
// 9.
int typeColumn(int method)
{
    return 1 + 2 * method;
}
int serverColumn(int method)
{
    return 2 + 2 * method;
}
// These are compared with the combo boxes' current text, not their index.
const QLatin1String Other("other");
const QLatin1String ServerGroup("server-group");
} // namespace

bool MethodListForm::MethodsEffective(const Slots& methods)
{
    // Only slots after the first local or none are changed by DropIneffective, so equality means
    // none of them holds a method; for example {TypeLocal, X, -1, -1} with X ≥ 0 becomes
    // {TypeLocal, -1, -1, -1} and gives false.
    return DropIneffective(methods) == methods;
}

MethodListForm::Slots MethodListForm::DropIneffective(Slots methods)
{
    // The local or none slot itself is kept; every later slot becomes -1.
    bool ended = false;
    for (int& slot : methods) {
        if (ended)
            slot = -1;
        else if (slot == TypeLocal || slot == TypeNone)
            ended = true;
    }
    return methods;
}

MethodListForm::MethodListForm(QWidget* owner, const Texts& texts) : TableEditorForm(owner), m_texts(texts)
{
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    m_name = new QLineEdit(this);
    // The Texts give the object names, so each subclass's controls carry the names it expects.
    m_name->setObjectName(QLatin1String(texts.nameEdit));
    for (int m = 0; m < MethodCount; ++m) {
        m_types[std::size_t(m)] = new QComboBox(this);
        m_types[std::size_t(m)]->setObjectName(texts.typeCombos[m]);
        m_servers[std::size_t(m)] = new QLineEdit(this);
        m_servers[std::size_t(m)]->setObjectName(texts.serverEdits[m]);
    }
    RowComboBox = new QComboBox(this);
    RowComboBox->setObjectName(QStringLiteral("RowComboBox"));
    StaticText1 = new QLabel(QStringLiteral("0"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    EditButton = MakeButton("EditButton", QStringLiteral("Edit"), [this] { EditButtonClick(); });
    AddButton = MakeButton("AddButton", QStringLiteral("Add"), [this] { AddButtonClick(); });
    DeleteButton = MakeButton("DeleteButton", QStringLiteral("Delete"), [this] { DeleteButtonClick(); });
    CloseButton = MakeButton("CloseButton", QStringLiteral("Close"), [this] { close(); });

    auto* detail = new QGridLayout;
    detail->addWidget(new QLabel(QLatin1String(texts.nameLabel), this), 0, 0);
    detail->addWidget(m_name, 0, 1);
    for (int m = 0; m < MethodCount; ++m) {
        // Grid row 0 holds the name, rows 1 to 4 the methods and row 5 the row status; the columns
        // are type label, type, server label, server.
        detail->addWidget(new QLabel(texts.typeLabels[m], this), 1 + m, 0);
        detail->addWidget(m_types[std::size_t(m)], 1 + m, 1);
        detail->addWidget(new QLabel(texts.serverLabels[m], this), 1 + m, 2);
        detail->addWidget(m_servers[std::size_t(m)], 1 + m, 3);
    }
    detail->addWidget(new QLabel(QLatin1String(texts.rowStatusLabel), this), 5, 0);
    detail->addWidget(RowComboBox, 5, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(detail);
    QVBoxLayout* buttons = ButtonColumn({GetButton, EditButton, AddButton, DeleteButton, CloseButton});
    buttons->addWidget(StaticText1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(760, 520);

    try {
        m_table = CreateBinding(texts.table, 3, 1, ListView1);
        // Writes run synchronously, so the result of Set is known before AfterWrite clears the
        // details.
        m_table->Asynchronous = false;
        m_table->BindEdit(ListName, QStringLiteral("%s{l15}"), m_name);
        for (int m = 0; m < MethodCount; ++m) {
            m_table->BindDropDownList(typeColumn(m), m_types[std::size_t(m)]);
            m_table->BindEdit(serverColumn(m), QStringLiteral("%s{l15}"), m_servers[std::size_t(m)]);
            // Only a choice of the user empties the method's server group.
            connect(m_types[std::size_t(m)], &QComboBox::activated, this, [this, m] { TypeChange(m); });
        }
        m_table->BindDropDownList(RowStatus, RowComboBox);
        CountRows(ListView1, StaticText1);
        // After the binding's own handler has put the row into the controls.
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        // The details start empty with createAndGo chosen, ready for Add.
        m_name->clear();
        for (QLineEdit* server : m_servers)
            server->clear();
        RowComboBox->setCurrentIndex(StatusCreateAndGo);
        ResetButtons();
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // This runs on both paths, so even after a binding error the buttons are reset and the server
    // edits follow their types.
    ResetButtons();
    ApplyTypeStates();
}

void MethodListForm::ResetButtons()
{
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    m_name->setEnabled(true);
    AddButton->setEnabled(true);
}

void MethodListForm::ClearDetail()
{
    m_name->clear();
    for (QLineEdit* server : m_servers)
        server->clear();
}

void MethodListForm::TypeChange(int method)
{
    QLineEdit* server = m_servers[std::size_t(method)];
    // The server edit is usable only for the server-group type, and it is emptied on every choice,
    // even when server group is chosen again.
    server->setEnabled(m_types[std::size_t(method)]->currentIndex() == TypeServerGroup);
    server->clear();
}

void MethodListForm::ApplyTypeStates()
{
    for (int m = 0; m < MethodCount; ++m)
        m_servers[std::size_t(m)]->setEnabled(m_types[std::size_t(m)]->currentIndex() == TypeServerGroup);
}

bool MethodListForm::SelectedIsDefault() const
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    // Only the first selected row counts, compared by its first column with DefaultListName.
    return !selected.isEmpty() && selected.first()->text(0) == QLatin1String(DefaultListName);
}

void MethodListForm::ListView1Click()
{
    const bool selected = !ListView1->selectedItems().isEmpty();
    EditButton->setEnabled(selected);
    // While a row is selected, the name is locked and Add is off; Delete stays off for the default
    // list.
    DeleteButton->setEnabled(selected && !SelectedIsDefault());
    m_name->setEnabled(!selected);
    AddButton->setEnabled(!selected);
    // The row's server groups stay shown, so that Edit writes them back.
    ApplyTypeStates();
}

void MethodListForm::GetButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    StartRead(*m_table);
    ResetButtons();
    ClearDetail();
    ApplyTypeStates();
}

MethodListForm::Slots MethodListForm::CurrentSlots() const
{
    Slots methods{};
    for (int m = 0; m < MethodCount; ++m) {
        const QComboBox* type = m_types[std::size_t(m)];
        // An empty type or "other" counts as no method (-1); any other choice gives its combo
        // index.
        methods[std::size_t(m)] = type->currentText().isEmpty() || type->currentText() == Other ? -1 : type->currentIndex();
    }
    return methods;
}

bool MethodListForm::ConfirmMethods(bool& drop)
{
    drop = false;
    // Answering Yes cancels the write so the user can correct it; answering No goes on with drop
    // set, and the ineffective methods are left out.
    if (MethodsEffective(CurrentSlots()))
        return true;
    const auto answer = NmDialogs::show(this, NmDialogs::Kind::Confirmation, QLatin1String(IneffectiveMethods),
                                        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return false;
    drop = true;
    return true;
}

void MethodListForm::ChooseMethodColumns(NmVarFlagGuard& flags, bool drop) const
{
    // A slot of -1 leaves out both of its columns; method 2 set to "other", for instance, leaves
    // out columns 5 and 6. A method whose type is not server-group leaves out only its server
    // column.
    const Slots written = drop ? DropIneffective(CurrentSlots()) : CurrentSlots();
    for (int m = 0; m < MethodCount; ++m) {
        const QString type = m_types[std::size_t(m)]->currentText();
        if (written[std::size_t(m)] < 0)
            flags.exclude({typeColumn(m), serverColumn(m)});
        else if (type != ServerGroup)
            flags.exclude({serverColumn(m)});
    }
}

void MethodListForm::AfterWrite()
{
    ResetButtons();
    ClearDetail();
    ApplyTypeStates();
}

void MethodListForm::AddButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    if (!FormInputChecks::RequireText(m_name, QLatin1String(m_texts.nameMissing)))
        return;
    // The name must match no row's first column exactly.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        if (ListView1->topLevelItem(i)->text(0) == m_name->text()) {
            FormInputChecks::Refuse(m_name, QLatin1String(m_texts.duplicateName));
            return;
        }
    if (RowComboBox->currentIndex() != StatusCreateAndGo) {
        FormInputChecks::Refuse(RowComboBox, QLatin1String(RowStateCreateAndGo));
        return;
    }
    bool drop = false;
    if (!ConfirmMethods(drop))
        return;
    RunWrites(*m_table, [this, drop](NmVarFlagGuard& flags) {
        ChooseMethodColumns(flags, drop);
        // Row status is not left out here, so Add sends createAndGo with the chosen methods.
        return m_table->Set(false, true);
    });
    AfterWrite();
}

void MethodListForm::EditButtonClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    if (!FormInputChecks::RequireText(m_name, QLatin1String(m_texts.nameMissing)))
        return;
    if (RowComboBox->currentIndex() == StatusDestroy) {
        // Delete refuses the list "default"; so does Edit.
        if (m_name->text() == QLatin1String(DefaultListName)) {
            FormInputChecks::Refuse(RowComboBox, QLatin1String(DefaultListStays));
            return;
        }
        RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            // Only columns 0, 1 and 9 are sent: the name, the first method's type and the row
            // status.
            flags.exclude({2, 3, 4, 5, 6, 7, 8});
            return m_table->Set(false, true);
        });
        AfterWrite();
        return;
    }
    bool drop = false;
    if (!ConfirmMethods(drop))
        return;
    RunWrites(*m_table, [this, drop](NmVarFlagGuard& flags) {
        ChooseMethodColumns(flags, drop);
        // Edit never sends the row status, so it changes methods only.
        flags.exclude({RowStatus});
        return m_table->Set(false, true);
    });
    AfterWrite();
}

void MethodListForm::DeleteButtonClick()
{
    if (!m_table || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    if (SelectedIsDefault()) {
        NmDialogs::showMessage(this, QLatin1String(DefaultListStays));
        return;
    }
    // The combo is set to destroy so that the row status bound to it sends that value, and only
    // that column is sent.
    RowComboBox->setCurrentIndex(StatusDestroy);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        flags.sendOnly({RowStatus});
        return m_table->Set(false, true);
    });
    // Details and buttons are reset whether or not the device took the write.
    AfterWrite();
}
