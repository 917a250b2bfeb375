/*
 * Builds the JSON form of the menu catalogue. document wraps one object per command, in catalogue
 * order, under "commands". command adds an array of page objects only for editor, list and page
 * windows. page describes one view's table, constraints and row status fields, and descriptors
 * lists the table's records. Missing values are written as JSON null rather than left out, so each
 * object carries all of its keys.
 */
#include "vrxctl/VrxctlCatalogueJson.h"

#include "data/MenuCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "vrxctl/VrxctlCatalogue.h"

namespace {

QJsonValue textOrNull(const char* text)
{
    return text != nullptr ? QJsonValue(QString::fromUtf8(text)) : QJsonValue(QJsonValue::Null);
}

QJsonValue positionOrNull(int position)
{
    // A negative position means there is no such field and becomes null; 0 is a real position.
    return position >= 0 ? QJsonValue(position) : QJsonValue(QJsonValue::Null);
}

QJsonValue options(const NmOptionList* list)
{
    if (list == nullptr)
        return QJsonValue(QJsonValue::Null);
    QJsonArray pairs;
    for (int i = 0; i < list->count(); ++i) {
        const NmOptionList::Entry& e = list->at(i);
        // Each option becomes a [value, name] pair. Lists of the IntegerValues kind give the value
        // as a JSON number, other lists give it as the value text.
        const QJsonValue value = list->kind() == NmOptionList::IntegerValues ? QJsonValue(e.number) : QJsonValue(e.value);
        pairs.append(QJsonArray{value, e.name});
    }
    return pairs;
}

QJsonValue actionName(MenuAction action)
{
    switch (action) {
    case MenuAction::Reboot: return QStringLiteral("reboot");
    case MenuAction::Help: return QStringLiteral("help");
    case MenuAction::Refresh: return QStringLiteral("refresh");
    case MenuAction::None: break;
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonArray VrxctlCatalogueJson::descriptors(const NmSNMPVarDescriptor* table)
{
    QJsonArray out;
    // The loop stops at a null table or at the first record with a null OID, and that record is
    // not written.
    for (const NmSNMPVarDescriptor* d = table; d != nullptr && d->oid != nullptr; ++d) {
        out.append(QJsonObject{
            {"oid", QString::fromUtf8(d->oid)},
            {"label", textOrNull(d->label)},
            {"syntax", static_cast<qint64>(d->syntax)},
            {"flags", static_cast<qint64>(d->flags)},
            {"options", options(d->options)},
        });
    }
    return out;
}

QJsonObject VrxctlCatalogueJson::page(const MenuView& view)
{
    QJsonObject constraints;
    QJsonObject exitChecks;
    for (const MenuConstraint& c : view.constraintList()) {
        // Constraints and exit checks are keyed by the descriptor's position as a decimal string,
        // for example "3", because JSON object keys are strings.
        const QString key = QString::number(c.descriptor);
        constraints.insert(key, QString::fromUtf8(c.format));
        // A constraint without an exit check gets a constraints entry but no exitChecks entry.
        if (c.exitCheck != nullptr) {
            exitChecks.insert(key, QJsonObject{
                {"zeroAccepted", c.exitCheck->zeroAccepted},
                {"minimum", static_cast<qint64>(c.exitCheck->minimum)},
                {"maximum", static_cast<qint64>(c.exitCheck->maximum)},
                {"message", textOrNull(c.exitCheck->message)},
            });
        }
    }
    QJsonObject flagOverrides;
    if (view.flagOverrideDescriptor >= 0)
        flagOverrides.insert(QString::number(view.flagOverrideDescriptor), static_cast<qint64>(view.flagOverride));
    // Row status fields are reported only for list-style views that have a row status descriptor.
    // The add field also needs addRows, while the delete field does not.
    const bool hasStatus = view.rowStatusDescriptor >= 0 && view.style == MenuViewStyle::List;
    return QJsonObject{
        {"caption", view.pageCaption != nullptr ? QString::fromUtf8(view.pageCaption).trimmed() : QString()},
        {"style", view.style == MenuViewStyle::List ? QStringLiteral("list") : QStringLiteral("editor")},
        {"listKind", view.listKind},
        {"indexCount", view.indexCount},
        {"descriptors", descriptors(view.table)},
        {"constraints", constraints},
        {"exitChecks", exitChecks},
        {"addStatusField", positionOrNull(hasStatus && view.addRows ? view.rowStatusDescriptor : -1)},
        {"deleteStatusField", positionOrNull(hasStatus ? view.rowStatusDescriptor : -1)},
        {"timeout", view.timeout > 0 ? QJsonValue(view.timeout) : QJsonValue(QJsonValue::Null)},
        {"flagOverrides", flagOverrides},
        {"emptyAllowedField", positionOrNull(view.tag99Descriptor)},
    };
}

QJsonObject VrxctlCatalogueJson::command(const MenuCommand& command)
{
    const bool generated = command.opens == MenuOpens::Editor || command.opens == MenuOpens::List
                           || command.opens == MenuOpens::Pages;
    // Commands that are not generated windows get "pages": null rather than an empty array.
    QJsonValue pages(QJsonValue::Null);
    if (generated) {
        QJsonArray list;
        for (const MenuView& view : command.viewList())
            list.append(page(view));
        pages = list;
    }
    // form, pageId and action are filled only for the kind of command they belong to and are null
    // otherwise. A None action also gives null.
    return QJsonObject{
        {"path", QJsonArray::fromStringList(VrxctlCatalogue::captions(command))},
        {"opens", VrxctlCatalogue::opensName(command)},
        {"caption", VrxctlCatalogue::caption(command)},
        {"form", command.opens == MenuOpens::Form ? textOrNull(command.formClass) : QJsonValue(QJsonValue::Null)},
        {"pageId", command.opens == MenuOpens::SiblingTool ? textOrNull(command.toolPage) : QJsonValue(QJsonValue::Null)},
        {"action", command.opens == MenuOpens::Action ? actionName(command.action) : QJsonValue(QJsonValue::Null)},
        {"pages", pages},
    };
}

QJsonDocument VrxctlCatalogueJson::document()
{
    QJsonArray commands;
    for (const MenuCommand& c : MenuCatalogue::commands())
        commands.append(command(c));
    return QJsonDocument(QJsonObject{{"commands", commands}});
}
