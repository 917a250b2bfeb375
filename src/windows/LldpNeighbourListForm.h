#pragma once
// The read-only LLDP lists (remote systems, local and remote link
// aggregation): the table walked when the window opens and on Refresh,
// its BITS columns shown by name, the row count beside "Samples".
#include "windows/LldpBitNames.h"
#include "windows/TableEditorForm.h"

#include <utility>
#include <vector>

class LldpBitNameRequest2Edits;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class LldpNeighbourListForm : public TableEditorForm {
    Q_OBJECT
public:
    ~LldpNeighbourListForm() override;

    QTreeWidget* ListView() const { return m_list; }
    QLabel* StaticText1 = nullptr; // the row counter
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* btnClose = nullptr;

    LldpBitNameRequest2Edits* TableBinding() const { return m_table; }
    void RefreshBtnClick();

protected:
    using NamedColumns = std::vector<std::pair<int, LldpBitNames::Kind>>;
    LldpNeighbourListForm(QWidget* owner, const char* listName, const NmSNMPVarDescriptor* table, int indexCount,
                          const NamedColumns& namedColumns);

private:
    QTreeWidget* m_list = nullptr;
    LldpBitNameRequest2Edits* m_table = nullptr;
};
