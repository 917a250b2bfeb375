// The binding owner every window uses, and the bounded wait, against
// vrx-sim: closing while a walk is running on a slow agent, closing while
// the agent has stopped answering, and a wait for a ready flag that never
// comes.
#include "WindowTestSupport.h"

#include "generator/BoundedWait.h"
#include "mgmtlib/NmSNMPRequest2Controls.h"
#include "support/QtPrinters.h"

#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

using namespace WindowTest;

// "Bridge" > "802.1D" > "Port Table": one row per port.
const MenuView& portTable()
{
    return command({QStringLiteral("Bridge"), QStringLiteral("802.1D"), QStringLiteral("Port Table")}).views[0];
}

class BindingOwnerOnSlowAgent : public SessionSuite {
protected:
    static inline std::unique_ptr<VrxSimFixture> sim;
    static void SetUpTestSuite()
    {
        SessionSuite::SetUpTestSuite();
        sim = std::make_unique<VrxSimFixture>(QStringList{QStringLiteral("--delay-ms"), QStringLiteral("150")});
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override
    {
        SessionSuite::SetUp();
        useSimulator(*sim);
    }
};

TEST_F(BindingOwnerOnSlowAgent, ClosingDuringAWalkStopsItWaitsForTheReplyAndFreesTheBinding)
{
    TableWindow w(portTable());
    ASSERT_FALSE(w.owner->ready());
    ASSERT_TRUE(w.binding->Get());
    ASSERT_TRUE(pumpUntil([&] { return w.binding->RowCount >= 2; }, 10000));
    ASSERT_TRUE(w.binding->Busy);

    const std::shared_ptr<const bool> alive = w.binding->lifeToken();
    const int bound = w.owner->closeWaitMs();
    EXPECT_EQ(bound, (w.binding->Request.retries + 1) * w.binding->Request.timeout * 10);
    QElapsedTimer closing;
    closing.start();
    EXPECT_TRUE(w.owner->release());
    EXPECT_LE(closing.elapsed(), bound + 500);

    // The reply on its way ended the walk; the binding is gone, the window usable.
    EXPECT_FALSE(*alive);
    EXPECT_TRUE(w.owner->bindings().empty());
    EXPECT_TRUE(w.owner->ready());
    EXPECT_LT(w.list->topLevelItemCount(), 18);
    EXPECT_TRUE(w.status->text().contains(QLatin1String(NmSNMPRequest2Controls::StopText)))
        << w.status->text().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(BindingOwnerOnSlowAgent, AWalkThatEndsSetsTheReadyFlagAndShowsItsStatus)
{
    TableWindow w(portTable());
    ASSERT_TRUE(w.binding->Get());
    EXPECT_TRUE(pumpUntil([&] { return w.owner->settled(); }, 20000));
    EXPECT_EQ(w.list->topLevelItemCount(), 18);
    EXPECT_TRUE(w.owner->statusText().startsWith(QStringLiteral("Get: Ok!"))) << w.owner->statusText().toStdString();
    EXPECT_EQ(WindowBindings::of(&w.window), w.owner);
    EXPECT_TRUE(w.owner->release());
}

class BindingOwnerOnSilentAgent : public SessionSuite {
protected:
    static inline std::unique_ptr<VrxSimFixture> sim;
    static void SetUpTestSuite()
    {
        SessionSuite::SetUpTestSuite();
        sim = std::make_unique<VrxSimFixture>(QStringList{QStringLiteral("--stop-after"), QStringLiteral("3")});
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override
    {
        SessionSuite::SetUp();
        useSimulator(*sim);
        NmDefaultDevice::instance().timeout = 30; // 0.3 s a try
    }
};

TEST_F(BindingOwnerOnSilentAgent, ClosingWhileNoReplyComesEndsWithinTheBoundAndFreesTheBindingLater)
{
    TableWindow w(portTable());
    // Row by row (get-next), so that a request is still waiting for its reply
    // when the window closes: a GETBULK would fetch the whole table at once.
    w.binding->Request.bulkWalk = false;
    ASSERT_TRUE(w.binding->Get());
    // The agent answers three requests, then nothing more: the fourth
    // row's request stays without a reply.
    ASSERT_TRUE(pumpUntil([&] { return w.binding->RowCount >= 3; }, 10000));
    ASSERT_TRUE(w.binding->Busy);
    ASSERT_GT(w.binding->Request.pendingReplyCount(), 0);

    const std::shared_ptr<const bool> alive = w.binding->lifeToken();
    const int bound = w.owner->closeWaitMs();
    QElapsedTimer closing;
    closing.start();
    w.owner->release();
    EXPECT_LE(closing.elapsed(), bound + 500);
    EXPECT_TRUE(w.owner->bindings().empty());
    EXPECT_TRUE(w.owner->ready());
    // Freed at once: the engine's time-out, due meanwhile, reaches nothing
    // of the window.
    EXPECT_FALSE(*alive);
    const QString shown = w.status->text();
    pumpUntil([] { return false; }, bound);
    EXPECT_EQ(w.status->text(), shown);
}

TEST_F(BindingOwnerOnSilentAgent, AWaitForAReadyFlagThatNeverComesEndsWithTheTimeOutText)
{
    TableWindow w(portTable());
    // Nothing was started, so nothing will set the flag.
    QElapsedTimer waiting;
    waiting.start();
    EXPECT_FALSE(BoundedWait::untilReady(*w.owner, *w.binding));
    EXPECT_GE(waiting.elapsed(), BoundedWait::limitMs(w.binding->Request));
    EXPECT_LE(waiting.elapsed(), BoundedWait::limitMs(w.binding->Request) + 500);
    EXPECT_TRUE(w.status->text().contains(BoundedWait::timeoutText())) << w.status->text().toStdString();
    EXPECT_EQ(BoundedWait::timeoutText(), QStringLiteral("(SNMPClass) SNMP request timed out!"));

    // A condition that holds returns at once, and so does an idle binding.
    EXPECT_TRUE(BoundedWait::untilIdle(*w.binding));
    w.owner->setReady(true);
    EXPECT_TRUE(BoundedWait::untilReady(*w.owner, *w.binding));
}

TEST_F(BindingOwnerOnSilentAgent, AWaitEndsWhenItsBindingIsFreedMeanwhile)
{
    TableWindow w(portTable());
    WindowBindings* owner = w.owner;
    QTimer::singleShot(50, owner, [owner] { owner->release(); });
    EXPECT_FALSE(BoundedWait::until(*w.binding, [] { return false; }));
    EXPECT_TRUE(owner->bindings().empty());
}

} // namespace
