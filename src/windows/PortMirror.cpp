/*
 * Builds the Port Mirror window: a target area with a fixed unit 1, a port edit and the state box,
 * above ingress and egress port grids in group boxes. FormCreate binds the four mirror scalars and
 * reads them; Set Member checks the target port against the managed model's unit list before
 * writing. FormClose clears both grids and the unit list before the base close.
 */
#include "windows/PortMirror.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TPortMirrorForm> registered;
}

TPortMirrorForm::TPortMirrorForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Port Mirror"));

    StatusBar1 = MakeStatusBar();
    BT_Refresh = MakeButton("BT_Refresh", QStringLiteral("Refresh"), [this] { BT_RefreshClick(); });
    BT_Set = MakeButton("BT_Set", QStringLiteral("Set Member"), [this] { BT_SetClick(); });

    auto* target = new QWidget(this);
    auto* targetForm = new QFormLayout(target);
    VRX_NAMED(UnitEdit, QStringLiteral("1"), target);
    // Fixed at unit 1 and not editable; BT_SetClick checks the target port against this unit.
    UnitEdit->setEnabled(false);
    VRX_NAMED(PortEdit, QStringLiteral("1"), target);
    VRX_NAMED(CK_Status, QStringLiteral("Mirroring Status"), target);
    targetForm->addRow(QStringLiteral("Target Unit"), UnitEdit);
    targetForm->addRow(QStringLiteral("Target Port"), PortEdit);
    targetForm->addRow(CK_Status);

    VRX_NAMED(SourcePortGB, QStringLiteral("Source Port"), this);
    auto* sources = new QVBoxLayout(SourcePortGB);
    IngressPortGB = MakeGridGroup("IngressPortGB", QStringLiteral("Ingress Port"), IngressGrid);
    EgressPortGB = MakeGridGroup("EgressPortGB", QStringLiteral("Egress Port"), EgressGrid);
    sources->addWidget(IngressPortGB);
    sources->addWidget(EgressPortGB);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BT_Refresh);
    buttons->addWidget(BT_Set);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(target);
    left->addWidget(SourcePortGB, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(680, 720);

    // Runs after MakeGridGroup has set IngressGrid and EgressGrid, whose controls FormCreate
    // binds.
    FormCreate();
}

TPortMirrorForm::~TPortMirrorForm() = default;

// Wraps a scroll box holding a new port grid in a titled group box and returns the group; the new
// grid is stored through the grid reference.
QGroupBox* TPortMirrorForm::MakeGridGroup(const char* name, const QString& title, TPortUitForm*& grid)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    auto* box = new QScrollArea(group);
    layout->addWidget(box);
    grid = PortGridPage::Fill(box);
    return group;
}

void TPortMirrorForm::FormCreate()
{
    // Loaded before the binding, since BT_SetClick validates the target with it.
    m_units = UnitInformationMirrorList::ForManagedModel();
    const QString bits = TPortUitForm::BitNumberText();
    try {
        m_mirror = CreateBinding(DataPortForms::portMirror, 0, 0);
        m_mirror->Asynchronous = false;
        m_mirror->BindEdit(TargetPort, QStringLiteral("%i"), PortEdit);
        m_mirror->BindBits(RxPortList, bits, IngressGrid->UnitPortControls());
        m_mirror->BindBits(TxPortList, bits, EgressGrid->UnitPortControls());
        m_mirror->BindControl(State, CK_Status);
        StartRead(*m_mirror);
    } catch (const NmException& error) {
        // Without a binding no read will finish, so the ready state is set here.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TPortMirrorForm::BT_RefreshClick()
{
    // Unlike Set Member, no busy check is made here.
    if (m_mirror)
        StartRead(*m_mirror);
}

void TPortMirrorForm::BT_SetClick()
{
    if (!m_mirror || RefuseWhileBusy(*m_mirror))
        return;
    // The target is a port of the unit shown; with one unit its number is
    // the global port number the device takes.
    bool number = false;
    // Text that is not a whole number, such as "abc", fails here; a number like 0 parses and is
    // left to HasPort.
    const int port = PortEdit->text().trimmed().toInt(&number);
    if (!number || !m_units.HasPort(UnitEdit->text().toInt(), port)) {
        FormInputChecks::Refuse(PortEdit, QLatin1String(FormInputChecks::InputValidPort));
        return;
    }
    // All four together, then each port list alone; a refused request
    // ends the sequence, and the device's state is read back either way.
    const bool written = RunWrites(*m_mirror, [this](NmVarFlagGuard& flags) {
        if (!m_mirror->Set(false, true))
            return false;
        flags.sendOnly({RxPortList});
        if (!m_mirror->Set(false, true))
            return false;
        flags.sendOnly({TxPortList});
        return m_mirror->Set(false, true);
    });
    if (!written)
        BT_RefreshClick();
}

void TPortMirrorForm::FormClose()
{
    for (TPortUitForm* grid : {IngressGrid, EgressGrid})
        grid->ClearAll();
    m_units.Clear();
    TableEditorForm::FormClose();
}
