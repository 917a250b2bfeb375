// The spanning-tree control window against vrx-sim, opened by the main
// window as its menu does: what it writes for each version (the simulator's
// set log), the timer checks that stop a write before anything is sent, the
// progress dialog of a version change, and the main window's version text
// after a write the device took or refused.
#include "WindowTestSupport.h"

#include "mgmtlib/NmEditConstraintRule.h"
#include "panel/Progress2.h"
#include "shell/MainUnit.h"
#include "shell/MainWindowFixture.h"
#include "ProgressWatch.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"
#include "windows/STP_InfoUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

using WindowTest::command;
using WindowTest::pumpUntil;

const QString StpScalar = QStringLiteral("1.3.6.1.4.1.32473.12.15.1.");

QString scalar(int n)
{
    return StpScalar + QString::number(n) + QStringLiteral(".0");
}

class StpControlTest : public MainWindowFixture {
protected:
    std::unique_ptr<VrxSimFixture> device;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TSTP_Info> form;

    void startDevice(QStringList arguments = {})
    {
        device = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(device->start()) << device->output().toStdString();
        writeCfg(device->port(), 1);
        mainForm = std::make_unique<TMainForm>(QStringList{QStringLiteral("/I127.0.0.1"),
                                                           QStringLiteral("/R") + VrxSimFixture::ReadCommunity,
                                                           QStringLiteral("/W") + VrxSimFixture::WriteCommunity});
    }
    // Sets a device value from outside the module (before the window opens).
    void setOnDevice(int n, int value) { WindowTest::snmpset(*device, scalar(n), "i", QString::number(value)); }
    // As the menu opens it: the version read again first, the main window as owner.
    void open()
    {
        // The main window reads the version through the event loop.
        ASSERT_TRUE(readsEnded(*mainForm, 15000));
        mainForm->ReadStpVersion();
        ASSERT_TRUE(readsEnded(*mainForm, 15000));
        QDialog* made = FormRegistry::create(command({"Bridge", "Spanning Tree", "STP Control "}),
                                             QStringLiteral("127.0.0.1"), mainForm.get());
        ASSERT_NE(made, nullptr) << "TSTP_Info is not registered";
        form.reset(qobject_cast<TSTP_Info*>(made));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(settle());
        form->ProgressTickMs = 5;
    }
    bool settle() { return pumpUntil([this] { return form->Bindings()->settled(); }, 15000); }
    // Set, and the read that follows a write.
    void set()
    {
        form->BT_Set->click();
        ASSERT_TRUE(settle());
    }
    void fill(const QString& maxAge, const QString& helloTime, const QString& forwardDelay)
    {
        form->ET_AgingTime->setText(maxAge);
        form->ET_HelloTime->setText(helloTime);
        form->ET_ForwardDelay->setText(forwardDelay);
    }
    void choose(const QString& version)
    {
        form->Combo_STPVersion->setCurrentIndex(form->Combo_STPVersion->findText(version));
        form->Combo_STPVersionChange();
    }
    QString versionText() const { return mainForm->ST_Version->text(); }
    void TearDown() override
    {
        form.reset();
        mainForm.reset();
        device.reset();
        MainWindowFixture::TearDown();
    }
};

