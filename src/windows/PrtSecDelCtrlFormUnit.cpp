/*
 * Reads one port-security delete entry through a single binding and writes it back when Set passes
 * its checks. The constructor builds the layout and then calls FormCreate, which binds the VLAN
 * edit, the hidden global port edit, the MAC edit and the hidden activity box, then runs the first
 * Read. Read also reloads the unit list that CheckPort tests the typed unit and port against.
 * Before writing, Set copies the checked unit and port into the hidden global edit and moves the
 * activity box to start, so the bound controls carry exactly what the device receives.
 */
#include "windows/PrtSecDelCtrlFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/StackPortNumber.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TPrtSecDelCtrlForm> registered;
}

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Port Security Delete"));

    StatusBar1 = MakeStatusBar();
    btnRefresh = MakeButton("btnRefresh", QStringLiteral("Refresh"), [this] { btnRefreshClick(); });
    btnSet = MakeButton("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    VRX_NAMED(edtVlan, detail);
    VRX_NAMED(UnitEdit, detail);
    VRX_NAMED(PortEdit, detail);
    VRX_NAMED(edtPort, detail);
    VRX_NAMED(edtMac, detail);
    VRX_NAMED(cbxOper, detail);
    // Only VLAN, Port and MAC are shown. edtPort is the bound global port, UnitEdit holds the unit
    // that ShowPort and Set fill in, and cbxOper is the activity that Set chooses.
    UnitEdit->setVisible(false);
    edtPort->setVisible(false);
    cbxOper->setVisible(false);
    form->addRow(QStringLiteral("VLAN"), edtVlan);
    form->addRow(QStringLiteral("Port"), PortEdit);
    form->addRow(QStringLiteral("MAC"), edtMac);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnRefresh);
    buttons->addWidget(btnSet);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(detail);
    left->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(420, 200);

    FormCreate();
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm() = default;

void TPrtSecDelCtrlForm::FormCreate()
{
    try {
        // A throw from any step only reaches the status panel. Read still runs afterwards, and
        // with no binding it just marks the bindings ready so the window is not left waiting.
        m_delete = CreateBinding(DataPortForms::portSecurityDelete, 0, 0);
        m_delete->BindEdit(VlanName, QStringLiteral("%s{l32}"), edtVlan);
        const int globalPorts = MaximumUnits * StackPortNumber::PortsPerUnit;
        // The port format takes its upper bound from the whole stack, MaximumUnits times the ports
        // of one unit, so the global number of any port on any unit fits.
        m_delete->BindEdit(Port, QStringLiteral("%i{n0x") + QString::number(globalPorts) + QStringLiteral("l3}"), edtPort);
        m_delete->BindEdit(MacAddress, QStringLiteral("%s{l12}"), edtMac);
        m_delete->BindDropDownList(Activity, cbxOper);
        m_delete->Asynchronous = false;
    } catch (const NmException& error) {
        StatusPanel()->setText(error.message());
    }
    Read();
}

void TPrtSecDelCtrlForm::Read()
{
    if (m_delete)
        StartRead(*m_delete);
    else
        Bindings()->setReady(true);
    ShowPort();
    // The unit list is rebuilt on every read and refresh, so CheckPort always tests against a list
    // loaded with the latest read.
    m_units = SecurityEreaseLockUnitInfoList::ForManagedModel();
}

void TPrtSecDelCtrlForm::ShowPort()
{
    // Split turns the global number into a unit and a port. The Global call in btnSetClick does
    // the reverse on the way out.
    const UnitPort shown = StackPortNumber::Split(edtPort->text().toInt());
    UnitEdit->setText(QString::number(shown.unit));
    PortEdit->setText(QString::number(shown.port));
}

void TPrtSecDelCtrlForm::btnRefreshClick()
{
    m_units.Clear();
    Read();
}

bool TPrtSecDelCtrlForm::CheckPort()
{
    // What was typed stays in the edits, so it can be corrected.
    const QString message = QLatin1String(FormInputChecks::InputValidPort);
    bool unitNumber = false;
    bool portNumber = false;
    const int unit = UnitEdit->text().trimmed().toInt(&unitNumber);
    const int port = PortEdit->text().trimmed().toInt(&portNumber);
    // The unit must parse, lie in 1 to MaximumUnits and appear in the list. With MaximumUnits 12,
    // a typed "13" fails before the list is even searched. The port must then parse and belong to
    // that unit.
    if (!unitNumber || unit < 1 || unit > MaximumUnits || !m_units.Find(unit)) {
        FormInputChecks::Refuse(UnitEdit, message);
        return false;
    }
    if (!portNumber || !m_units.HasPort(unit, port)) {
        FormInputChecks::Refuse(PortEdit, message);
        return false;
    }
    return true;
}

void TPrtSecDelCtrlForm::btnSetClick()
{
    if (!m_delete || RefuseWhileBusy(*m_delete))
        return;
    // The hidden unit edit is forced to 1 before the checks run, so only a port of unit 1 is ever
    // written, whatever unit the read showed.
    UnitEdit->setText(QStringLiteral("1"));
    // The checks run in order: VLAN, then port, then MAC. The first failure stops Set, and nothing
    // is written.
    if (!FormInputChecks::RequireText(edtVlan, QLatin1String(NoVlanName)) || !CheckPort()
        || !FormInputChecks::RequireMacDigits(edtMac, QLatin1String(FormInputChecks::InputValidMacAddress)))
        return;
    // For example, unit 1 and port 5 become Global(1, 5) in the hidden edtPort, which is the value
    // the binding writes.
    edtPort->setText(QString::number(StackPortNumber::Global(UnitEdit->text().toInt(), PortEdit->text().toInt())));
    cbxOper->setCurrentIndex(ActivityStart);
    // The device deletes the entry and its activity reads "none" again: read it back.
    if (RunWrites(*m_delete, [this](NmVarFlagGuard&) { return m_delete->Set(false, true); }))
        ShowPort();
}

void TPrtSecDelCtrlForm::FormClose()
{
    // The unit list is emptied before the base class closes the form.
    m_units.Clear();
    TableEditorForm::FormClose();
}
