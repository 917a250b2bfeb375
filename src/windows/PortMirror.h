#pragma once
// Port mirroring: the target port that receives the copies, the ingress
// and egress source ports, and the mirroring state, all scalars of the
// device. Set Member writes them in three requests: all four together,
// then the ingress ports alone, then the egress ports alone.
#include "windows/TableEditorForm.h"
#include "windows/UnitInformationList.h"

class NmSNMPRequest2Edits;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TPortUitForm;

class TPortMirrorForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the mirror scalars.
    enum Column { RxPortList = 0, TxPortList = 1, TargetPort = 2, State = 3 };

    explicit TPortMirrorForm(QWidget* owner = nullptr);
    ~TPortMirrorForm() override;

    QLineEdit* UnitEdit = nullptr;
    QLineEdit* PortEdit = nullptr;
    QCheckBox* CK_Status = nullptr;
    QGroupBox* SourcePortGB = nullptr;
    QGroupBox* IngressPortGB = nullptr;
    QGroupBox* EgressPortGB = nullptr;
    TPortUitForm* IngressGrid = nullptr;
    TPortUitForm* EgressGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* BT_Refresh = nullptr;
    QPushButton* BT_Set = nullptr;

    NmSNMPRequest2Edits* MirrorBinding() const { return m_mirror; }

    void BT_RefreshClick();
    void BT_SetClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    QGroupBox* MakeGridGroup(const char* name, const QString& title, TPortUitForm*& grid);

    UnitInformationMirrorList m_units;
    NmSNMPRequest2Edits* m_mirror = nullptr;
};
