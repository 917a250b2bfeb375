#pragma once
// Packet content rules of the ACL: MAC addresses and VLAN tags with their
// masks, what a matching frame gets and on which ports.
#include "windows/AccessProfileRuleForm.h"

class TPacketContentRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, SourceMac, DestinationMac, CTag, STag, EnablePriority, Priority, ReplacePriority,
        EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, MaskSourceMac, MaskDestinationMac, MaskCTag,
        MaskSTag
    };

    explicit TPacketContentRuleForm(QWidget* owner = nullptr);
    ~TPacketContentRuleForm() override;

protected:
    bool CheckFields() override;
};
