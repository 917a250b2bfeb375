#pragma once
// The stack units a port-based window knows, each with its port count and
// model name; the port checks of the mirror, trunk and port-security
// windows look a unit up here. This switch is a single unit, so the list
// the windows build holds unit 1 of the managed model.
#include <QString>
#include <vector>

class UnitInformationList {
public:
    struct Unit {
        int unit = 0;
        int portCount = 0;
        QString modelName;
    };

    // Unit 1 of the managed model with the model's port count.
    static UnitInformationList ForManagedModel();

    void Add(Unit unit) { m_units.push_back(std::move(unit)); }
    void Clear() { m_units.clear(); }
    bool IsEmpty() const { return m_units.empty(); }
    // The unit, or null when the list does not hold it.
    const Unit* Find(int unit) const;
    // A port the unit has: from 1 to the unit's port count, the unit in the list.
    bool HasPort(int unit, int port) const;

private:
    std::vector<Unit> m_units;
};

// The names the port-based windows give their lists.
using UnitInformationMirrorList = UnitInformationList;
using UnitInformationTrunkList = UnitInformationList;
using SecurityEreaseLockUnitInfoList = UnitInformationList;
