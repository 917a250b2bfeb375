/*
 * Builds a read-only window with the capability list, a Refresh button and a sample count label,
 * and starts the first read from FormCreate. When the binding cannot be created, the error goes to
 * the status panel and Refresh only marks the window ready.
 */
#include "windows/PortCapabilities8021dFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TPortCapabilities8021dForm> registered;
}

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Port Capability Form"));
    // Nothing is written here: closing stops a read and waits for it to end.
    SetRefusesCloseWhileBusy(false);

    VRX_NAMED(LV_dot1dPortCapabilitiesEntry, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    // Shows 0 before any row is read.
    VRX_NAMED(ST_Count, QStringLiteral("0"), this);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(RefreshBtn);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Samples"), this));
    buttons->addWidget(ST_Count);
    auto* left = new QVBoxLayout;
    left->addWidget(LV_dot1dPortCapabilitiesEntry, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(480, 480);

    FormCreate();
}

TPortCapabilities8021dForm::~TPortCapabilities8021dForm() = default;

void TPortCapabilities8021dForm::FormCreate()
{
    try {
        m_capabilities =
            CreateBinding(DataPortForms::portCapabilitiesTable, 2, 1, LV_dot1dPortCapabilitiesEntry);
        CountRows(LV_dot1dPortCapabilitiesEntry, ST_Count);
    } catch (const NmException& error) {
        StatusPanel()->setText(error.message());
    }
    // Outside the try, so the first read, or the ready state on failure, follows either way.
    RefreshBtnClick();
}

void TPortCapabilities8021dForm::RefreshBtnClick()
{
    // No binding exists after a failed creation; the window is marked ready without a read.
    if (!m_capabilities) {
        Bindings()->setReady(true);
        return;
    }
    // A click while a read is running is ignored.
    if (!m_capabilities->Busy)
        StartRead(*m_capabilities);
}