TEST_F(StpControlTest, ShowsTheDeviceParametersUnderItsCaption)
{
    startDevice();
    open();
    EXPECT_EQ(form->windowTitle(), "STP Control: 127.0.0.1");
    EXPECT_TRUE(form->StatusPanel()->text().startsWith("Get: Ok!")) << form->StatusPanel()->text().toStdString();
    EXPECT_EQ(form->Combo_STPVersion->currentText(), "rstp");
    EXPECT_EQ(form->ET_AgingTime->text(), "2000");
    EXPECT_EQ(form->ET_HelloTime->text(), "200");
    EXPECT_TRUE(form->ET_HelloTime->isEnabled());
    EXPECT_EQ(form->ET_ForwardDelay->text(), "1500");
    EXPECT_EQ(form->ET_Priority->text(), "20");
    EXPECT_EQ(form->ED_TxHoldCount->text(), "6");
    EXPECT_EQ(form->Combo_BPDU->currentText(), "enabled");
    EXPECT_EQ(form->lbMSTPState->text(), "disabled");
    EXPECT_EQ(form->VersionText, mainForm->ST_Version) << "the main window's version text";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// rstp: the seven scalars go in one request when the timers agree; input
// that breaks a rule shows the window's message and sends nothing.
TEST_F(StpControlTest, SetChecksTheTimersBeforeWritingSevenScalars)
{
    struct Case {
        const char* what;
        QString maxAge, helloTime, forwardDelay, maxHops;
        QString message; // empty: written
    };
    const QString belowMaxAge = NmEditConstraintRule::parse(u"%i{n600x4000l4a}").check("599")->message;
    const QString aboveMaxHops = NmEditConstraintRule::parse(u"%i{n6x40l2a}").check("41")->message;
    const Case cases[] = {
        {"timers that agree", "2000", "200", "1500", "20", ""},
        {"max age at twice hello time plus 200", "600", "200", "400", "20", ""},
        {"forward delay too short (1800 < 2000)", "2000", "200", "1000", "20", TSTP_Info::DataError},
        {"max age below its range", "599", "200", "1500", "20", belowMaxAge},
        {"max hops above its range", "2000", "200", "1500", "41", aboveMaxHops},
        {"empty max age", "", "200", "1500", "20", TSTP_Info::DontLeaveEmpty},
        {"empty hello time", "2000", "", "1500", "20", TSTP_Info::DontLeaveEmpty},
        {"empty max hops", "2000", "200", "1500", "", TSTP_Info::DontLeaveEmpty},
        {"a forward delay that is no number", "2000", "200", "fast", "20", TSTP_Info::DontLeaveEmpty},
    };
    startDevice();
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetBoxes();
        const auto before = device->sets().size();
        choose("rstp");
        fill(c.maxAge, c.helloTime, c.forwardDelay);
        form->ET_Priority->setText(c.maxHops);
        set();
        const auto sets = device->sets();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(form->StatusPanel()->text(), c.message);
            EXPECT_EQ(sets.size(), before) << "nothing sent";
            continue;
        }
        ASSERT_EQ(sets.size(), before + 1);
        const SetLog::Entry& write = sets.back();
        EXPECT_EQ(write.bindings.size(), 7);
        EXPECT_EQ(write.value(scalar(2)), "1");
        EXPECT_EQ(write.value(scalar(3)), c.maxAge);
        EXPECT_EQ(write.value(scalar(4)), c.helloTime);
        EXPECT_EQ(write.value(scalar(5)), c.forwardDelay);
        EXPECT_EQ(write.value(scalar(6)), c.maxHops);
        EXPECT_EQ(write.value(scalar(7)), "6");
        EXPECT_EQ(write.value(scalar(8)), "3");
        EXPECT_EQ(device->snmpget(scalar(3)), c.maxAge);
        EXPECT_TRUE(form->StatusPanel()->text().contains("Ok!")) << form->StatusPanel()->text().toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(versionText(), "rstp");
    }
}

