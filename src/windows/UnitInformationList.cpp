/*
 * Builds the one-unit list for the managed model and finds units by a linear scan.
 */
#include "windows/UnitInformationList.h"

#include "panel/DeviceModels.h"

UnitInformationList UnitInformationList::ForManagedModel()
{
    UnitInformationList list;
    const QString model = QLatin1String(ManagedModelShortName);
    list.Add({1, PortCountOfModel(model), model});
    return list;
}

const UnitInformationList::Unit* UnitInformationList::Find(int unit) const
{
    for (const Unit& known : m_units)
        if (known.unit == unit)
            return &known;
    return nullptr;
}

bool UnitInformationList::HasPort(int unit, int port) const
{
    const Unit* known = Find(unit);
    // For a 24-port unit 1, ports 1 to 24 pass, 0 and 25 fail; an unknown unit fails.
    return known && port >= 1 && port <= known->portCount;
}
