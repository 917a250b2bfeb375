#include "shell/ProgramEntry.h"

#include "generator/GUIConfigForm.h"
#include "generator/GUIWaitingFormUnit.h"
#include "platform/GuiDialogs.h"
#include "shell/MainUnit.h"

#include <QApplication>
#include <exception>

int ProgramEntry::run(const QStringList& parameters, bool runLoop)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(Title));
    try {
        MainForm = new TMainForm(parameters);
        MainForm->setAttribute(Qt::WA_DeleteOnClose);
        ConfigForm = new TConfigForm();
        GUIWaitingForm = new TGUIWaitingForm();
        if (MainForm->terminateRequested() || !runLoop)
            return 0;
        MainForm->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        NmDialogs::showException(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}

void ProgramEntry::release()
{
    delete GUIWaitingForm;
    GUIWaitingForm = nullptr;
    delete ConfigForm;
    ConfigForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
