/*
 * Base for the read-only LLDP lists. The constructor lays out the list, the "Samples" counter and
 * the Refresh and Close buttons. It then creates the bit-name binding over the given table, marks
 * the requested columns to be shown by name, binds it to the list and starts the first read.
 * Refresh starts another read only when the previous one has ended.
 */
#include "windows/LldpNeighbourListForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "windows/LldpBitNameRequest2Edits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

LldpNeighbourListForm::LldpNeighbourListForm(QWidget* owner, const char* listName, const NmSNMPVarDescriptor* table,
                                             int indexCount, const NamedColumns& namedColumns)
    : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    m_list = NamedControl<QTreeWidget>(listName, this);
    VRX_NAMED(StaticText1, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("Samples"), this));
    counter->addWidget(StaticText1);
    counter->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(counter);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(RefreshBtn);
    buttons->addWidget(btnClose);
    buttons->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(760, 460);

    // Keeps StaticText1 showing the number of rows in the list.
    CountRows(m_list, StaticText1);
    try {
        m_table = Bindings()->create<LldpBitNameRequest2Edits>();
        m_table->Request.varList = NmSNMPVarList(table, 2, indexCount);
        for (const auto& [column, kind] : namedColumns)
            m_table->ShowBitNames(column, kind);
        m_table->BindListView(m_list, false);
        m_table->OnGetResult = Bindings()->readyWhenFinished();
        m_table->SetStatusPanel(StatusPanel());
        StartRead(*m_table);
    } catch (const NmException& error) {
        // On a setup failure, the bindings are marked ready and the error is shown instead of
        // starting a read; m_table may then stay null, which RefreshBtnClick checks.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

LldpNeighbourListForm::~LldpNeighbourListForm() = default;

void LldpNeighbourListForm::RefreshBtnClick()
{
    // A read that is still running is not restarted.
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}
