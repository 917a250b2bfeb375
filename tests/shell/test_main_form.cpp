// The main window's construction and the program entry, offscreen, with the
// host registry store and the current folder in a temporary folder.
#include "generator/GUIConfigForm.h"
#include "generator/GUIWaitingFormUnit.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/MainStartup.h"
#include "shell/MainUnit.h"
#include "shell/ProgramEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class MainFormTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString previousFolder;
    QStringList messages;

    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        qputenv("VRX_HOST_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            messages << record.text;
            return QMessageBox::Ok;
        });
        NmMessageCatalogue::resetAll();
    }
    void TearDown() override
    {
        NmDialogs::setHook({});
        qunsetenv("VRX_HOST_REGISTRY");
        QDir::setCurrent(previousFolder);
        NmMessageCatalogue::resetAll();
        NmDefaultDevice::instance().reset();
    }
    void writeFile(const QString& name, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(MainFormTest, NoParametersShowsTheMessageAndAsksToEnd)
{
    NmDefaultDevice::instance().device.port = 999;
    TMainForm form({});
    EXPECT_EQ(messages, QStringList{QStringLiteral("No parameter input")});
    EXPECT_TRUE(form.terminateRequested());
    EXPECT_EQ(NmDefaultDevice::instance().device.port, 161); // the library's initial values
    EXPECT_FALSE(form.vacmMenu()->isEnabled());
}

TEST_F(MainFormTest, SnmpV3MenuFollowsTheVersion)
{
    const struct {
        QStringList parameters;
        bool enabled;
    } cases[] = {
        {{"/I10.1.1.1", "/Rr", "/Ww"}, false},
        {{"/I10.1.1.1", "/v1"}, false},
        {{"/I10.1.1.1", "/v3"}, true},
    };
    for (const auto& c : cases) {
        TMainForm form(c.parameters);
        EXPECT_EQ(form.vacmMenu()->isEnabled(), c.enabled) << c.parameters.join(' ').toStdString();
        EXPECT_EQ(form.vacmMenu()->title(), QStringLiteral("SNMP V3"));
        EXPECT_EQ(form.launchSettings().DeviceAddress, QStringLiteral("10.1.1.1"));
        EXPECT_FALSE(form.terminateRequested());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, CataloguesAndCfgComeFromTheHostFolders)
{
    HostRegistry registry(dir.filePath(QStringLiteral("registry.ini")));
    ASSERT_TRUE(registry.writeValue(MainStartup::HelpPathKey, MainStartup::HelpPathValue,
                                    dir.path() + QStringLiteral("\\help\\VRX90S12.hlp")));
    ASSERT_TRUE(registry.writeValue(MainStartup::ExePathKey, QStringLiteral("Path"),
                                    dir.path() + QStringLiteral("\\Pyxant\\bin\\")));
    writeFile(QStringLiteral("help/errmsg/nmsnmp.err"), "Fertig!\r\n");
    writeFile(QStringLiteral("Pyxant/Conf/MBF/10.2.2.2.cfg"),
              "[Program Information]\r\nAgentPort=16100\r\nVersion=1\r\nSecurityModel=1\r\n"
              "SecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n");
    QDir().mkpath(dir.filePath(QStringLiteral("Pyxant/bin")));

    TMainForm form({QStringLiteral("/I10.2.2.2"), QStringLiteral("/Rro")});
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 0), QStringLiteral("Fertig!"));
    EXPECT_EQ(NmDefaultDevice::instance().device.port, 16100);
    EXPECT_EQ(NmDefaultDevice::instance().security.version, 1);
    EXPECT_EQ(form.launchSettings().AgentPortText, QStringLiteral("16100"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("10.2.2.2"));
}

TEST_F(MainFormTest, ProgramEntryCreatesTheThreeFormsInOrder)
{
    ASSERT_EQ(ProgramEntry::run({QStringLiteral("/I127.0.0.1")}, false), 0);
    ASSERT_NE(MainForm, nullptr);
    EXPECT_NE(ConfigForm, nullptr);
    EXPECT_NE(GUIWaitingForm, nullptr);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("VRX-9000-SModule"));
    ProgramEntry::release();
    EXPECT_EQ(MainForm, nullptr);
}

TEST_F(MainFormTest, ConversionErrorShowsTheExceptionBoxAndEndsWithoutAWindow)
{
    QList<NmDialogs::Kind> kinds;
    NmDialogs::setHook([&](const NmDialogs::Record& record) {
        messages << record.text;
        kinds << record.kind;
        return QMessageBox::Ok;
    });
    EXPECT_EQ(ProgramEntry::run({QStringLiteral("/I127.0.0.1"), QStringLiteral("/vx")}), 0);
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(ConfigForm, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(kinds[0], NmDialogs::Kind::Exception);
    ProgramEntry::release();
}

} // namespace
