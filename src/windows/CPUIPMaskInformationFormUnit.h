#pragma once
// IP masks of CPU interface filtering: the IP mask window on the CPU table
// (profiles 1-3), with a protocol ID mask and an eight-digit user mask.
#include "windows/IPMaskInformationFormUnit.h"

class TCPUIPMaskInformationForm : public TIPMaskInformationForm {
    Q_OBJECT
public:
    explicit TCPUIPMaskInformationForm(QWidget* owner = nullptr);
    ~TCPUIPMaskInformationForm() override;

    QComboBox*& ICMPOpetionComboBo = cbb_icmp;
    QComboBox*& IGMPOpetionComboBo = cbb_igmp;
};
