/*
 * A modal dialog with its own WindowBindings, holding one synchronous binding on the member switch
 * entry at a single instance. Before each write the instance suffix is set to the member ID. Add
 * mode, checked each time the dialog is shown, empties the fields; Set then checks for a duplicate
 * ID, the two required IDs and the createAndGo row status. DestroyMember selects destroy and
 * leaves candidate ID and password out for the length of its write. A write the device takes
 * closes the dialog through accept.
 */
#include "windows/MSEditFormUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TMSEditForm::TMSEditForm(QWidget* owner, QTreeWidget* members, QLabel* status)
    : QDialog(owner), m_members(members), m_bindings(new WindowBindings(this))
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Member Switch"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Member Switch ID"), VRX_NAMED(MSIDEdit, this));
    fields->addRow(QStringLiteral("Member Candidate ID"), VRX_NAMED(KeyIDEdit, this));
    fields->addRow(QStringLiteral("Member Password"), VRX_NAMED(MS_Password, this));
    fields->addRow(QStringLiteral("Member Row Status"), VRX_NAMED(Row_Status, this));
    // A password is typed, never shown.
    MS_Password->setEchoMode(QLineEdit::Password);
    // The candidate ID can only be typed in Add mode, where FormActivate turns it on.
    KeyIDEdit->setEnabled(false);
    VRX_NAMED(SetButton, QStringLiteral("Set"), this);
    VRX_NAMED(CloseButton, QStringLiteral("Close"), this);
    // With auto-default off, pressing Enter in an edit does not press Set or Close.
    SetButton->setAutoDefault(false);
    CloseButton->setAutoDefault(false);
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);

    m_member = m_bindings->create<NmSNMPRequest2Edits>();
    m_member->Request.varList = NmSNMPVarList(DataSystemForms::memberSwitchEntry, NmSNMPVarList::SingleInstance, 1);
    m_member->Asynchronous = false;
    // With no status panel given, none is set on the binding.
    if (status)
        m_member->SetStatusPanel(status);
    m_member->SetConstraintOwner(this);
    m_member->BindEdit(MemberId, QStringLiteral("%i{n1x32l2a}"), MSIDEdit);
    m_member->BindEdit(CandidateId, QStringLiteral("%i{n1x32l2a}"), KeyIDEdit);
    m_member->BindEdit(Password, QStringLiteral("%s"), MS_Password);
    m_member->BindDropDownList(RowStatus, Row_Status);
    // The dialog never reads, so it is marked ready as soon as the binding is made.
    m_bindings->setReady(true);
}

TMSEditForm::~TMSEditForm() = default;

void TMSEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormActivate runs on every show, so each Add begins with empty fields.
    FormActivate();
}

void TMSEditForm::FormActivate()
{
    if (EditMode != Mode::Add)
        return;
    // The user chooses the row status.
    KeyIDEdit->setEnabled(true);
    MSIDEdit->clear();
    KeyIDEdit->clear();
    // This runs after the caller's exec, so any row status preset before it is cleared again; Set
    // then demands index 1 (createAndGo).
    Row_Status->setCurrentIndex(-1);
}

void TMSEditForm::SetButtonClick()
{
    if (EditMode == Mode::Add) {
        const QString id = MSIDEdit->text();
        // The ID is compared with the first column of each listed row; an empty ID skips this and
        // is reported by RequireText instead.
        for (int i = 0; m_members && i < m_members->topLevelItemCount(); ++i)
            if (!id.isEmpty() && m_members->topLevelItem(i)->text(0) == id) {
                NmDialogs::show(this, NmDialogs::Kind::Warning, QLatin1String(IdListed));
                return;
            }
        if (!FormInputChecks::RequireText(MSIDEdit, QLatin1String(IdNeeded))
            || !FormInputChecks::RequireText(KeyIDEdit, QLatin1String(CandidateNeeded)))
            return;
        if (Row_Status->currentIndex() != CreateAndGoIndex) {
            FormInputChecks::Refuse(Row_Status, QLatin1String(CreateAndGoNeeded));
            return;
        }
    }
    // In Edit mode no checks run; on a failed write the dialog stays open.
    if (WriteMember(MSIDEdit->text()))
        accept();
}

bool TMSEditForm::WriteMember(const QString& id)
{
    // With ID "5", every column object sent ends in 5.
    m_member->Request.varList.setInstanceSuffix(id);
    // The request is marked active before every write.
    m_member->Request.active = true;
    try {
        return m_member->Set(true, true);
    } catch (const NmException& error) {
        // A thrown error is reported as a failed set and counts as false.
        m_member->ShowSetFailure(error.message());
        return false;
    }
}

bool TMSEditForm::DestroyMember(const QString& id)
{
    Row_Status->setCurrentIndex(DestroyIndex);
    // The guard keeps candidate ID and password out of the write; it lives until WriteMember has
    // returned.
    NmVarFlagGuard flags(m_member->Request.varList);
    flags.exclude({CandidateId, Password});
    return WriteMember(id);
}

void TMSEditForm::CloseButtonClick()
{
    reject();
}
