#pragma once
// The three LLDP 802.1 transmit tables (protocol, protocol VLAN, VLAN
// name): per port and second index, whether the port sends that TLV. Set
// writes the selected row's choice and reads the table again.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class LldpTxTableForm : public TableEditorForm {
    Q_OBJECT
public:
    // Refresh says it with an exclamation mark, Set without.
    static constexpr char RefreshRefused[] = "Get data not complete!";

    ~LldpTxTableForm() override;

    QTreeWidget* ListView() const { return m_list; }
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* PortNumberText = nullptr;
    QLabel* IndexText = nullptr;
    QComboBox* TXComboBox = nullptr;
    QLabel* StaticText1 = nullptr; // the row counter
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void RefreshBtnClick();
    void SetBtnClick();
    void btnStopClick();

protected:
    LldpTxTableForm(QWidget* owner, const char* listName, const NmSNMPVarDescriptor* table, const QString& indexLabel);

private:
    void ClearDetails();

    QTreeWidget* m_list = nullptr;
    NmSNMPRequest2Edits* m_table = nullptr;
};
