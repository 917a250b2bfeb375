/*
 * The ARP spoofing prevention window binds the gateway table to its list, IP and MAC edits, port
 * grid and status combo. FormCreate binds the table synchronously and starts the first read. Add
 * checks both addresses and writes createAndGo, without the port list when no port is ticked.
 * Delete writes destroy for the selected row without the port list. Both commands end by clearing
 * the detail fields.
 */
#include "windows/ARPSpoofingPreventMgmtFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/DeviceModels.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>

namespace {
const FormRegistrar<TARPSpoofingPreventMgmtForm> registered;
}

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(QWidget* owner) : AddressTableForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("ARP Spoofing Prevent Managment Table"));
    QFormLayout* fields = MakeAddressFields();

    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnAdd = MakeButton("btnAdd", QStringLiteral("Add"), [this] { btnAddClick(); });
    btnDelete = MakeButton("btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    // Starts at "0"; CountRows then keeps it at the list's row count.
    VRX_NAMED(StaticText1, QStringLiteral("0"), this);
    LayOutAddressTable(fields, ButtonColumn({btnGet, btnAdd, btnDelete, btnClose}, StaticText1), {btnDelete});

    FormCreate();
}

TARPSpoofingPreventMgmtForm::~TARPSpoofingPreventMgmtForm() = default;

int TARPSpoofingPreventMgmtForm::ModelPorts()
{
    // Looks the port count up from the managed model's short name, so the grid and the bit texts
    // follow the model.
    return PortCountOfModel(QLatin1String(ManagedModelShortName));
}

void TARPSpoofingPreventMgmtForm::FormCreate()
{
    // If any binding step throws, the binding is marked ready anyway and the error shows in the
    // status panel, so the window still opens.
    try {
        m_table = CreateBinding(DataAccessProtectionForms::arpSpoofingPreventTable, 3, 2, ListView1);
        m_table->Asynchronous = false;
        m_table->BindEdit(GatewayIp, QStringLiteral("%s{l16}"), edtIpAddr);
        m_table->BindEdit(GatewayMac, QStringLiteral("%s{l12}"), edtMacAddr);
        // The device's list has a bit per port of the model and no more.
        const int ports = ModelPorts();
        m_table->BindBits(Ports, TPortUitForm::BitNumberText(ports), PortGrid->UnitPortControls(1, ports));
        m_table->BindDropDownList(Status, ComboStatus);
        CountRows(ListView1, StaticText1);
        WatchSelection();
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Runs after the try and after the catch: no row is selected yet, so Delete starts disabled.
    btnDelete->setEnabled(false);
}

void TARPSpoofingPreventMgmtForm::btnAddClick()
{
    if (!m_table || m_table->Busy)
        return;
    if (!FormInputChecks::RequireDottedQuad(edtIpAddr, FormInputChecks::IpWording::SpacedIpForDotWithoutDigit)
        || !FormInputChecks::RequireMacDigits(edtMacAddr))
        return;
    ComboStatus->setCurrentIndex(StatusCreateAndGo);
    // Counts the ticked ports among unit 1's first ModelPorts controls before the write. With zero
    // ticked, the entry is created without a port list.
    const bool withPorts = PortGrid->CheckedCount(1, ModelPorts()) > 0;
    RunWrites(*m_table, [this, withPorts](NmVarFlagGuard& flags) {
        if (!withPorts)
            flags.exclude({Ports});
        return m_table->Set(false, true);
    });
    // Runs whatever RunWrites returned, so the fields are emptied even after a failed write.
    ClearDetail();
}

void TARPSpoofingPreventMgmtForm::btnDeleteClick()
{
    if (!m_table || m_table->Busy || ListView1->selectedItems().isEmpty())
        return;
    ComboStatus->setCurrentIndex(StatusDestroy);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Destroy needs no port list; leaving it out keeps the grid's contents out of the request.
        flags.exclude({Ports});
        return m_table->Set(false, true);
    });
    ClearDetail();
}
