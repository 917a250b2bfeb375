/*
 * Builds the command line that starts a sibling tool for a page id, finds the tool's executable
 * and starts it detached. The tool name comes from the page id, and the switches come from the
 * shared LaunchSettings: version "3" gets the full set of v3 credentials, and any other version
 * gets the two communities. Every call to arguments(), and so every commandLine() and launch(),
 * also stores the device address in one process-wide string that captionAddress() returns.
 */
#include "shell/SiblingToolLauncher.h"

#include "platform/HostPath.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A function-local static, so every launcher in the process shares one caption address, created on
// first use.
QString& captionAddressText()
{
    static QString text;
    return text;
}

// The platform's command-line convention: a value with a blank or a double
// quote is enclosed in double quotes; inner quotes (and the backslashes
// before them) are escaped so that the tool reads one argument.
QString quoted(const QString& value)
{
    // Values with no blank and no double quote are returned unchanged; an empty value stays empty
    // and is not quoted.
    if (!value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('"')))
        return value;
    QString result = QStringLiteral("\"");
    int backslashes = 0;
    for (QChar c : value) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Before a quote, n backslashes become 2n+1: the doubled run, plus one that escapes
            // the quote itself.
            result += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        } else {
            result += QString(backslashes, QLatin1Char('\\'));
        }
        backslashes = 0;
        result += c;
    }
    // Trailing backslashes are doubled so that the closing quote is not read as escaped.
    result += QString(backslashes * 2, QLatin1Char('\\'));
    result += QLatin1Char('"');
    return result;
}

} // namespace

SiblingToolLauncher::SiblingToolLauncher(const LaunchSettings& launch, QString programFolder)
    : m_launch(launch), m_programFolder(std::move(programFolder))
{
}

QString SiblingToolLauncher::toolName(const QString& pageId)
{
    // The first two characters are skipped without being checked. An underscore at index 2 or
    // less, or none at all, gives an empty name, which locateTool() reports as not found.
    const qsizetype underscore = pageId.indexOf(QLatin1Char('_'));
    if (underscore <= 2)
        return QString();
    return pageId.mid(2, underscore - 2);
}

QStringList SiblingToolLauncher::arguments(const QString& pageId) const
{
    // Written even from this const method, so building a line for any page changes the address
    // that captions show.
    setCaptionAddress(m_launch.DeviceAddress);
    QStringList args{QStringLiteral("/I") + m_launch.DeviceAddress};
    // Only the exact text "3" selects the v3 switches.
    if (m_launch.VersionText == QLatin1String("3")) {
        args << QStringLiteral("/t") + m_launch.AgentPortText << QStringLiteral("/v") + m_launch.VersionText
             << QStringLiteral("/d") + m_launch.ContextEngineIdText << QStringLiteral("/m") + m_launch.SecurityModelText
             << QStringLiteral("/n") + m_launch.SecurityNameText << QStringLiteral("/l") + m_launch.SecurityLevelText
             << QStringLiteral("/a") + m_launch.AuthProtocolText << QStringLiteral("/p") + m_launch.PrivProtocolText
             << QStringLiteral("/A") + m_launch.AuthPasswordText << QStringLiteral("/P") + m_launch.PrivPasswordText
             << QStringLiteral("/c") + m_launch.ContextNameText;
    } else {
        args << QStringLiteral("/R") + m_launch.ReadCommunity << QStringLiteral("/W") + m_launch.WriteCommunity;
    }
    args << pageId;
    return args;
}

QString SiblingToolLauncher::commandLine(const QString& pageId) const
{
    QString line = toolName(pageId);
    const QStringList args = arguments(pageId);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The switch stays outside the quotes; the page id is written as is.
        line += QLatin1Char(' ') + (i + 1 < args.size() ? arg.left(2) + quoted(arg.mid(2)) : arg);
    }
    return line + QLatin1Char(' ');
}

QString SiblingToolLauncher::locateTool(const QString& tool) const
{
    if (tool.isEmpty())
        return QString();
    // The program folder is tried before PATH, first with the bare name and then with ".exe". A
    // candidate counts only if it is a regular, executable file.
    if (!m_programFolder.isEmpty()) {
        const QDir folder(HostPath::toLocal(m_programFolder));
        for (const QString& name : {tool, tool + QStringLiteral(".exe")}) {
            const QFileInfo candidate(folder.filePath(name));
            if (candidate.isFile() && candidate.isExecutable())
                return candidate.absoluteFilePath();
        }
    }
    return QStandardPaths::findExecutable(tool);
}

bool SiblingToolLauncher::launch(const QString& pageId, const QString& extraArguments, QString* failure) const
{
    const QString tool = toolName(pageId);
    const QString program = locateTool(tool);
    QStringList args = arguments(pageId);
    // The extra text is split with shell-like quoting, and its arguments follow the page id.
    if (!extraArguments.isEmpty())
        args << QProcess::splitCommand(extraArguments);
    // The arguments are built before this check, so the caption address is updated even when the
    // tool is not found.
    if (program.isEmpty()) {
        if (failure)
            *failure = m_programFolder.isEmpty()
                           ? QStringLiteral("The sibling tool \"%1\" was not found on the PATH (no host program folder, "
                                            "ExePath, is set).")
                                 .arg(tool)
                           : QStringLiteral("The sibling tool \"%1\" was not found in %2 nor on the PATH.")
                                 .arg(tool, QDir(HostPath::toLocal(m_programFolder)).absolutePath());
        return false;
    }
    if (!QProcess::startDetached(program, args)) {
        if (failure)
            *failure = QStringLiteral("The sibling tool \"%1\" (%2) could not be started.").arg(tool, program);
        return false;
    }
    return true;
}

QString SiblingToolLauncher::captionAddress()
{
    return captionAddressText();
}

void SiblingToolLauncher::setCaptionAddress(const QString& address)
{
    captionAddressText() = address;
}
