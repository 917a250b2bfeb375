/*
 * Turns the constant menu catalogue and the descriptor tables of DataTableDirectory into Qt JSON
 * values. document() walks the top-level menus and writes each one's commands through command(),
 * which writes each view through viewObject(). It then writes every directory table through
 * table(). Small switch helpers map enumerations to fixed name strings, and absent texts go
 * through text() so they become JSON null. A view names its table by the same "group::name" key
 * that document() uses for the "tables" object, so the two sections can be joined on that key.
 */
#include "data/MenuCatalogueJson.h"

#include "data/DataTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <QJsonArray>

namespace {

// A null pointer becomes JSON null rather than an empty string, so a reader can tell an absent
// text from an empty one; any other text is read as UTF-8.
QJsonValue text(const char* value)
{
    return value != nullptr ? QJsonValue(QString::fromUtf8(value)) : QJsonValue(QJsonValue::Null);
}

QString opensName(MenuOpens opens)
{
    switch (opens) {
    case MenuOpens::Editor: return QStringLiteral("editor");
    case MenuOpens::List: return QStringLiteral("list");
    case MenuOpens::Pages: return QStringLiteral("pages");
    case MenuOpens::Form: return QStringLiteral("form");
    case MenuOpens::SiblingTool: return QStringLiteral("siblingTool");
    case MenuOpens::Action: return QStringLiteral("action");
    }
    // Reached only for a value outside the listed enumerators, which is then written as an empty
    // string. The other name helpers below end the same way.
    return {};
}

QString actionName(MenuAction action)
{
    switch (action) {
    case MenuAction::None: return QStringLiteral("none");
    case MenuAction::Reboot: return QStringLiteral("reboot");
    case MenuAction::Help: return QStringLiteral("help");
    case MenuAction::Refresh: return QStringLiteral("refresh");
    }
    return {};
}

QString familyName(FormFamily family)
{
    switch (family) {
    case FormFamily::None: return QStringLiteral("none");
    case FormFamily::MainWindow: return QStringLiteral("mainWindow");
    case FormFamily::TimeSettings: return QStringLiteral("timeSettings");
    case FormFamily::AccessProfileRule: return QStringLiteral("accessProfileRule");
    case FormFamily::AccessProfileMask: return QStringLiteral("accessProfileMask");
    case FormFamily::TableEditor: return QStringLiteral("tableEditor");
    case FormFamily::PortBased: return QStringLiteral("portBased");
    case FormFamily::Lldp: return QStringLiteral("lldp");
    case FormFamily::Multicast: return QStringLiteral("multicast");
    case FormFamily::Authentication: return QStringLiteral("authentication");
    case FormFamily::SystemWindows: return QStringLiteral("systemWindows");
    case FormFamily::AccessProtection: return QStringLiteral("accessProtection");
    }
    return {};
}

QString enablingName(MenuEnabling enabling)
{
    switch (enabling) {
    case MenuEnabling::Always: return QStringLiteral("always");
    case MenuEnabling::SnmpV3Only: return QStringLiteral("snmpV3Only");
    case MenuEnabling::RmonState: return QStringLiteral("rmonState");
    }
    return {};
}

QString hookName(MenuMainWindowHook hook)
{
    switch (hook) {
    case MenuMainWindowHook::None: return QStringLiteral("none");
    case MenuMainWindowHook::RereadRmonStateAfterClose: return QStringLiteral("rereadRmonStateAfterClose");
    case MenuMainWindowHook::ReadStpVersionBefore: return QStringLiteral("readStpVersionBefore");
    }
    return {};
}

// Builds the same "group::name" key that document() uses, so a view's table can be looked up under
// "tables". A table that DataTableDirectory does not know gives an empty string.
QString tableKey(const NmSNMPVarDescriptor* table)
{
    const DataTableInfo* info = DataTableDirectory::find(table);
    return info != nullptr ? QString::fromUtf8(info->group) + QStringLiteral("::") + QString::fromUtf8(info->name)
                           : QString();
}

QJsonObject viewObject(const MenuView& view)
{
    QJsonArray constraints;
    // One object per constraint. The exitCheck key is added only when the constraint has one, so
    // readers must treat that key as optional.
    for (const MenuConstraint& c : view.constraintList()) {
        QJsonObject o{{"descriptor", c.descriptor}, {"format", text(c.format)}};
        if (c.exitCheck != nullptr) {
            // The minimum and maximum go in as JSON numbers by way of double.
            o.insert("exitCheck", QJsonObject{{"zeroAccepted", c.exitCheck->zeroAccepted},
                                              {"minimum", static_cast<double>(c.exitCheck->minimum)},
                                              {"maximum", static_cast<double>(c.exitCheck->maximum)},
                                              {"message", text(c.exitCheck->message)}});
        }
        constraints.append(o);
    }
    // Any style other than Editor is written as "list". Absent positions are written as they are
    // held, so -1 stays -1.
    return QJsonObject{
        {"pageCaption", text(view.pageCaption)},
        {"style", view.style == MenuViewStyle::Editor ? QStringLiteral("editor") : QStringLiteral("list")},
        {"table", tableKey(view.table)},
        {"firstOid", text(view.firstOid)},
        {"descriptorCount", view.descriptorCount},
        {"listKind", view.listKind},
        {"indexCount", view.indexCount},
        {"rowStatusDescriptor", view.rowStatusDescriptor},
        {"addRows", view.addRows},
        {"constraints", constraints},
        {"hideEditButton", view.hideEditButton},
        {"ignoreDoubleClick", view.ignoreDoubleClick},
        {"timeout", view.timeout},
        {"synchronous", view.synchronous},
        {"tag99Descriptor", view.tag99Descriptor},
        {"bitMap", QJsonObject{{"descriptor", view.bitMapDescriptor}, {"boxes", view.bitMapBoxes},
                               {"columns", view.bitMapColumns}}},
        {"addHooks", QJsonObject{{"uncheckFirst", view.addUncheckFirst}, {"uncheckLast", view.addUncheckLast},
                                 {"hiddenFirst", view.addHiddenFirst}, {"hiddenLast", view.addHiddenLast}}},
        {"flagOverride", QJsonObject{{"descriptor", view.flagOverrideDescriptor},
                                     {"flags", static_cast<double>(view.flagOverride)}}},
        {"rebuildColumns", view.rebuildColumns},
        {"zeroWidthTailColumns", view.zeroWidthTailColumns},
    };
}

} // namespace

