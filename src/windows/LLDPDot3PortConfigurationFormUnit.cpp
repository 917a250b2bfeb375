/*
 * Builds the dot3 TLV dialog. The base class makes one box per bit, 0x80 first, and the
 * constructor keeps the four boxes in its fields. The powerViaMDI box exists but is hidden because
 * that bit has no name.
 */
#include "windows/LLDPDot3PortConfigurationFormUnit.h"

#include "generator/NamedControl.h"

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(QWidget* owner)
    : LldpTlvDialog(owner, LldpBitNames::Kind::Dot3Tlvs, QLatin1String(CaptionPrefix),
                    {QStringLiteral("macPhyConfigStatuscbx"), QStringLiteral("powerViaMDIcbx"),
                     QStringLiteral("linkAggregationcbx"), QStringLiteral("maxFrameSizecbx")})
{
    NameAfterClass(this);
    macPhyConfigStatuscbx = Box(0);
    powerViaMDIcbx = Box(1);
    linkAggregationcbx = Box(2);
    maxFrameSizecbx = Box(3);
}
