#pragma once
// IPv6 rules of CPU interface filtering: class, flow label and addresses of
// the IPv6 packets to the switch's own CPU that are denied or permitted.
#include "windows/AccessProfileRuleForm.h"

class TCPUFilterIPV6RuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, Class, FlowLabel, SourceIpv6, DestinationIpv6, Permit, RowStatus, Port
    };

    explicit TCPUFilterIPV6RuleForm(QWidget* owner = nullptr);
    ~TCPUFilterIPV6RuleForm() override;

protected:
    bool CheckFields() override;
};
