#include "shell/HelpLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

QString HelpLauncher::helpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(FileName));
}

bool HelpLauncher::open()
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(helpFilePath()));
}
