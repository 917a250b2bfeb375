/*
 * Ethernet mask window for CPU interface filtering. It passes CpuVariant to the
 * TEthernetMaskInformationForm constructor and only names itself after its class.
 */
#include "windows/CPUEthernetInformationFormUnit.h"

#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUEthernetInformationForm> registered;
}

TCPUEthernetInformationForm::TCPUEthernetInformationForm(QWidget* owner)
    : TEthernetMaskInformationForm(owner, CpuVariant{})
{
    NameAfterClass(this);
}

TCPUEthernetInformationForm::~TCPUEthernetInformationForm() = default;
