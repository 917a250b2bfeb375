#include "windows/NamedMemberForm.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

NamedMemberForm::NamedMemberForm(QWidget* owner) : TableEditorForm(owner) {}

NamedMemberForm::~NamedMemberForm() = default;

NmSNMPRequest2Edits* NamedMemberForm::CreateScalarBinding(const NmSNMPVarDescriptor* table)
{
    NmSNMPRequest2Edits* binding = CreateBinding(table, 0, 0);
    binding->Asynchronous = false;
    binding->Request.timeout = RequestTimeout;
    return binding;
}

bool NamedMemberForm::ReadInTurn(std::initializer_list<NmSNMPRequest2Controls*> bindings)
{
    for (NmSNMPRequest2Controls* binding : bindings)
        if (!binding || binding->Busy || !StartRead(*binding))
            return false;
    return true;
}

QGroupBox* NamedMemberForm::MakePortGroup(const QString& caption, const char* name, TPortUitForm*& grid)
{
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(QLatin1String(name));
    auto* box = new QScrollArea(group);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(box);
    grid = PortGridPage::Fill(box);
    m_grid = grid;
    return group;
}

bool NamedMemberForm::WriteDeleteStart(NmSNMPRequest2Edits& binding, QComboBox* state)
{
    if (binding.Busy)
        return false;
    state->setCurrentIndex(DeleteStart);
    return RunWrites(binding, [&binding](NmVarFlagGuard&) { return binding.Set(true, true); }, false);
}

void NamedMemberForm::FormClose()
{
    if (m_grid)
        m_grid->ClearAll();
    TableEditorForm::FormClose();
}
