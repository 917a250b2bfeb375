/*
 * Starts the program. run() names the application and builds the main form from the parameters,
 * then the config and waiting forms. It then shows the main window and enters the Qt event loop,
 * unless the main form asked to end or the caller wants no loop. A std::exception that escapes
 * construction or the loop is shown in a dialog, and run() still returns 0. release() deletes the
 * three forms in the reverse of their creation order.
 */
#include "shell/ProgramEntry.h"

#include "generator/GUIConfigForm.h"
#include "generator/GUIWaitingFormUnit.h"
#include "platform/GuiDialogs.h"
#include "shell/MainUnit.h"

#include <QApplication>
#include <exception>

// Help text only; run() hands the parameters to TMainForm as they are.
const char* const ProgramEntry::Usage =
    "Usage: vrx-module /I<address> [/R<read community>] [/W<write community>] [/v<version>] [SNMPv3 switches]\n"
    "\n"
    "Opens the management window of one VRX-9000-S switch. A switch and its value are one\n"
    "parameter, with nothing between them: /I192.0.2.10 /Rpublic /Wprivate\n"
    "\n"
    "  /I<address>    device address; give it first, the device's .cfg file is found by it\n"
    "  /R<community>  read community\n"
    "  /W<community>  write community\n"
    "  /v<version>    SNMP version: 0 = SNMPv1, 1 = SNMPv2c, 3 = SNMPv3\n"
    "\n"
    "Taken only once the version is 3 (from the .cfg file or an earlier /v3):\n"
    "  /t<port>       agent UDP port, 1-65535\n"
    "  /c<name>       context name\n"
    "  /d<id>         context engine ID\n"
    "  /m<model>      security model\n"
    "  /l<level>      security level: 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv\n"
    "  /n<name>       user name\n"
    "  /a<protocol>   auth protocol: 1 none, 2 HMAC-MD5, 3 HMAC-SHA, 4 SHA-224, 5 SHA-256, 6 SHA-384, 7 SHA-512\n"
    "  /A<password>   auth password\n"
    "  /p<protocol>   priv protocol: 1 none, 2 DES, 4 AES-128, 20 AES-192, 21 AES-256\n"
    "  /P<password>   priv password\n"
    "\n"
    "When the device's <address>.cfg file exists (section [Program Information]), it is read\n"
    "again before every switch after /I, and its values replace those of earlier switches;\n"
    "each switch replaced so is named on standard error.\n"
    "\n"
    "  -h, --help     print this text and end\n";

bool ProgramEntry::asksForHelp(const QStringList& parameters)
{
    // Only whole parameters match, so "--helpme" or "/h" do not count; the switch may stand
    // anywhere in the list.
    return parameters.contains(QLatin1String("--help")) || parameters.contains(QLatin1String("-h"));
}

int ProgramEntry::run(const QStringList& parameters, bool runLoop)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(Title));
    try {
        // The main form comes first because it gets the parameters and may ask to end; the other
        // two forms are created even then.
        MainForm = new TMainForm(parameters);
        MainForm->setAttribute(Qt::WA_DeleteOnClose);
        ConfigForm = new TConfigForm();
        GUIWaitingForm = new TGUIWaitingForm();
        // When runLoop is false, run() stops here with every form built so tests can inspect them;
        // a termination request also ends here, without showing the window.
        if (MainForm->terminateRequested() || !runLoop)
            return 0;
        MainForm->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        // After the box the run ends, and the return value is still 0.
        NmDialogs::showException(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}

void ProgramEntry::release()
{
    // Each pointer is set to null after its delete, so a second release() deletes nothing.
    delete GUIWaitingForm;
    GUIWaitingForm = nullptr;
    delete ConfigForm;
    ConfigForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}
