/*
 * Shows the five LLDP transmit timer values, read into one scalar binding at construction and
 * again on Refresh. Set checks each edit against its column's format, then requires the message
 * interval to be at least four times the transmit delay, and only then writes. If setup throws
 * NmException, the status panel shows the error and m_scalars may be null, which both buttons test
 * for.
 */
#include "windows/FormLLDPConfigUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <array>

namespace {
const FormRegistrar<TFormLLDPConfig> registered;

// The formats of edt0 to edt4, in column order.
constexpr std::array<const char*, 5> Formats = {"%i{n5x32768l5}", "%i{n2x10l2}", "%i{n1x10l2}", "%i{n1x8192l4}",
                                                "%i{n5x3600l4}"};
} // namespace

TFormLLDPConfig::TFormLLDPConfig(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("LLDP Basic Configuration"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Message TX Interval"), VRX_NAMED(edt0, this));
    fields->addRow(QStringLiteral("Message TX Hold Multiplier"), VRX_NAMED(edt1, this));
    fields->addRow(QStringLiteral("Reinit Delay"), VRX_NAMED(edt2, this));
    fields->addRow(QStringLiteral("TX Delay"), VRX_NAMED(edt3, this));
    fields->addRow(QStringLiteral("Notification Interval"), VRX_NAMED(edt4, this));
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(RefreshBtn);
    buttons->addWidget(SetBtn);
    buttons->addStretch(1);
    LayOutColumns(fields, buttons, StatusBar1);

    // An NmException during setup marks the bindings ready and shows its message instead of
    // escaping the constructor.
    try {
        m_scalars = CreateBinding(DataLldpForms::lldpConfiguration, 0, 0);
        // The result handler is attached before the first read starts, so that read already
        // reaches it.
        m_scalars->OnGetResult = Bindings()->readyWhenFinished();
        const std::array<QLineEdit*, 5> edits = {edt0, edt1, edt2, edt3, edt4};
        // Column i is bound to edit i with Formats[i], so Formats, the edits and the table columns
        // must share one order.
        for (int i = 0; i < int(edits.size()); ++i)
            m_scalars->BindEdit(i, QLatin1String(Formats[std::size_t(i)]), edits[std::size_t(i)]);
        StartRead(*m_scalars);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

TFormLLDPConfig::~TFormLLDPConfig() = default;

void TFormLLDPConfig::RefreshBtnClick()
{
    if (m_scalars && !m_scalars->Busy)
        StartRead(*m_scalars);
}

void TFormLLDPConfig::SetBtnClick()
{
    if (!m_scalars || RefuseWhileBusy(*m_scalars))
        return;
    // Typed values are checked here too: pressing Set need not leave the edit first.
    const std::array<QLineEdit*, 5> edits = {edt0, edt1, edt2, edt3, edt4};
    // The first edit that fails its format stops Set, and that edit's check reports why.
    for (int i = 0; i < int(edits.size()); ++i)
        if (!FormInputChecks::RequireFormat(edits[std::size_t(i)], QLatin1String(Formats[std::size_t(i)])))
            return;
    // The edits have already passed their numeric formats here. For example, a TX Delay of 10
    // needs an interval of at least 40: 39 is refused at edt0, and 40 goes through.
    if (edt0->text().toInt() < IntervalPerDelay * edt3->text().toInt()) {
        FormInputChecks::Refuse(edt0, QLatin1String(IntervalBelowFourDelays));
        return;
    }
    RunWrites(*m_scalars, [this](NmVarFlagGuard&) { return m_scalars->Set(false, true); });
}
