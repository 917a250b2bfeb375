#pragma once
// Ethernet rules of the ACL: the VLAN, MAC addresses, 802.1p priority and
// Ethernet type a frame must carry, what a matching frame gets and on which
// ports, under an Ethernet mask of the same ID.
#include "windows/AccessProfileRuleForm.h"

class TEthernetInformationRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        MaskId = 0, AccessId, RuleVlan, SourceMac, DestinationMac, Dot1p, EthernetType, EnablePriority, Priority,
        ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, RxRate, MaskVlan, MaskSourceMac,
        MaskDestinationMac
    };
    static constexpr char PriorityOutOfRange[] = "Priority value should between 0-7";
    static constexpr char RxRateOutOfRange[] = "Rx Rate should between 0-156249";

    explicit TEthernetInformationRuleForm(QWidget* owner = nullptr);
    ~TEthernetInformationRuleForm() override;

protected:
    bool CheckFields() override;
};
