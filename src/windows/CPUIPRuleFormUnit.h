#pragma once
// IP rules of CPU interface filtering (profiles 1-3, access IDs 1-5):
// which IPv4 packets to the switch's own CPU are denied or permitted, by
// addresses, DSCP, the protocol's fields and a user mask.
#include "windows/AccessProfileRuleForm.h"

class TCPUIPRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, Vlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort,
        DestinationPort, FlagBits, ProtocolId, UserMask, Permit, RowStatus, Port
    };
    static constexpr char InvalidUserMask[] = "Invalid User Mask";

    explicit TCPUIPRuleForm(QWidget* owner = nullptr);
    ~TCPUIPRuleForm() override;

protected:
    bool CheckFields() override;
};