// Writes one command. Its path holds the captions up to the first null one, and its enumerations
// appear by name. Only views up to the first one without a table go through viewObject(). The
// form, tool-page and action fields are always present, as nulls or defaults, even for commands
// that do not use them.
QJsonObject MenuCatalogueJson::command(const MenuCommand& command)
{
    QJsonArray views;
    for (const MenuView& view : command.viewList())
        views.append(viewObject(view));
    return QJsonObject{
        {"path", QJsonArray::fromStringList(command.captions())},
        {"itemName", text(command.itemName)},
        {"enabling", enablingName(command.enabling)},
        {"opens", opensName(command.opens)},
        {"title", text(command.title)},
        {"keepsOwnCaption", command.keepsOwnCaption},
        {"views", views},
        {"height", command.height},
        {"v2cRule", command.v2cRule},
        {"fieldWidth", command.fieldWidth},
        {"hook", hookName(command.hook)},
        {"form", QJsonObject{{"class", text(command.formClass)}, {"unit", text(command.formUnit)},
                             {"family", familyName(command.formFamily)}}},
        {"toolPage", text(command.toolPage)},
        {"action", QJsonObject{{"kind", actionName(command.action)}, {"value", text(command.actionValue)},
                               {"confirmText", text(command.confirmText)},
                               {"confirmCaption", text(command.confirmCaption)}}},
    };
}

QJsonArray MenuCatalogueJson::table(const NmSNMPVarDescriptor* table)
{
    QJsonArray out;
    // Stops at the first record with a null OID, the terminator every descriptor table ends with;
    // a null table pointer gives an empty array. Index records with a non-null placeholder OID are
    // written like any other record.
    for (int i = 0; table != nullptr && table[i].oid != nullptr; ++i) {
        const NmSNMPVarDescriptor& d = table[i];
        QJsonValue options(QJsonValue::Null);
        // options stays JSON null for a descriptor without an option list. It is an empty array
        // only when the list exists but has no entries.
        if (d.options != nullptr) {
            QJsonArray entries;
            for (int k = 0; k < d.options->count(); ++k) {
                const NmOptionList::Entry& e = d.options->at(k);
                entries.append(QJsonObject{{"value", e.value}, {"name", e.name}});
            }
            options = entries;
        }
        out.append(QJsonObject{{"oid", text(d.oid)},
                               {"label", text(d.label)},
                               {"syntax", static_cast<double>(d.syntax)},
                               {"flags", static_cast<double>(d.flags)},
                               {"options", options}});
    }
    return out;
}

// Menus keep catalogue order, each with its commands from commandsOf(). QJsonObject::insert
// replaces an existing key, so if two directory entries share a group and name, only the last
// one's table is kept.
QJsonDocument MenuCatalogueJson::document()
{
    QJsonArray menus;
    for (const MenuTopLevel& menu : MenuCatalogue::menus()) {
        QJsonArray commands;
        for (const MenuCommand& c : MenuCatalogue::commandsOf(menu))
            commands.append(command(c));
        menus.append(QJsonObject{{"caption", text(menu.caption)},
                                 {"itemName", text(menu.itemName)},
                                 {"enabling", enablingName(menu.enabling)},
                                 {"commands", commands}});
    }
    QJsonObject tables;
    for (const DataTableInfo& info : DataTableDirectory::tables())
        tables.insert(QString::fromUtf8(info.group) + QStringLiteral("::") + QString::fromUtf8(info.name), table(info.table));
    return QJsonDocument(QJsonObject{{"menus", menus}, {"tables", tables}});
}
