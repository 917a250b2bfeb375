/*
 * Builds the window that lists the agent's supported update files and lets a selected row be
 * changed column by column. The constructor lays out the list, the buttons and a detail grid with
 * a check box beside each editable column. It then calls FormCreate, which binds the controls to
 * table columns and starts the first read. Selecting a row enables Set and locks the index edit.
 * Set validates the ticked fields, writes only the ticked columns, then empties the detail area
 * and unticks every box.
 */
#include "windows/AgentSupportedUpdateFilesUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/ScreenGrowth.h"
#include "panel/TBasicFormUnit.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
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
const FormRegistrar<TfrmAgentSupportedUpdateFiles> registered;
}

TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Agent Supported Update Files"));

    VRX_NAMED(ListView1, this);
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    EditButton = MakeButton("EditButton", QStringLiteral("Set"), [this] { EditButtonClick(); });
    Button1 = MakeButton("Button1", QStringLiteral("Close"), [this] { Button1Click(); });
    // Shows the row count, which CountRows in FormCreate keeps up to date; it starts at "0".
    VRX_NAMED(Static, QStringLiteral("0"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {GetButton, EditButton, Button1})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Samples"), this));
    buttons->addWidget(Static);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addWidget(BuildDetail());
    LayOutColumns(left, buttons, StatusBar1);
    resize(760, 600);
    ScreenGrowth::GrowUnlessAtBaseDensity(this);

    FormCreate();
}

TfrmAgentSupportedUpdateFiles::~TfrmAgentSupportedUpdateFiles() = default;

QWidget* TfrmAgentSupportedUpdateFiles::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* grid = new QGridLayout(detail);
    grid->addWidget(new QLabel(QStringLiteral("File Index"), detail), 0, 0);
    grid->addWidget(VRX_NAMED(ED_Index, detail), 0, 1);
    const auto row = [&](int at, QCheckBox*& check, const char* name, const char* caption, QWidget* control) {
        check = NamedControl<QCheckBox>(name, QString::fromLatin1(caption), detail);
        grid->addWidget(check, at, 0);
        grid->addWidget(control, at, 1);
    };
    row(1, chk_FileDscr, "chk_FileDscr", " File Description", VRX_NAMED(ED_Description, detail));
    row(2, chk_FileAddr, "chk_FileAddr", " File Address", VRX_NAMED(ED_IPAddress, detail));
    row(3, chk_FileTransferType, "chk_FileTransferType", " File Transfer Type", VRX_NAMED(CBox_TransferType, detail));
    row(4, chk_File, "chk_File", " File Name", VRX_NAMED(ED_Name, detail));
    row(5, chk_FileLocateId, "chk_FileLocateId", " File Locate ID", VRX_NAMED(ED_LocateID, detail));
    row(6, chk_FileLoadType, "chk_FileLoadType", " File Load Type", VRX_NAMED(CBox_LoadType, detail));
    row(7, chk_FileCtrl, "chk_FileCtrl", " File Control", VRX_NAMED(CBox_Control, detail));
    row(8, chk_FileBIncrement, "chk_FileBIncrement", " File BIncrement", VRX_NAMED(CBox_FileBIncrement, detail));
    row(9, chk_FileCtrlID, "chk_FileCtrlID", " Multiple Image Control ID", VRX_NAMED(ED_MultipleImageControlID, detail));
    row(10, chk_FileIPv6Addr, "chk_FileIPv6Addr", " File IPv6 Address", VRX_NAMED(edt_FileIPv6Addr, detail));
    return detail;
}

// The order is load-bearing: EditButtonClick pairs column c with checks[c - 1] for every column
// from Description to Ipv6Address.
QList<QCheckBox*> TfrmAgentSupportedUpdateFiles::ColumnChecks() const
{
    return {chk_FileDscr, chk_FileAddr, chk_FileTransferType, chk_File, chk_FileLocateId,
            chk_FileLoadType, chk_FileCtrl, chk_FileBIncrement, chk_FileCtrlID, chk_FileIPv6Addr};
}