// mstp: the hello time is empty and disabled and stays out of the write;
// leaving mstp puts 200 into it, and that is written with the others.
TEST_F(StpControlTest, UnderMstpSixScalarsAreWrittenAndLeavingItWritesHelloTime200)
{
    startDevice();
    setOnDevice(2, 2);
    open();
    EXPECT_EQ(versionText(), "mstp");
    EXPECT_EQ(form->Combo_STPVersion->currentText(), "mstp");
    EXPECT_TRUE(form->ET_HelloTime->text().isEmpty());
    EXPECT_FALSE(form->ET_HelloTime->isEnabled());

    fill("2400", "", "1600");
    const auto before = device->sets().size(); // the device's own set above
    set();
    auto sets = device->sets();
    ASSERT_EQ(sets.size(), before + 1);
    EXPECT_EQ(sets.back().bindings.size(), 6);
    EXPECT_FALSE(sets.back().value(scalar(4)).has_value()) << "no hello time under mstp";
    EXPECT_EQ(sets.back().value(scalar(2)), "2");
    EXPECT_EQ(sets.back().value(scalar(3)), "2400");
    EXPECT_EQ(sets.back().value(scalar(5)), "1600");
    EXPECT_FALSE(form->ET_HelloTime->isEnabled());
    EXPECT_TRUE(form->ET_HelloTime->text().isEmpty());

    choose("rstp");
    EXPECT_EQ(form->ET_HelloTime->text(), "200");
    EXPECT_TRUE(form->ET_HelloTime->isEnabled());
    set();
    sets = device->sets();
    ASSERT_EQ(sets.size(), before + 2);
    EXPECT_EQ(sets.back().bindings.size(), 7);
    EXPECT_EQ(sets.back().value(scalar(2)), "1");
    EXPECT_EQ(sets.back().value(scalar(4)), "200");
    EXPECT_EQ(versionText(), "rstp");
    EXPECT_TRUE(form->ET_HelloTime->isEnabled());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The progress dialog comes only for a version change the device took while
// the spanning tree runs; the version text names the new version after it.
TEST_F(StpControlTest, AVersionChangeWhileTheSpanningTreeRunsShowsTheProgressDialog)
{
    struct Case {
        const char* what;
        bool running;
        const char* chosen;
        bool progress;
    };
    const Case cases[] = {
        {"changed while running", true, "stp", true},
        {"changed while disabled", false, "stp", false},
        {"unchanged while running", true, "rstp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startDevice();
        setOnDevice(1, c.running ? 3 : 2);
        open();
        const auto progress = ProgressWatch::start(QStringLiteral("ProgressForm2"));
        choose(c.chosen);
        const auto before = device->sets().size(); // the device's own set above
        set();
        EXPECT_EQ(progress->shown, c.progress);
        if (c.progress) {
            EXPECT_EQ(progress->caption, "Set STP Progress");
            EXPECT_EQ(progress->prompt, "Change STP Version is doing...");
        }
        ASSERT_EQ(device->sets().size(), before + 1);
        EXPECT_EQ(versionText(), c.chosen);
        EXPECT_EQ(device->snmpget(scalar(2)), c.chosen == QLatin1String("stp") ? "0" : "1");
        form.reset();
        mainForm.reset();
    }
}

// A version write the device refuses: no progress dialog, and the main
// window's version text still names the version the device runs.
TEST_F(StpControlTest, ARefusedVersionWriteLeavesTheVersionTextAsTheDeviceRunsIt)
{
    startDevice({QStringLiteral("--fail-set"), scalar(2)});
    setOnDevice(1, 3);
    open();
    const auto progress = ProgressWatch::start(QStringLiteral("ProgressForm2"));
    choose("mstp");
    set();
    EXPECT_FALSE(progress->shown) << "no progress for a refused write";
    EXPECT_EQ(versionText(), "rstp");
    EXPECT_EQ(device->snmpget(scalar(2)), "1");
    const QString status = form->StatusPanel()->text();
    EXPECT_TRUE(status.startsWith("Set: ")) << status.toStdString();
    EXPECT_FALSE(status.contains("Ok!")) << status.toStdString();
    EXPECT_FALSE(messages.isEmpty()) << "a failed set brings a box";
    // The typed values stay for another try; hello time comes back with rstp.
    EXPECT_EQ(form->ET_AgingTime->text(), "2000");
    EXPECT_TRUE(form->ET_HelloTime->isEnabled());
}

} // namespace
