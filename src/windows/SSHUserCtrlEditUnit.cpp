/*
 * A dialog that edits one SSH user's authentication mode, plus a host name and address that are
 * enabled only while the mode box is at HostBased. Set checks the host address when the mode is
 * host-based, then hands the write to OnSet. It closes with accept only if OnSet is unset or
 * returns true. Close rejects.
 */
#include "windows/SSHUserCtrlEditUnit.h"

#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSSHUserCtrlEdit::TSSHUserCtrlEdit(QWidget* owner) : QDialog(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("SSH User Control"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), VRX_NAMED(edtUserName, this));
    fields->addRow(QStringLiteral("Auth Mode"), VRX_NAMED(cbbAuthMode, this));
    fields->addRow(QStringLiteral("Host Name"), VRX_NAMED(edtHostName, this));
    fields->addRow(QStringLiteral("Host IP Address"), VRX_NAMED(edtHostIPAddr, this));
    // The user is the row being edited, not something to type.
    edtUserName->setReadOnly(true);
    VRX_NAMED(btnSet, QStringLiteral("Set"), this);
    VRX_NAMED(btnClose, QStringLiteral("Close"), this);
    // Without auto-default, pressing Enter in an edit does not trigger Set or Close.
    for (QPushButton* button : {btnSet, btnClose})
        button->setAutoDefault(false);
    connect(btnSet, &QPushButton::clicked, this, [this] { btnSetClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(cbbAuthMode, &QComboBox::currentIndexChanged, this, [this] { cbbAuthModeChange(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
    // The constructor calls this directly so the host edits start in the right state before any
    // change signal fires.
    cbbAuthModeChange();
}

void TSSHUserCtrlEdit::cbbAuthModeChange()
{
    const bool hostBased = cbbAuthMode->currentIndex() == HostBased;
    edtHostName->setEnabled(hostBased);
    edtHostIPAddr->setEnabled(hostBased);
}

void TSSHUserCtrlEdit::btnSetClick()
{
    const bool hostBased = cbbAuthMode->currentIndex() == HostBased;
    // A host-based user logs in from the address written here: it must be one.
    if (hostBased && !FormInputChecks::RequireDottedQuad(edtHostIPAddr, FormInputChecks::IpWording::LowerIp))
        return;
    // With no OnSet assigned, the dialog accepts without writing anything.
    if (OnSet && !OnSet(hostBased))
        return;
    accept();
}

void TSSHUserCtrlEdit::btnCloseClick()
{
    reject();
}
