#pragma once
// IP rules of the ACL: the values an IPv4 packet must carry (VLAN,
// addresses, DSCP, the protocol's fields, ports, flag bits), what a
// matching packet gets (priority, DSCP, deny, permit or mirror, a rate
// limit) and on which ports, under an IP mask of the same profile.
#include "windows/AccessProfileRuleForm.h"

class TIPRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, RuleVlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort,
        DestinationPort, FlagBits, ProtocolId, EnablePriority, Priority, ReplacePriority, EnableReplaceDscp,
        ReplaceDscp, Permit, Port, RowStatus, RxRate, MaskVlan, MaskSourceIp, MaskDestinationIp, MaskSourcePort,
        MaskDestinationPort
    };
    static constexpr char RxRateOutOfRange[] = "RX Rate should between 0-156249";

    explicit TIPRuleForm(QWidget* owner = nullptr);
    ~TIPRuleForm() override;

protected:
    bool CheckFields() override;
};
