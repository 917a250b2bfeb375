#pragma once
// Starts one of the host's sibling MIB tools with the device and its
// credentials on the command line, plus a page id such as "/TMIB_IFTable"
// that tells the tool which page to open.
#include "shell/LaunchSettings.h"

#include <QString>
#include <QStringList>

class SiblingToolLauncher {
public:
    // programFolder: the host's program folder (ExePath), searched before PATH.
    SiblingToolLauncher(const LaunchSettings& launch, QString programFolder);

    // "/TMIB_IFTable" -> "MIB": the text between "/T" and the first "_".
    static QString toolName(const QString& pageId);

    // The switches and the page id, one argument each, in command-line order.
    QStringList arguments(const QString& pageId) const;
    // The whole command line as the host's tools read it: tool name, the
    // switches with values quoted where they hold a blank or a double quote,
    // the page id and a blank.
    QString commandLine(const QString& pageId) const;

    // Where the tool would be started from; empty when it cannot be found.
    QString locateTool(const QString& tool) const;
    // Builds the line and starts the tool detached, without a shell.
    // Returns whether it started; when it did not, failure (if given) says
    // which tool and where it was looked for, for the status line.
    bool launch(const QString& pageId, const QString& extraArguments = QString(), QString* failure = nullptr) const;

    // The device address that Add dialogs put into their captions; written
    // by each command-line build.
    static QString captionAddress();
    static void setCaptionAddress(const QString& address);

private:
    const LaunchSettings& m_launch;
    QString m_programFolder;
};
