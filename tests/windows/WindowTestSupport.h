#pragma once
// What the dedicated-window tests share: the library session in a temporary
// folder, the default device pointed at a vrx-sim, message boxes recorded
// by the dialogs hook, a window opened as its menu item makes it against a
// vrx-sim of its own (what reached the device read from its set log), and
// a small window with a status panel and a list view whose binding the
// window's binding owner holds.
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPSession.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "support/AgentProcess.h"
#include "support/SetLog.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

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

// Net-SNMP's snmpset with the write community: a change made on the device
// from outside the module.
inline void snmpset(const VrxSimFixture& sim, const QString& oid, const char* type, const QString& value)
{
    QString out;
    QString err;
    const int code = runTool(QStringLiteral("snmpset"),
                             {QStringLiteral("-v2c"), QStringLiteral("-c"),
                              QString::fromLatin1(VrxSimFixture::WriteCommunity), sim.agent(), oid,
                              QLatin1String(type), value},
                             &out, &err);
    ASSERT_EQ(code, 0) << (out + err).toStdString();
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

// The library session, once per test program; every message box is
// recorded in boxes and answered with answer.
class SessionSuite : public ::testing::Test {
protected:
    static inline QTemporaryDir* sessionFolder = nullptr;
    QStringList boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;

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
            return answer;
        });
    }
    void TearDown() override
    {
        NmDialogs::setHook({});
        NmDefaultDevice::instance().reset();
    }
};

// A dedicated window opened as its menu item makes it, against a vrx-sim
// of its own: started with the arguments simArguments() gives, or again
// with others by startSim.
class FormSuite : public SessionSuite {
protected:
    std::unique_ptr<VrxSimFixture> sim;
    std::unique_ptr<QDialog> dialog;
    // How long settle() lets the window's reads and writes run.
    int settleTimeoutMs = 10000;

    virtual QStringList simArguments() const { return {}; }
    void SetUp() override
    {
        SessionSuite::SetUp();
        startSim(simArguments());
    }
    void TearDown() override
    {
        closeWindow();
        SessionSuite::TearDown();
    }
    // A fresh simulator with these arguments in place of the running one;
    // the open window is closed first.
    void startSim(const QStringList& arguments = {})
    {
        closeWindow();
        sim = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
        useSimulator(*sim);
    }
    // Closes the open window once its reads and writes have ended.
    void closeWindow()
    {
        if (dialog) {
            settle();
            dialog.reset();
        }
    }
    bool settle()
    {
        const WindowBindings* owner = WindowBindings::of(dialog.get());
        return pumpUntil([owner] { return owner->settled(); }, settleTimeoutMs);
    }
    // The window as its menu item makes it, its first read still running;
    // the window open before is closed.
    template <class Form>
    Form* create(const QStringList& path)
    {
        closeWindow();
        dialog.reset(FormRegistry::create(command(path), QStringLiteral("127.0.0.1"), nullptr));
        auto* form = qobject_cast<Form*>(dialog.get());
        EXPECT_NE(form, nullptr) << path.join('>').toStdString() << " is not registered";
        return form;
    }
    // The same after its first read.
    template <class Form>
    Form* open(const QStringList& path)
    {
        Form* form = create<Form>(path);
        if (form) {
            EXPECT_TRUE(settle());
        }
        return form;
    }
    QString status() const { return WindowBindings::of(dialog.get())->statusText(); }

    void snmpset(const QString& oid, const char* type, const QString& value) const
    {
        WindowTest::snmpset(*sim, oid, type, value);
    }
    // Every binding the device was sent, in order.
    QList<SetLog::Binding> sent() const { return SetLog::allBindings(sim->sets()); }
    // The OIDs of every binding sent, request by request.
    QList<QStringList> sentOids() const
    {
        QList<QStringList> requests;
        for (const SetLog::Entry& entry : sim->sets())
            requests << oids(entry.bindings);
        return requests;
    }
    static QStringList oids(const QList<SetLog::Binding>& bindings)
    {
        QStringList out;
        for (const SetLog::Binding& binding : bindings)
            out << binding.oid;
        return out;
    }

    // The first row whose first columns read firstColumns, or null.
    static QTreeWidgetItem* rowOf(QTreeWidget* list, const QStringList& firstColumns)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            bool same = true;
            for (int c = 0; c < firstColumns.size() && same; ++c)
                same = item->text(c) == firstColumns[c];
            if (same)
                return item;
        }
        return nullptr;
    }
    // The first row whose first column reads first (and second, when given, the next), or null.
    static QTreeWidgetItem* row(QTreeWidget* list, const QString& first, const QString& second = QString())
    {
        return rowOf(list, second.isNull() ? QStringList{first} : QStringList{first, second});
    }
    // Makes that row the current one; whether it is there and selected.
    [[nodiscard]] static bool select(QTreeWidget* list, const QStringList& firstColumns)
    {
        QTreeWidgetItem* item = rowOf(list, firstColumns);
        if (!item)
            return false;
        list->setCurrentItem(item);
        return item->isSelected();
    }
};

// The ports (1 = the first box) whose boxes are ticked.
inline QList<int> checkedPorts(const TPortUitForm* grid)
{
    QList<int> ports;
    for (int i = 0; i < grid->PortBoxes.size(); ++i)
        if (grid->PortBoxes[i]->isChecked())
            ports << i + 1;
    return ports;
}

} // namespace WindowTest
