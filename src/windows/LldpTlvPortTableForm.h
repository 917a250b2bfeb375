#pragma once
// The common ground of the two LLDP port configuration windows: a list of
// the ports with the set of TLVs each sends shown by name, a detail area
// with the port number and the TLV edit, and a TLV dialog that opens when
// the TLV edit is clicked. Edit writes the selected port with the detail
// controls' values, the TLV names turned back into bits, and reads the
// table again.
#include "windows/LldpBitNames.h"
#include "windows/TableEditorForm.h"

class LldpBitNameRequest2Edits;
class LldpTlvDialog;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class LldpTlvPortTableForm : public TableEditorForm {
    Q_OBJECT
public:
    ~LldpTlvPortTableForm() override;

    QTreeWidget* ListView() const { return m_list; }
    QLabel* PortText = nullptr;
    QLabel* PortEditLabel = nullptr;
    QLineEdit* TLVsEdit = nullptr;
    QLabel* StaticText1 = nullptr; // the row counter
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* btnClose = nullptr;

    LldpBitNameRequest2Edits* TableBinding() const { return m_table; }

    void RefreshBtnClick();
    void EditBtnClick();
    // What a click into the TLV edit does: the TLV dialog for the selected port.
    void TLVsEditClick();

protected:
    LldpTlvPortTableForm(QWidget* owner, const char* listName);
    // Lays the window out with the detail rows (after "Port Number"), makes
    // the binding on the table with the TLV column shown by name, lets
    // bindDetails bind the window's own detail controls, and starts the read.
    void Build(const NmSNMPVarDescriptor* table, LldpBitNames::Kind kind, int tlvColumn, LldpTlvDialog* dialog,
               QFormLayout* details, const std::function<void(LldpBitNameRequest2Edits&)>& bindDetails);
    QFormLayout* DetailRows();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectionChanged();

    QTreeWidget* m_list = nullptr;
    LldpBitNameRequest2Edits* m_table = nullptr;
    LldpTlvDialog* m_dialog = nullptr;
};
