#pragma once
// The catalogue as the JSON document of "vrxctl catalogue --json" (its keys
// are documented in the README and stay stable; keys may be added):
//   {"commands": [{"path", "opens", "caption", "form", "pageId", "action",
//                  "pages": [{"caption", "style", "listKind", "indexCount",
//                             "descriptors": [{"oid", "label", "syntax", "flags", "options"}],
//                             "constraints", "exitChecks", "addStatusField",
//                             "deleteStatusField", "timeout", "flagOverrides",
//                             "emptyAllowedField"}]}]}
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

struct MenuCommand;
struct MenuView;
struct NmSNMPVarDescriptor;

class VrxctlCatalogueJson {
public:
    static QJsonDocument document();
    static QJsonObject command(const MenuCommand& command);
    static QJsonObject page(const MenuView& view);
    // The descriptors up to the record with a null OID.
    static QJsonArray descriptors(const NmSNMPVarDescriptor* table);
};
