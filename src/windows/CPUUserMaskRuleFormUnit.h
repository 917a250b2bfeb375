#pragma once
// Packet content rules of CPU interface filtering: up to five 16-octet
// payload windows a packet to the CPU must match, denied or permitted.
#include "windows/AccessProfileRuleForm.h"

class TCPUUserMaskRuleForm : public AccessProfileRuleForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, AccessId, Offset0To15, Offset16To31, Offset32To47, Offset48To63, Offset64To79, Permit,
        RowStatus, Port
    };
    // The longest offset text: 16 octets.
    static constexpr int OffsetDigits = 32;

    explicit TCPUUserMaskRuleForm(QWidget* owner = nullptr);
    ~TCPUUserMaskRuleForm() override;

    // The message of an offset that holds something else than whole octets
    // of hexadecimal digits, by the offset's first and last octet.
    static QString InvalidOffsetMessage(int first, int last);

protected:
    bool CheckFields() override;
};
