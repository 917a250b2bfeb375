/*
 * IP mask window for CPU interface filtering. It passes CpuVariant to the TIPMaskInformationForm
 * constructor and only names itself after its class.
 */
#include "windows/CPUIPMaskInformationFormUnit.h"

#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUIPMaskInformationForm> registered;
}

TCPUIPMaskInformationForm::TCPUIPMaskInformationForm(QWidget* owner) : TIPMaskInformationForm(owner, CpuVariant{})
{
    NameAfterClass(this);
}

TCPUIPMaskInformationForm::~TCPUIPMaskInformationForm() = default;
