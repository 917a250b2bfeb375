/*
 * Renders the menu catalogue as one tab-separated line per command and looks up generated windows
 * by caption path. Captions are trimmed for display and simplified for paths, while lookup
 * compares every caption through matchKey, so case, surrounding blanks and inner line breaks do
 * not matter. find makes up to two passes over MenuCatalogue::commands(): first for a command
 * whose whole caption list matches the path, then for a page window whose captions match all but
 * the last part, with that last part naming a page. Every rejection throws a Usage VrxctlFailure
 * prefixed with "vrxctl: ".
 */
#include "vrxctl/VrxctlCatalogue.h"

#include "data/DataTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "vrxctl/VrxctlFailure.h"

#include <QStringView>

namespace {

[[noreturn]] void usageError(const QString& message)
{
    throw VrxctlFailure(VrxctlFailure::Usage, QStringLiteral("vrxctl: ") + message);
}

// How a caption is compared: case folded, blanks around it dropped and
// inner runs of blanks and line breaks read as one blank.
QString matchKey(const QString& caption)
{
    // For example, "  Port\n  State " becomes "port state". Both sides of every comparison in find
    // pass through here.
    return caption.simplified().toCaseFolded();
}

QString actionName(MenuAction action)
{
    switch (action) {
    case MenuAction::Reboot: return QStringLiteral("reboot");
    case MenuAction::Help: return QStringLiteral("help");
    case MenuAction::Refresh: return QStringLiteral("refresh");
    case MenuAction::None: break;
    }
    // MenuAction::None, and any value the switch does not name, gives an empty name.
    return QString();
}

bool isGenerated(const MenuCommand& command)
{
    return command.opens == MenuOpens::Editor || command.opens == MenuOpens::List || command.opens == MenuOpens::Pages;
}

QString pageCaptions(const MenuCommand& command)
{
    QStringList names;
    for (const MenuView& view : command.viewList())
        names << QLatin1Char('"') + QString::fromUtf8(view.pageCaption).trimmed() + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

} // namespace

const MenuView& VrxctlCatalogue::Window::page() const
{
    // view is an index into viewList(); find hands out only positions it found there.
    return command->viewList()[static_cast<std::size_t>(view)];
}

QString VrxctlCatalogue::Window::pathText() const
{
    QStringList parts = captions(*command);
    // Only page windows add the page's caption, giving the "PATH > PAGE" form that find accepts.
    if (command->opens == MenuOpens::Pages)
        parts << QString::fromUtf8(page().pageCaption).trimmed();
    for (QString& p : parts)
        p = p.simplified();
    return parts.join(QStringLiteral(" > "));
}

QStringList VrxctlCatalogue::captions(const MenuCommand& command)
{
    QStringList out = command.captions();
    for (QString& c : out)
        c = c.trimmed();
    return out;
}

QString VrxctlCatalogue::caption(const MenuCommand& command)
{
    return command.title != nullptr ? QString::fromUtf8(command.title).trimmed() : QString();
}

QString VrxctlCatalogue::opensName(const MenuCommand& command)
{
    switch (command.opens) {
    case MenuOpens::Editor: return QStringLiteral("editor");
    case MenuOpens::List: return QStringLiteral("list");
    case MenuOpens::Pages: return QStringLiteral("pages");
    case MenuOpens::Form: return QStringLiteral("form");
    case MenuOpens::SiblingTool: return QStringLiteral("tool");
    case MenuOpens::Action: return QStringLiteral("action");
    }
    return QString();
}

QString VrxctlCatalogue::tableSummary(const MenuView& view)
{
    QString firstOid;
    // The walk ends at a null table or at the record whose OID is null. Records with a blank OID
    // are skipped, and firstOid stays empty if no record has text.
    for (const NmSNMPVarDescriptor* d = view.table; d != nullptr && d->oid != nullptr; ++d) {
        if (QStringView(QString::fromUtf8(d->oid)).trimmed().isEmpty())
            continue;
        firstOid = QString::fromUtf8(d->oid);
        break;
    }
    return QStringLiteral("%1 (%2; %3/%4)")
        .arg(firstOid)
        .arg(DataTableDirectory::descriptorCount(view.table))
        .arg(view.listKind)
        .arg(view.indexCount);
}

QString VrxctlCatalogue::line(const MenuCommand& command)
{
    QStringList path = captions(command);
    for (QString& p : path)
        p = p.simplified();
    QString detail;
    switch (command.opens) {
    case MenuOpens::Editor:
    case MenuOpens::List:
        // Editor and list windows are summarised by their first view only.
        detail = tableSummary(command.viewList().front());
        break;
    case MenuOpens::Pages: {
        QStringList pages;
        for (const MenuView& view : command.viewList())
            pages << QString::fromUtf8(view.pageCaption).trimmed() + QStringLiteral(": ") + tableSummary(view);
        detail = pages.join(QStringLiteral(" | "));
        break;
    }
    case MenuOpens::Form:
        detail = QString::fromUtf8(command.formClass);
        break;
    case MenuOpens::SiblingTool:
        detail = QString::fromUtf8(command.toolPage);
        break;
    case MenuOpens::Action:
        detail = actionName(command.action);
        break;
    }
    // The line has four tab-separated fields. For a form command they are the path "A > B",
    // "form", the caption and the form class name.
    return QStringList{path.join(QStringLiteral(" > ")), opensName(command), caption(command).simplified(), detail}
        .join(QLatin1Char('\t'));
}

QString VrxctlCatalogue::text()
{
    QString out;
    for (const MenuCommand& command : MenuCatalogue::commands())
        out += line(command) + QLatin1Char('\n');
    return out;
}

VrxctlCatalogue::Window VrxctlCatalogue::find(const QString& path)
{
    QStringList wanted;
    // Every part must keep some text after matchKey. So an empty path, a doubled ">" or a trailing
    // ">" is refused before any search.
    for (const QString& part : path.split(QLatin1Char('>'))) {
        const QString key = matchKey(part);
        if (key.isEmpty())
            usageError(QStringLiteral("the path \"%1\" has an empty caption; join captions with \" > \"").arg(path));
        wanted << key;
    }
    const auto matches = [](const MenuCommand& command, const QStringList& keys) {
        const QStringList own = command.captions();
        // A command matches only when it has exactly as many captions as the path has parts, so a
        // prefix of a deeper path never matches.
        if (own.size() != keys.size())
            return false;
        for (qsizetype i = 0; i < own.size(); ++i)
            if (matchKey(own[i]) != keys[i])
                return false;
        return true;
    };

    // The first command whose path matches decides the result. If it is a page window or a
    // non-generated command, an error is raised here, and no later command gets a chance to match.
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        if (!matches(command, wanted))
            continue;
        const QString name = captions(command).join(QStringLiteral(" > "));
        if (command.opens == MenuOpens::Pages)
            usageError(QStringLiteral("\"%1\" is a window of pages: add \" > \" and one of %2").arg(name, pageCaptions(command)));
        if (!isGenerated(command)) {
            QString what = opensName(command);
            if (command.opens == MenuOpens::Form)
                what = QStringLiteral("the form ") + QString::fromUtf8(command.formClass);
            else if (command.opens == MenuOpens::SiblingTool)
                what = QStringLiteral("a sibling tool of the host");
            else
                what = QStringLiteral("the action ") + actionName(command.action);
            usageError(QStringLiteral("\"%1\" opens %2, not a generated window").arg(name, what));
        }
        // Editor and list windows are returned with view 0.
        return Window{&command, 0};
    }

    // A page of a page window.
    if (wanted.size() >= 2) {
        // Second pass, for "A > B > P": it looks for the page window "A > B" and, in it, a page
        // whose caption matches P. The page's position becomes view.
        const QStringList windowKeys = wanted.mid(0, wanted.size() - 1);
        for (const MenuCommand& command : MenuCatalogue::commands()) {
            if (command.opens != MenuOpens::Pages || !matches(command, windowKeys))
                continue;
            const auto views = command.viewList();
            for (std::size_t v = 0; v < views.size(); ++v)
                if (matchKey(QString::fromUtf8(views[v].pageCaption)) == wanted.last())
                    return Window{&command, static_cast<int>(v)};
            // The first page window whose captions match but which has no such page ends the
            // search. The error lists its pages and quotes the last part as typed, trimmed.
            usageError(QStringLiteral("\"%1\" has no page \"%2\"; its pages are %3")
                           .arg(captions(command).join(QStringLiteral(" > ")), path.section(QLatin1Char('>'), -1).trimmed(),
                                pageCaptions(command)));
        }
    }
    usageError(QStringLiteral("no menu command \"%1\" (vrxctl catalogue lists them)").arg(path.trimmed()));
}
