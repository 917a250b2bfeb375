#include "shell/MainUnit.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPSession.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/MainStartup.h"

#include <QMenuBar>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(const QStringList& parameters, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    buildMenu();

    NmSNMPSession::start(QString());

    HostRegistry registry;
    NmMessageCatalogue::loadAll(MainStartup::catalogueFolder(registry));
    const QString configurationFolder = MainStartup::configurationFolder(registry);

    if (parameters.isEmpty()) {
        NmDialogs::showMessage(this, QStringLiteral("No parameter input"));
        m_terminateRequested = true;
    } else {
        MainStartup::applyParameters(parameters, configurationFolder, m_launch, NmDefaultDevice::instance());
    }

    VACM1->setEnabled(NmDefaultDevice::instance().security.version == NmSNMPSecurity::V3);
    setWindowTitle(m_launch.DeviceAddress);
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::buildMenu()
{
    VACM1 = menuBar()->addMenu(QStringLiteral("SNMP V3"));
    VACM1->setObjectName(QStringLiteral("VACM1"));
}
