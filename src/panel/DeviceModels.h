#pragma once
// The switch models a port grid knows, by their short names, and how many
// ports each has. The module manages one of them.
#include <QString>

// The short name of the managed model, shown on the grid's unit page.
inline constexpr char ManagedModelShortName[] = "VRX-90S";

// The number of ports of a model, the name compared without regard to
// case; a model the table does not know has 0 ports.
int PortCountOfModel(const QString& modelShortName);
