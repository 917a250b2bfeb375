#pragma once
// The menu catalogue and the descriptor tables it names as one JSON document,
// for command-line tools and anything outside the program that wants the
// menu as data. Enumerations are written by name, absent texts as null,
// absent positions as -1; tables are keyed "Group::name".
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>

struct MenuCommand;
struct NmSNMPVarDescriptor;

class MenuCatalogueJson {
public:
    // {"menus": [{caption, itemName, enabling, commands: [...]}, ...],
    //  "tables": {"Group::name": [{oid, label, syntax, flags, options}, ...], ...}}
    static QJsonDocument document();
    static QJsonObject command(const MenuCommand& command);
    // Each descriptor with its option list as [{"value", "name"}, ...].
    static QJsonArray table(const NmSNMPVarDescriptor* table);
};
