#pragma once
// What the main-window tests share: one vrx-sim per test suite, a temporary
// folder that is the current folder and holds the host registry store and
// the device's .cfg, and message boxes answered by a hook and recorded.
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/MainStartup.h"
#include "support/AgentProcess.h"
#include "support/VrxSimFixture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
    static inline std::unique_ptr<VrxSimFixture> sim;
    QTemporaryDir dir;
    QString previousFolder;
    QList<NmDialogs::Record> boxes; // every box shown, in order
    QStringList messages;           // their texts
    QMessageBox::StandardButton answer = QMessageBox::Ok;

    void forgetBoxes()
    {
        boxes.clear();
        messages.clear();
    }

    static void SetUpTestSuite()
    {
        sim = std::make_unique<VrxSimFixture>();
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    static void TearDownTestSuite() { sim.reset(); }

    // Pumps events until the condition holds; its last answer.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // The window's reads have ended (they run through the event loop).
    static bool readsEnded(const QWidget& window, int timeoutMs = 10000)
    {
        const WindowBindings* owner = WindowBindings::of(&window);
        return owner && waitFor([owner] { return !owner->anyBusy(); }, timeoutMs);
    }

    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        qputenv("VRX_HOST_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            boxes << record;
            messages << record.text;
            return answer;
        });
        NmMessageCatalogue::resetAll();
        // The host's configuration folder is the temporary folder.
        HostRegistry registry(dir.filePath(QStringLiteral("registry.ini")));
        ASSERT_TRUE(registry.writeValue(MainStartup::MibFileKey, QStringLiteral("Path"), dir.path() + QStringLiteral("/")));
        setSimValue(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0"), 3); // RMON enabled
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
    // The device's .cfg for 127.0.0.1: the agent port and the SNMP version
    // (0: SNMPv1, 1: SNMPv2c).
    void writeCfg(std::uint16_t port, int version)
    {
        writeFile(QStringLiteral("127.0.0.1.cfg"),
                  QStringLiteral("[Program Information]\r\nAgentPort=%1\r\nVersion=%2\r\nSecurityModel=1\r\n"
                                 "SecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n")
                      .arg(port)
                      .arg(version)
                      .toUtf8());
    }

    static void setSimValue(const QString& oid, int value)
    {
        QString out, err;
        ASSERT_EQ(runTool(QStringLiteral("snmpset"),
                          {QStringLiteral("-v2c"), QStringLiteral("-c"), QString::fromLatin1(VrxSimFixture::WriteCommunity),
                           sim->agent(), oid, QStringLiteral("i"), QString::number(value)},
                          &out, &err),
                  0)
            << err.toStdString();
    }
    static QString simValue(const QString& oid) { return sim->snmpget(oid); }
};
