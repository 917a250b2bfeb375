#pragma once
// What the dedicated-window tests share: the library session in a temporary
// folder, the default device pointed at a vrx-sim, message boxes recorded
// by the dialogs hook, and a small window with a status panel and a list
// view whose binding the window's binding owner holds.
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPSession.h"
#include "platform/GuiDialogs.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <stdexcept>

namespace WindowTest {

inline const MenuCommand& command(const QStringList& path)
{
    const MenuCommand* found = MenuCatalogue::find(path);
    if (!found)
        throw std::runtime_error("no menu command " + path.join(QStringLiteral(" > ")).toStdString());
    return *found;
}

// Points the default device at the simulator (SNMPv2c, its communities).
inline void useSimulator(const VrxSimFixture& sim)
{
    NmDefaultDevice& d = NmDefaultDevice::instance();
    d.reset();
    d.device.address = QStringLiteral("127.0.0.1");
    d.device.port = sim.port();
    d.security.version = NmSNMPSecurity::V2c;
    d.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
    d.security.writeCommunity = QLatin1String(VrxSimFixture::WriteCommunity);
}

// Processes events until done() holds, at most timeoutMs; whether it held.
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A window as the dedicated forms build theirs: a status panel, a list
// view, and one table binding held by the window's binding owner, whose
// request-finished handler sets the ready flag.
struct TableWindow {
    QWidget window;
    QLabel* status = new QLabel(&window);
    QTreeWidget* list = new QTreeWidget(&window);
    WindowBindings* owner = new WindowBindings(&window);
    NmSNMPRequest2Edits* binding = nullptr;

    explicit TableWindow(const MenuView& view)
    {
        binding = owner->create<NmSNMPRequest2Edits>();
        binding->Request.varList = NmSNMPVarList(view.table, view.listKind, view.indexCount);
        binding->BindListView(list);
        binding->SetStatusPanel(status);
        binding->OnGetResult = owner->readyWhenFinished();
    }
};

// The library session, once per test program.
class SessionSuite : public ::testing::Test {
protected:
    static inline QTemporaryDir* sessionFolder = nullptr;
    QStringList boxes;

    static void SetUpTestSuite()
    {
        if (!sessionFolder) {
            sessionFolder = new QTemporaryDir;
            NmSNMPSession::start(sessionFolder->path());
        }
    }
    void SetUp() override
    {
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            boxes << record.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        NmDialogs::setHook({});
        NmDefaultDevice::instance().reset();
    }
};

// A dedicated window opened as its menu item makes it, against a vrx-sim
// of its own (started with the arguments simArguments() gives).
class FormSuite : public SessionSuite {
protected:
    std::unique_ptr<VrxSimFixture> sim;
    std::unique_ptr<QDialog> dialog;

    virtual QStringList simArguments() const { return {}; }
    void SetUp() override
    {
        SessionSuite::SetUp();
        sim = std::make_unique<VrxSimFixture>(simArguments());
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
        useSimulator(*sim);
    }
    void TearDown() override
    {
        if (dialog) {
            settle();
            dialog.reset();
        }
        SessionSuite::TearDown();
    }
    bool settle()
    {
        return pumpUntil([this] { return WindowBindings::of(dialog.get())->settled(); }, 10000);
    }
    // The window as its menu item makes it, after its first read.
    template <class Form>
    Form* open(const QStringList& path)
    {
        dialog.reset(FormRegistry::create(command(path), QStringLiteral("127.0.0.1"), nullptr));
        auto* form = qobject_cast<Form*>(dialog.get());
        EXPECT_NE(form, nullptr) << path.join('>').toStdString() << " is not registered";
        if (form) {
            EXPECT_TRUE(settle());
        }
        return form;
    }
    QString status() const { return WindowBindings::of(dialog.get())->statusText(); }
    // The row whose first column reads first, or null.
    static QTreeWidgetItem* row(QTreeWidget* list, const QString& first)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == first)
                return list->topLevelItem(i);
        return nullptr;
    }
};

} // namespace WindowTest
