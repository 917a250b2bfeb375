/*
 * A Refresh button over a list of one table's rows. The base builds the widgets, and FormCreate
 * binds the table to the list and makes the first read. Each subclass passes its descriptor, names
 * itself, sets its title and then calls FormCreate from its own constructor.
 */
#include "windows/StatisticsTableForm.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

StatisticsTableForm::StatisticsTableForm(QWidget* owner, const NmSNMPVarDescriptor* table)
    : TableEditorForm(owner), m_descriptors(table)
{
    // Closing is allowed while a read is under way.
    SetRefusesCloseWhileBusy(false);
    VRX_NAMED(ListView1, this);
    StatusBar1 = MakeStatusBar();
    Button1 = MakeButton("Button1", QStringLiteral("Refresh"), [this] { Button1Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ListView1, 1);
    outer->addLayout(buttons);
    outer->addWidget(StatusBar1);
    resize(760, 420);
}

void StatisticsTableForm::FormCreate()
{
    try {
        m_table = CreateBinding(m_descriptors, 2, 2, ListView1);
        m_table->Asynchronous = false;
    } catch (const NmException& error) {
        // A failed binding leaves m_table null. Button1Click then only marks the window ready, and
        // each later Refresh does no more than that.
        StatusPanel()->setText(error.message());
    }
    // The first read runs once the binding exists; it uses the same path as Refresh.
    Button1Click();
}

void StatisticsTableForm::Button1Click()
{
    // A failed read shows in the status line and changes nothing else.
    if (m_table)
        StartRead(*m_table);
    else
        Bindings()->setReady(true);
}

TMacStatisticTableForm::TMacStatisticTableForm(QWidget* owner)
    : StatisticsTableForm(owner, DataTableEditorForms::macBasedAuthStatsTable)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("MAC Statistic"));
    FormCreate();
}

TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget* owner)
    : StatisticsTableForm(owner, DataTableEditorForms::macBasedAuthDiagTable)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Diagnostics Information"));
    FormCreate();
}

namespace {
const FormRegistrar<TMacStatisticTableForm> registeredMacStatistics;
const FormRegistrar<TDiagnosticsInformationForm> registeredDiagnostics;
}
