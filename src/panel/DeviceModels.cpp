/*
 * Looks up a model's port count by short name in a fixed table; the first case-insensitive match
 * wins, and no match gives 0.
 */
#include "panel/DeviceModels.h"

#include <iterator>

namespace {

struct ModelPorts {
    const char* shortName;
    int ports;
};

const ModelPorts ModelTable[] = {
    {"VRX-90A", 10}, {"VRX-90S", 18}, {"VRX-90C", 28}, {"VRX-90CF", 28}, {"VRX-90D", 26},
};

} // namespace

int PortCountOfModel(const QString& modelShortName)
{
    for (const ModelPorts& model : ModelTable)
        if (modelShortName.compare(QLatin1String(model.shortName), Qt::CaseInsensitive) == 0)
            return model.ports;
    return 0;
}
