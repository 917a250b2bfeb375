/*
 * Builds the Port Trunk window: the group list, a detail form, and two port grid pages, member
 * ports editable and active ports shown only. The master port is kept as one global number in the
 * hidden ED_MasterPort, which is bound to the table, and shown as unit and port in the hidden
 * UnitEdit and in PortEdit; selecting a row splits it and each write joins it again. Add and Set
 * check the index, master port and member count before writing, Delete sends only the destroy
 * status, and every successful write rereads the list and resets the detail.
 */
#include "windows/PortTrunkFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackPortNumber.h"
#include "platform/GuiDialogs.h"
#include "windows/DigitKeyFilter.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TPortTrunkForm> registered;
}

TPortTrunkForm::TPortTrunkForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Port Trunk"));

    VRX_NAMED(LV_PortTrunk, this);
    VRX_NAMED(PageControl1, this);
    StatusBar1 = MakeStatusBar();
    BT_Get = MakeButton("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    BT_Set = MakeButton("BT_Set", QStringLiteral("Add"), [this] { BT_SetClick(); });
    BT_Delete = MakeButton("BT_Delete", QStringLiteral("Delete"), [this] { BT_DeleteClick(); });
    BT_Close = MakeButton("BT_Close", QStringLiteral("Close"), [this] { BT_CloseClick(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BT_Get, SetBtn, BT_Set, BT_Delete, BT_Close})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(LV_PortTrunk, 1);
    // BuildDetail runs before FormCreate, which binds the controls it creates.
    left->addWidget(BuildDetail());
    left->addWidget(PageControl1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(680, 700);

    FormCreate();
}

TPortTrunkForm::~TPortTrunkForm() = default;

QWidget* TPortTrunkForm::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    // FormCreate replaces this caption with Index(1-9).
    VRX_NAMED(LB_Index, QStringLiteral("Index(1-14)"), detail);
    VRX_NAMED(ED_Index, detail);
    VRX_NAMED(Combo_Type, detail);
    VRX_NAMED(UnitEdit, detail);
    VRX_NAMED(PortEdit, detail);
    VRX_NAMED(ED_MasterPort, detail);
    VRX_NAMED(Combo_State, detail);
    VRX_NAMED(ST_FloodingPort, detail);
    // UnitEdit is set to 1 before each write and ED_MasterPort carries the global number, so
    // neither is shown.
    UnitEdit->setVisible(false);
    ED_MasterPort->setVisible(false);
    form->addRow(LB_Index, ED_Index);
    form->addRow(QStringLiteral("Trunk Type"), Combo_Type);
    form->addRow(QStringLiteral("Master Port"), PortEdit);
    form->addRow(QStringLiteral("Status"), Combo_State);
    form->addRow(QStringLiteral("Flooding Port"), ST_FloodingPort);

    DigitKeys = new DigitKeyFilter(this);
    DigitKeys->Watch(UnitEdit);
    DigitKeys->Watch(PortEdit);
    return detail;
}

void TPortTrunkForm::BuildPortGrids()
{
    MemberGrid = PortGridPage::Add(PageControl1, "tbsMember", QStringLiteral("Member Ports"));
    ActiveGrid = PortGridPage::Add(PageControl1, "tbsActive", QStringLiteral("Active Ports"));
    // Pages 0 and 1 are the two just added, which holds only while no page precedes them.
    tbsMember = PageControl1->widget(0);
    tbsActive = PageControl1->widget(1);
    // The active ports are the device's to say: shown, never edited.
    ActiveGrid->setEnabled(false);
    PageControl1->setCurrentWidget(tbsMember);
}

void TPortTrunkForm::FormCreate()
{
    LB_Index->setText(QStringLiteral("Index(1-9)"));
    BuildPortGrids();
    m_units = UnitInformationTrunkList::ForManagedModel();
    const QString bits = TPortUitForm::BitNumberText();
    try {
        m_trunk = CreateBinding(DataPortForms::portTrunkTable, 3, 1, LV_PortTrunk);
        m_trunk->BindEdit(Index, QStringLiteral("%i{n1x9}"), ED_Index);
        m_trunk->BindEdit(MasterPort, QStringLiteral("%i"), ED_MasterPort);
        m_trunk->BindBits(PortList, bits, MemberGrid->UnitPortControls());
        m_trunk->BindControl(FloodingPort, ST_FloodingPort);
        m_trunk->BindDropDownList(Type, Combo_Type);
        m_trunk->BindDropDownList(State, Combo_State);
        m_trunk->BindBits(ActivePort, bits, ActiveGrid->UnitPortControls());
        m_trunk->Request.timeout = RequestTimeout;
        // After the binding's own selection handler has filled the controls.
        connect(LV_PortTrunk->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { LV_PortTrunkClick(); });
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Outside the try: with a binding the first read starts, without one the window is marked
    // ready; either way the detail is reset.
    BT_GetClick();
}

// Set and Delete act on a selected group, Add only when none is selected.
void TPortTrunkForm::ShowRowButtons(bool rowSelected)
{
    SetBtn->setEnabled(rowSelected);
    BT_Delete->setEnabled(rowSelected);
    BT_Set->setEnabled(!rowSelected);
}

void TPortTrunkForm::ClearDetail()
{
    UnitEdit->clear();
    PortEdit->clear();
    ED_MasterPort->clear();
    ST_FloodingPort->clear();
    // A new group starts without a type: Add asks for one.
    Combo_Type->setCurrentIndex(-1);
    Combo_State->setCurrentIndex(-1);
    // Every slot, not only the ports shown: a hidden checked box would be written.
    MemberGrid->ClearAll();
    ActiveGrid->ClearAll();
}

void TPortTrunkForm::BT_GetClick()
{
    if (m_trunk)
        StartRead(*m_trunk);
    else
        Bindings()->setReady(true);
    // The index edit is reopened and the detail emptied for a new group.
    ED_Index->setEnabled(true);
    ED_Index->clear();
    ClearDetail();
    ShowRowButtons(false);
}

// Runs on every selection change of the list; an empty selection resets the form as Refresh does,
// without reading.
void TPortTrunkForm::LV_PortTrunkClick()
{
    if (LV_PortTrunk->selectedItems().isEmpty()) {
        ED_Index->setEnabled(true);
        ED_Index->clear();
        ClearDetail();
        ShowRowButtons(false);
        return;
    }
    // The index names the selected group; it is not edited.
    ED_Index->setEnabled(false);
    ShowRowButtons(true);
    // ED_MasterPort has just been filled by the binding with the global number, which Split turns
    // into unit and port for the two edits.
    const UnitPort master = StackPortNumber::Split(ED_MasterPort->text().toInt());
    UnitEdit->setText(QString::number(master.unit));
    PortEdit->setText(QString::number(master.port));
}

int TPortTrunkForm::GlobalMasterPort() const
{
    // Joins unit and port back into the global number the table stores.
    return StackPortNumber::Global(UnitEdit->text().toInt(), PortEdit->text().toInt());
}

// Checks run in order: a non-positive port, non-numeric text included since it reads as 0, then a
// unit missing from the list, then a port the unit lacks; each refusal points at the edit at
// fault.
bool TPortTrunkForm::CheckMasterPort()
{
    const QString message = QLatin1String(InvalidMasterPort);
    const int unit = UnitEdit->text().toInt();
    const int port = PortEdit->text().toInt();
    if (port <= 0) {
        FormInputChecks::Refuse(PortEdit, message);
        return false;
    }
    if (m_units.IsEmpty() || !m_units.Find(unit)) {
        FormInputChecks::Refuse(UnitEdit, message);
        return false;
    }
    if (!m_units.HasPort(unit, port)) {
        FormInputChecks::Refuse(PortEdit, message);
        return false;
    }
    return true;
}

bool TPortTrunkForm::MasterPortChecked() const
{
    const int unit = UnitEdit->text().toInt();
    // E.g. unit 1, port 5 gives box 4; a port of 0 gives -1 and fails the range check instead of
    // indexing out of range.
    const int box = (unit - 1) * StackPortNumber::PortsPerUnit + PortEdit->text().toInt() - 1;
    return box >= 0 && box < MemberGrid->PortBoxes.size() && MemberGrid->PortBoxes[box]->isChecked();
}

bool TPortTrunkForm::CheckMembers()
{
    // The unit's boxes are positions (unit - 1) x 64 to unit x 64 - 1 of the grid.
    const int unit = UnitEdit->text().toInt();
    // UnitEdit holds 1 on both write paths, so these are the first PortsPerUnit boxes.
    const int first = (unit - 1) * StackPortNumber::PortsPerUnit;
    // Capped at the grid's size; the start is clamped to 0 below, so a unit below 1 counts
    // nothing.
    const int end = std::min<int>(first + StackPortNumber::PortsPerUnit, MemberGrid->PortBoxes.size());
    int members = 0;
    for (int box = std::max(first, 0); box < end; ++box) {
        if (!MemberGrid->PortBoxes[box]->isChecked())
            continue;
        // The box that goes over MaximumMembers is unticked before the refusal, and later boxes
        // are not counted.
        if (++members > MaximumMembers) {
            MemberGrid->PortBoxes[box]->setChecked(false);
            NmDialogs::showMessage(this, QLatin1String(TooManyMembers));
            return false;
        }
    }
    if (members < MinimumMembers) {
        NmDialogs::showMessage(this, QLatin1String(TooFewMembers));
        return false;
    }
    return true;
}

bool TPortTrunkForm::AnyRowHas(int descriptor, const QString& text) const
{
    // Maps the descriptor to its list column through ColumnDescriptors; a descriptor not shown in
    // the list reports no match, so no duplicate is found.
    const std::vector<int>& columns = m_trunk->ColumnDescriptors();
    const auto found = std::find(columns.begin(), columns.end(), descriptor);
    if (found == columns.end())
        return false;
    const int column = int(found - columns.begin());
    // Compares trimmed text, so "1" and " 1" match but "01" and "1" do not.
    for (int i = 0; i < LV_PortTrunk->topLevelItemCount(); ++i)
        if (LV_PortTrunk->topLevelItem(i)->text(column).trimmed() == text.trimmed())
            return true;
    return false;
}

// The chooser runs inside RunWrites, before Set, to narrow the columns sent.
bool TPortTrunkForm::WriteRow(const std::function<void(NmVarFlagGuard&)>& chooseColumns)
{
    // A refused write keeps what was typed, so it can be corrected.
    return RunWrites(*m_trunk, [&](NmVarFlagGuard& flags) {
        chooseColumns(flags);
        return m_trunk->Set(false, true);
    }, false);
}

// Add: checks run in order and the first failure stops with nothing written: index present and
// unused, unit and port present, master port valid, type chosen, master not already in another
// group, master ticked as a member, then the member count.
void TPortTrunkForm::BT_SetClick()
{
    if (!m_trunk || RefuseWhileBusy(*m_trunk))
        return;
    // The unit is forced to 1 before the checks read it.
    UnitEdit->setText(QStringLiteral("1"));
    if (!FormInputChecks::RequireText(ED_Index, QLatin1String(IndexEmpty)))
        return;
    if (AnyRowHas(Index, ED_Index->text())) {
        FormInputChecks::Refuse(ED_Index, QLatin1String(IndexNotUnique));
        return;
    }
    if (!FormInputChecks::RequireText(UnitEdit, QLatin1String(UnitEmpty))
        || !FormInputChecks::RequireText(PortEdit, QLatin1String(PortEmpty)) || !CheckMasterPort())
        return;
    if (Combo_Type->currentIndex() < 0) {
        FormInputChecks::Refuse(Combo_Type, QLatin1String(TypeNotChosen));
        return;
    }
    const int master = GlobalMasterPort();
    if (AnyRowHas(MasterPort, QString::number(master))) {
        FormInputChecks::Refuse(PortEdit, QLatin1String(MasterNotUnique));
        return;
    }
    if (!MasterPortChecked()) {
        FormInputChecks::Refuse(PortEdit, QLatin1String(MasterNotMember));
        return;
    }
    // The hidden bound master field and status createAndGo are set only after the checks above
    // pass, just before the member count and the write.
    ED_MasterPort->setText(QString::number(master));
    Combo_State->setCurrentIndex(StateCreateAndGo);
    if (!CheckMembers())
        return;
    // The chooser leaves the flags untouched.
    if (WriteRow([](NmVarFlagGuard&) {}))
        BT_GetClick();
}

// Set rewrites the selected group: unlike Add, it does not check index or master uniqueness or the
// type.
void TPortTrunkForm::SetBtnClick()
{
    if (!m_trunk || RefuseWhileBusy(*m_trunk))
        return;
    UnitEdit->setText(QStringLiteral("1"));
    if (!FormInputChecks::RequireText(ED_Index, QLatin1String(NoGroupSelected))
        || !FormInputChecks::RequireText(UnitEdit, QLatin1String(UnitEditEmpty))
        || !FormInputChecks::RequireText(PortEdit, QLatin1String(PortEditEmpty)) || !CheckMasterPort())
        return;
    ED_MasterPort->setText(QString::number(GlobalMasterPort()));
    if (!MasterPortChecked()) {
        FormInputChecks::Refuse(PortEdit, QLatin1String(MasterNotMember));
        return;
    }
    if (!CheckMembers())
        return;
    if (WriteRow([](NmVarFlagGuard&) {})) {
        ED_Index->setEnabled(true);
        ED_Index->clear();
        BT_GetClick();
    }
}

void TPortTrunkForm::BT_DeleteClick()
{
    if (!m_trunk || RefuseWhileBusy(*m_trunk))
        return;
    if (!FormInputChecks::RequireText(ED_Index, QLatin1String(NoGroupSelected)))
        return;
    // The row is removed by sending its State column alone, set to the destroy position.
    Combo_State->setCurrentIndex(StateDestroy);
    if (WriteRow([](NmVarFlagGuard& flags) { flags.sendOnly({State}); }))
        BT_GetClick();
}

void TPortTrunkForm::BT_CloseClick()
{
    close();
}

void TPortTrunkForm::FormClose()
{
    // When a row was selected, clearing the selection runs LV_PortTrunkClick through the selection
    // connection, which empties the detail.
    LV_PortTrunk->clearSelection();
    MemberGrid->ClearAll();
    ActiveGrid->ClearAll();
    m_units.Clear();
    TableEditorForm::FormClose();
}
