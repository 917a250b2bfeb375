#pragma once
// Ethernet rules of CPU interface filtering (profiles 1-3, access IDs 1-5):
// which frames to the switch's own CPU are denied or permitted.
#include "windows/AccessProfileRuleForm.h"

class TCPUEthernetInformationRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, Vlan, SourceMac, DestinationMac, Dot1p, EthernetType, Permit, RowStatus, Port
    };

    explicit TCPUEthernetInformationRuleForm(QWidget* owner = nullptr);
    ~TCPUEthernetInformationRuleForm() override;

protected:
    bool CheckFields() override;
};
