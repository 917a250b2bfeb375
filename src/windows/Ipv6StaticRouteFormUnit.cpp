/*
 * Lists IPv6 static routes and owns the dialog that adds default routes. The binding created
 * inside CreateBindings ties each table column to a dialog control and runs synchronously. The
 * dialog's OnOk calls WriteNewRoute, which makes the write. Delete reuses the dialog's status box,
 * set to destroy, together with the values of the selected row.
 */
#include "windows/Ipv6StaticRouteFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/ScreenGrowth.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/Ipv6StaticRouteEditFormUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Declared only for its construction, which hands TIpv6StaticRouteForm to FormRegistrar.
const FormRegistrar<TIpv6StaticRouteForm> registered;
}

TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IPV6 Static Route Table"));
    VRX_NAMED(LV_Ipv6StaticRouteEntry, this);
    VRX_NAMED(ST_Count, QStringLiteral("0"), this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    AddDefaultBtn = MakeButton("AddDefaultBtn", QStringLiteral("Add Default"), [this] { AddDefaultBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* left = new QVBoxLayout;
    left->addWidget(LV_Ipv6StaticRouteEntry, 1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, AddDefaultBtn, DeleteBtn, btnClose}, ST_Count), StatusBar1);
    resize(720, 420);
    ScreenGrowth::GrowUnlessAtBaseDensity(this);

    // The dialog must exist before CreateBindings, because every column is bound to one of its
    // controls. As a child of the window, it is freed with the window.
    Ipv6StaticRouteEditForm = new TIpv6StaticRouteEditForm(this);
    // The dialog's OK result is WriteNewRoute's return value.
    Ipv6StaticRouteEditForm->OnOk = [this] { return WriteNewRoute(); };
    CreateBindings([this] {
        TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
        m_table = CreateBinding(DataTableEditorForms::ipv6StaticRouteTable, 3, 4, LV_Ipv6StaticRouteEntry);
        m_table->Asynchronous = false;
        m_table->SetConstraintOwner(dialog);
        m_table->BindEdit(Destination, QStringLiteral("%s{l32}"), dialog->edtDst);
        m_table->BindEdit(PrefixLength, QStringLiteral("%i{n0x128l3}"), dialog->edtPrefix);
        m_table->BindEdit(InterfaceName, QStringLiteral("%s{l12}"), dialog->edtInterface);
        m_table->BindEdit(NextHop, QStringLiteral("%s{l32}"), dialog->edtNextHop);
        m_table->BindEdit(Metric, QStringLiteral("%i{n1x65535l5}"), dialog->edtMetric);
        m_table->BindEdit(Protocol, QStringLiteral("%s"), dialog->edtProtocol);
        m_table->BindDropDownList(Status, dialog->cbxStatus);
        CountRows(LV_Ipv6StaticRouteEntry, ST_Count);
        // Delete is usable only while a row is selected.
        WhenSelectionChanges(LV_Ipv6StaticRouteEntry,
                             [this] { DeleteBtn->setEnabled(!LV_Ipv6StaticRouteEntry->selectedItems().isEmpty()); });
        StartRead(*m_table);
    });
    // Delete starts disabled because nothing is selected before the first read.
    DeleteBtn->setEnabled(false);
}

TIpv6StaticRouteForm::~TIpv6StaticRouteForm() = default;

// Ignored before the binding exists and while it is busy.
void TIpv6StaticRouteForm::RefreshBtnClick()
{
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}

// The dialog's caption ends with the default device's address. The result of RunAddDefault is not
// used, because the write happens through OnOk.
void TIpv6StaticRouteForm::AddDefaultBtnClick()
{
    if (!m_table)
        return;
    Ipv6StaticRouteEditForm->RunAddDefault(QStringLiteral("IPV6 Static Route(Add default): ")
                                           + NmDefaultDevice::instance().device.address);
}

// Returns false without writing while the binding is busy.
bool TIpv6StaticRouteForm::WriteNewRoute()
{
    if (RefuseWhileBusy(*m_table))
        return false;
    const bool metricGiven = !Ipv6StaticRouteEditForm->edtMetric->text().isEmpty();
    return RunWrites(*m_table, [this, metricGiven](NmVarFlagGuard& flags) {
        // A route without a metric takes the device's own.
        if (!metricGiven)
            flags.exclude({Metric});
        return m_table->Set(false, true);
    });
}

// Without a selection the user is told to choose an item. A busy binding refuses before the status
// box is touched.
void TIpv6StaticRouteForm::DeleteBtnClick()
{
    if (!m_table)
        return;
    if (LV_Ipv6StaticRouteEntry->selectedItems().isEmpty()) {
        NmDialogs::showMessage(this, QLatin1String(ChooseItemFirst));
        return;
    }
    if (RefuseWhileBusy(*m_table))
        return;
    Ipv6StaticRouteEditForm->cbxStatus->setCurrentIndex(StatusDestroy);
    // The selected row's route, whatever the dialog last held.
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // The row's values are loaded first; ControlsToValues(Status) then replaces only the
        // status with destroy from the dialog box. Metric is left out of the request.
        flags.exclude({Metric});
        m_table->SelectedRowToValues();
        m_table->ControlsToValues(Status);
        return m_table->Set(false, false);
    });
}
