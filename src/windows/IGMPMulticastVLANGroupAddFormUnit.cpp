/*
 * The dialog that adds a multicast IP range: VLAN ID, first and last address, and a row status
 * fixed to createAndGo. Run clears it and shows it modally. Add checks the input in order and
 * stops at the first refusal; it then calls OnAdd for the write and closes with accept, whatever
 * the write did.
 */
#include "windows/IGMPMulticastVLANGroupAddFormUnit.h"

#include "generator/NamedControl.h"
#include "mgmtlib/NmAddressCheck.h"
#include "panel/FormInputChecks.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The address as a number, for comparing two checked addresses.
quint32 addressValue(const QString& dottedQuad)
{
    quint32 value = 0;
    for (const QString& part : dottedQuad.split(QLatin1Char('.')))
        value = (value << 8) | part.toUInt();
    return value;
}

} // namespace

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(QWidget* owner) : QDialog(owner)
{
    NameAfterClass(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(edtVID, this));
    fields->addRow(QStringLiteral("From IP"), VRX_NAMED(edtFormIP, this));
    fields->addRow(QStringLiteral("To IP"), VRX_NAMED(edtToIP, this));
    fields->addRow(QStringLiteral("Status"), VRX_NAMED(cbxState, this));
    VRX_NAMED(btnAdd, QStringLiteral("Add"), this);
    VRX_NAMED(btnCancel, QStringLiteral("Cancel"), this);
    // With autoDefault off, Enter in an edit presses neither button, so it cannot start a write or
    // close the dialog.
    for (QPushButton* button : {btnAdd, btnCancel})
        button->setAutoDefault(false);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
}

int TIGMPMulticastVLANGroupAddForm::Run(const QString& caption)
{
    setWindowTitle(caption);
    // The status is fixed and disabled, so the user cannot choose a row status other than
    // createAndGo.
    cbxState->setCurrentIndex(StatusCreateAndGo);
    cbxState->setEnabled(false);
    // Clears values left by an earlier range or by a row the binding shows in these edits.
    for (QLineEdit* edit : {edtVID, edtFormIP, edtToIP}) {
        edit->clear();
        edit->setEnabled(true);
    }
    return exec();
}

bool TIGMPMulticastVLANGroupAddForm::InputAccepted()
{
    using Checks = FormInputChecks;
    constexpr auto wording = Checks::IpWording::UpperIpForDotFaults;
    // Each address is checked for text before its format, so an empty edit gets the "can't be
    // empty" message rather than a format fault.
    if (!Checks::RequireText(edtVID, QLatin1String(VlanIdEmpty))
        || !Checks::RequireText(edtFormIP, QLatin1String(FromIpEmpty)) || !Checks::RequireDottedQuad(edtFormIP, wording)
        || !Checks::RequireText(edtToIP, QLatin1String(ToIpEmpty)) || !Checks::RequireDottedQuad(edtToIP, wording))
        return false;
    if (!NmAddressCheck::isMulticastIpv4Address(edtFormIP->text())) {
        Checks::Refuse(edtFormIP, QLatin1String(FromIpNotMulticast));
        return false;
    }
    if (!NmAddressCheck::isMulticastIpv4Address(edtToIP->text())) {
        Checks::Refuse(edtToIP, QLatin1String(ToIpNotMulticast));
        return false;
    }
    if (addressValue(edtFormIP->text()) > addressValue(edtToIP->text())) {
        Checks::Refuse(edtToIP, QLatin1String(FromAboveTo));
        return false;
    }
    return true;
}

void TIGMPMulticastVLANGroupAddForm::btnAddClick()
{
    if (!InputAccepted())
        return;
    // Set again right before the write, so OnAdd carries createAndGo whatever the combo held.
    cbxState->setCurrentIndex(StatusCreateAndGo);
    if (OnAdd)
        OnAdd();
    // Accepts even when OnAdd's write failed; its outcome is shown by the owning window.
    accept();
}
