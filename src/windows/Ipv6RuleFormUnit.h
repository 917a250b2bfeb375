#pragma once
// IPv6 rules of the ACL: class, flow label, source address, the TCP or UDP
// ports and their masks, what a matching packet gets and on which ports.
// Reads run in the background (Stop ends one); "VLAN Based VID" takes
// every port of the grid, and is cleared with the grid after each write
// and Refresh.
#include "windows/AccessProfileRuleForm.h"

class QCheckBox;
class QLineEdit;

class TIpv6RuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, Class, FlowLabel, SourceIpv6, EnablePriority, Priority, ReplacePriority, Permit,
        Port, RowStatus, EnableReplaceDscp, ReplaceDscp, Protocol, SourcePort, DestinationPort, MaskSourceIpv6,
        MaskSourcePort, MaskDestinationPort
    };
    static constexpr char InvalidIpv6[] = "Invalid Ipv6 Address value";
    static constexpr char OneReplaceOnly[] = "Only Can Set Replace DSCP or Replace Tos Each Time!";
    // Position of "none" in the protocol box.
    static constexpr int ProtocolNone = 0;

    explicit TIpv6RuleForm(QWidget* owner = nullptr);
    ~TIpv6RuleForm() override;

    QCheckBox* VlanBasedVid = nullptr;
    QLineEdit* VidEdit = nullptr; // written by no command

protected:
    bool CheckFields() override;
    void Reset() override;
    void RowSelected(bool selected) override;

private:
    void ApplyProtocolRule();
    void ApplyVlanBasedVid();
};
