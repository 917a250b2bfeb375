/*
 * Locates the help file beside the executable and asks the desktop to open it; the optional
 * failure text reports why it did not open.
 */
#include "shell/HelpLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HelpLauncher::helpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(FileName));
}

bool HelpLauncher::open(QString* failure)
{
    const QString path = helpFilePath();
    // A missing file is reported before any viewer is tried, and the report names the folder that
    // was searched.
    if (!QFileInfo(path).isFile()) {
        if (failure)
            *failure = QStringLiteral("The help file \"%1\" was not found in %2.")
                           .arg(QString::fromLatin1(FileName), QFileInfo(path).absolutePath());
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        if (failure)
            *failure = QStringLiteral("No viewer could open the help file %1.").arg(path);
        return false;
    }
    return true;
}
