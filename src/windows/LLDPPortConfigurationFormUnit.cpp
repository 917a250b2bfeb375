/*
 * Builds the port TLV dialog. The base class creates a check box for each of the four named bits,
 * 0x80 first, and the constructor keeps them in its fields.
 */
#include "windows/LLDPPortConfigurationFormUnit.h"

#include "generator/NamedControl.h"

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget* owner)
    : LldpTlvDialog(owner, LldpBitNames::Kind::PortTlvs, QLatin1String(CaptionPrefix),
                    {QStringLiteral("portDescCBX"), QStringLiteral("sysNameCBX"), QStringLiteral("sysDescCBX"),
                     QStringLiteral("sysCapCBX")})
{
    NameAfterClass(this);
    portDescCBX = Box(0);
    sysNameCBX = Box(1);
    sysDescCBX = Box(2);
    sysCapCBX = Box(3);
}
