/*
 * Member switch window: a list bound to the member switch table and one TMSEditForm, made once and
 * reused both to add and to delete members. Every Add and Delete is followed by a new read. Delete
 * is usable only while a row is selected, and is turned off after each refresh and each delete.
 */
#include "windows/MSInformationFormUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"
#include "windows/MSEditFormUnit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TMSInformationForm> registered;
// 500 hundredths of a second are 5 seconds.
constexpr int RequestTimeout = 500; // hundredths of a second
} // namespace

TMSInformationForm::TMSInformationForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Member Switch Information"));
    VRX_NAMED(ListView1, this);
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    AddButton = MakeButton("AddButton", QStringLiteral("Add"), [this] { AddButtonClick(); });
    DeleteButton = MakeButton("DeleteButton", QStringLiteral("Delete"), [this] { DeleteButtonClick(); });
    DeleteButton->setEnabled(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {GetButton, AddButton, DeleteButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(760, 360);

    FormCreate();
}

TMSInformationForm::~TMSInformationForm() = default;

void TMSInformationForm::FormCreate()
{
    try {
        // The dialog gets the list for its duplicate check and the status panel for its write
        // reports. It is made before the binding, so if the binding throws, m_members stays null
        // and every button returns.
        EditForm = new TMSEditForm(this, ListView1, StatusPanel());
        m_members = CreateBinding(DataSystemForms::memberSwitchTable, 3, 1, ListView1);
        m_members->Request.timeout = RequestTimeout;
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { DeleteButton->setEnabled(!ListView1->selectedItems().isEmpty()); });
        StartRead(*m_members);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TMSInformationForm::GetButtonClick()
{
    // While a read is running, Refresh is ignored without a message, unlike Add and Delete.
    if (!m_members || m_members->Busy)
        return;
    StartRead(*m_members);
    DeleteButton->setEnabled(false);
}

void TMSInformationForm::AddButtonClick()
{
    if (!m_members || RefuseWhileBusy(*m_members))
        return;
    EditForm->EditMode = TMSEditForm::Mode::Add;
    // createAndGo is preset before the dialog opens, and the table is read again whether the
    // dialog was accepted or not.
    EditForm->Row_Status->setCurrentIndex(TMSEditForm::CreateAndGoIndex);
    EditForm->exec();
    StartRead(*m_members);
}

void TMSInformationForm::DeleteButtonClick()
{
    if (!m_members || RefuseWhileBusy(*m_members))
        return;
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) {
        FormInputChecks::Refuse(DeleteButton, QLatin1String(ChooseItemFirst));
        return;
    }
    // The ID comes from the first column of the first selected row; the result of the destroy is
    // not checked, and the read that follows shows the outcome.
    EditForm->DestroyMember(selected.first()->text(0));
    StartRead(*m_members);
    DeleteButton->setEnabled(false);
}
