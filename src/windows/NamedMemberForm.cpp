/*
 * Gives the guest VLAN and MBA windows their shared controls, layout and helpers. MakeNameControls
 * and LayOutNamedMembers build the widgets, and CreateScalarBinding makes the synchronous bindings
 * that the derived window stores and reads through ReadInTurn. WriteMembers writes through
 * m_members, DelBtnClick through m_delete, and the derived window supplies Refresh and Set.
 */
#include "windows/NamedMemberForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

NamedMemberForm::NamedMemberForm(QWidget* owner) : TableEditorForm(owner) {}

NamedMemberForm::~NamedMemberForm() = default;

NmSNMPRequest2Edits* NamedMemberForm::CreateScalarBinding(const NmSNMPVarDescriptor* table)
{
    // Bound to no list view, as a scalar group has no rows; made synchronous so each request waits
    // for its answer or the time-out.
    NmSNMPRequest2Edits* binding = CreateBinding(table, 0, 0);
    binding->Asynchronous = false;
    binding->Request.timeout = RequestTimeout;
    return binding;
}

bool NamedMemberForm::ReadInTurn(std::initializer_list<NmSNMPRequest2Controls*> bindings)
{
    // A null binding, a busy one or a failed read ends the turn: given (a, b, c), a failure on b
    // means c is never read and the result is false.
    for (NmSNMPRequest2Controls* binding : bindings)
        if (!binding || binding->Busy || !StartRead(*binding))
            return false;
    return true;
}

QLineEdit* NamedMemberForm::MakeNameControls()
{
    VRX_NAMED(edtName, this);
    VRX_NAMED(Edit1, this);
    VRX_NAMED(cbxDel, this);
    // Both stay hidden; they carry the name the device holds and the delete state through their
    // bindings.
    Edit1->hide();
    cbxDel->hide();
    return edtName;
}

void NamedMemberForm::LayOutNamedMembers(QLayout* fields, const QString& portsCaption, int height)
{
    StatusBar1 = MakeStatusBar();
    GroupBox1 = new QGroupBox(portsCaption, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* box = new QScrollArea(GroupBox1);
    (new QVBoxLayout(GroupBox1))->addWidget(box);
    PortGrid = PortGridPage::Fill(box);

    BT_Get = MakeButton("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    DelBtn = MakeButton("DelBtn", QStringLiteral("Delete"), [this] { DelBtnClick(); });
    BT_Close = MakeButton("BT_Close", QStringLiteral("Close"), [this] { BT_CloseClick(); });
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(GroupBox1, 1);
    LayOutColumns(left, ButtonColumn({BT_Get, SetBtn, DelBtn, BT_Close}), StatusBar1);
    resize(640, height);
}

bool NamedMemberForm::WriteMembers(bool withName)
{
    return RunWrites(
        *m_members,
        [this, withName](NmVarFlagGuard& flags) {
            // Without the name, the name column is left out and the member ports go alone.
            if (!withName)
                flags.exclude({MemberName});
            return m_members->Set(true, true);
        },
        false);
}

void NamedMemberForm::DelBtnClick()
{
    if (!m_delete || m_delete->Busy)
        return;
    // The delete state is set to start before the write; once the device takes it, the derived
    // window's Refresh reads again. A busy delete binding is ignored without a message.
    cbxDel->setCurrentIndex(DeleteStart);
    if (RunWrites(*m_delete, [this](NmVarFlagGuard&) { return m_delete->Set(true, true); }, false))
        BT_GetClick();
}

void NamedMemberForm::BT_CloseClick()
{
    close();
}

void NamedMemberForm::FormClose()
{
    // PortGrid exists only once LayOutNamedMembers has run.
    if (PortGrid)
        PortGrid->ClearAll();
    TableEditorForm::FormClose();
}
