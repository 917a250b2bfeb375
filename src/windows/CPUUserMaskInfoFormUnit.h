#pragma once
// Packet content masks of CPU interface filtering: five payload windows of
// 16 octets each, typed as up to 32 hexadecimal digits; an empty window is
// not sent.
#include "windows/AccessProfileMaskForm.h"

class TCPUUserMaskInfoForm : public AccessProfileMaskForm {
    Q_OBJECT
public:
    enum Column { ProfileId = 0, Offset0To15, Offset16To31, Offset32To47, Offset48To63, Offset64To79, RowStatus };
    static constexpr char IdMustBeSet[] = "Payload Entry ID must be set.";
    static constexpr char IdMustDiffer[] = "Payload Entry ID must be different.";
    static constexpr char MustBeCreateAndGo[] = "Row State must be createAndGo.";
    static constexpr int StatusCreateAndGo = 1;
    // The longest offset text: 16 octets.
    static constexpr int OffsetDigits = 32;

    explicit TCPUUserMaskInfoForm(QWidget* owner = nullptr);
    ~TCPUUserMaskInfoForm() override;

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QComboBox* ComboBox1 = nullptr;

    // The message of an offset edit that holds something else than up to 32
    // hexadecimal digits, by the offset's first and last octet.
    static QString InvalidOffsetMessage(int first, int last);

protected:
    bool CheckAdd() override;
    void ChooseColumns(NmVarFlagGuard& flags) override;

private:
    struct Offset {
        QLineEdit* edit;
        int column;
        int first;
        int last;
    };
    std::vector<Offset> Offsets() const;
};