void TfrmAgentSupportedUpdateFiles::FormCreate()
{
    // If any binding step throws, the bindings are marked ready and the error appears in the
    // status panel, so the window opens without data. Set starts disabled either way.
    try {
        m_files = CreateBinding(DataSystemForms::agentSupportedUpdateFiles, 3, 1, ListView1);
        m_files->BindEdit(FileIndex, QStringLiteral("%s"), ED_Index);
        m_files->BindEdit(Description, QStringLiteral("%s{l64}"), ED_Description);
        m_files->BindEdit(Address, QStringLiteral("%s{l16}"), ED_IPAddress);
        m_files->BindDropDownList(TransferType, CBox_TransferType);
        m_files->BindEdit(FileName, QStringLiteral("%s{l128}"), ED_Name);
        m_files->BindEdit(LocateId, QStringLiteral("%i{n1x16}"), ED_LocateID);
        m_files->BindDropDownList(LoadType, CBox_LoadType);
        m_files->BindDropDownList(Control, CBox_Control);
        m_files->BindDropDownList(BIncrement, CBox_FileBIncrement);
        m_files->BindEdit(MultipleImageControlId, QStringLiteral("%s"), ED_MultipleImageControlID);
        m_files->BindEdit(Ipv6Address, QStringLiteral("%s{l32f}"), edt_FileIPv6Addr);
        CountRows(ListView1, Static);
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        StartRead(*m_files);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    EditButton->setEnabled(false);
}

void TfrmAgentSupportedUpdateFiles::ClearDetail()
{
    TBasicForm::ClearControls({ED_Index, ED_Description, ED_IPAddress, CBox_TransferType, ED_Name, ED_LocateID,
                               CBox_LoadType, CBox_Control, CBox_FileBIncrement, ED_MultipleImageControlID,
                               edt_FileIPv6Addr});
    // Gives the index edit the window's palette again, dropping the greyed background set while a
    // row is selected.
    ED_Index->setPalette(palette());
}

void TfrmAgentSupportedUpdateFiles::ListView1Click()
{
    const bool selected = !ListView1->selectedItems().isEmpty();
    EditButton->setEnabled(selected);
    // The index names the row: it is not edited while a row is chosen.
    ED_Index->setEnabled(!selected);
    // While a row is selected, the index edit's background takes the window colour so it looks
    // inert; otherwise it takes the normal base colour.
    QPalette colours = ED_Index->palette();
    colours.setColor(QPalette::Base, palette().color(selected ? QPalette::Window : QPalette::Base));
    ED_Index->setPalette(colours);
    if (!selected)
        ClearDetail();
}

void TfrmAgentSupportedUpdateFiles::GetButtonClick()
{
    // Ignored while a read runs. The detail is cleared only when StartRead reports that a read
    // began.
    if (!m_files || m_files->Busy)
        return;
    if (StartRead(*m_files))
        ClearDetail();
}

void TfrmAgentSupportedUpdateFiles::EditButtonClick()
{
    // The refusals come in this order: no row, a read running, no box ticked, a ticked address
    // that is not a dotted quad, then any ticked text or choice left empty. Each one returns
    // before anything is written.
    if (!m_files || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_files))
        return;
    const QList<QCheckBox*> checks = ColumnChecks();
    if (!TBasicForm::AnyChecked(checks))
        return;
    if (chk_FileAddr->isChecked() && !FormInputChecks::RequireDottedQuad(ED_IPAddress))
        return;
    const QString empty = QLatin1String(SomeCheckedFieldEmpty);
    if (!FormInputChecks::RequireText(chk_FileDscr, ED_Description, empty)
        || !FormInputChecks::RequireText(chk_File, ED_Name, empty)
        || !FormInputChecks::RequireText(chk_FileIPv6Addr, edt_FileIPv6Addr, empty)
        || !FormInputChecks::RequireText(chk_FileLocateId, ED_LocateID, empty)
        || !FormInputChecks::RequireText(chk_FileCtrlID, ED_MultipleImageControlID, empty))
        return;
    // A checked choice without a value has nothing to write either.
    for (const auto& [check, combo] : {std::pair{chk_FileTransferType, CBox_TransferType}, std::pair{chk_FileLoadType, CBox_LoadType},
                                       std::pair{chk_FileCtrl, CBox_Control}, std::pair{chk_FileBIncrement, CBox_FileBIncrement}})
        if (!FormInputChecks::RequireText(check, combo, empty))
            return;

    const bool written = RunWrites(*m_files, [this, &checks](NmVarFlagGuard& flags) {
        // Each unticked column from Description through Ipv6Address is left out. The index column
        // lies outside this range, so it is never excluded.
        for (int column = Description; column <= Ipv6Address; ++column)
            if (!checks[column - 1]->isChecked())
                flags.exclude({column});
        return m_files->Set(false, true);
    });
    // A failed write disables Set. The detail fields are cleared and every box unticked whether or
    // not the write succeeded.
    if (!written)
        EditButton->setEnabled(false);
    ClearDetail();
    TBasicForm::UncheckAll({checks.begin(), checks.end()});
}

void TfrmAgentSupportedUpdateFiles::Button1Click()
{
    close();
}
