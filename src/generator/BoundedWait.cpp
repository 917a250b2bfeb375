/*
 * Derives wait bounds from a request's retries and time-out, and runs the polling wait that
 * processes events until a condition holds, the binding is deleted or the bound passes. until is
 * the one loop; untilIdle and untilReady only supply its condition.
 */
#include "generator/BoundedWait.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPRequest2Controls.h"
#include "mgmtlib/NmSNMPStatus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <limits>

int BoundedWait::limitMs(const NmSNMPRequest& request)
{
    // Negative retries count as 0, so there is always at least one try.
    const qint64 tries = std::max<std::int32_t>(request.retries, 0) + 1;
    // The time-out is in hundredths of a second, so it is multiplied by 10; with retries 2 and
    // time-out 150 the bound is 3 x 1500 = 4500 ms.
    const qint64 timeoutMs = qint64(std::max<std::int32_t>(request.timeout, 0)) * 10;
    // The product is formed in 64 bits and clamped, so large settings cannot overflow int.
    return int(std::min<qint64>(tries * timeoutMs, std::numeric_limits<int>::max()));
}

int BoundedWait::walkLimitMs(const NmSNMPRequest& request)
{
    // A walk of an SNMPv2c/v3 agent that leaves its GETBULK unanswered asks
    // again with get-next, so it may run two rounds of tries before it ends.
    const bool bulk = request.bulkWalk && request.security.version != NmSNMPSecurity::V1;
    return bulk ? int(std::min<qint64>(2 * qint64(limitMs(request)), std::numeric_limits<int>::max()))
                : limitMs(request);
}

QString BoundedWait::timeoutText()
{
    return NmSNMPStatus::message(NmSNMPStatus::Timeout);
}

bool BoundedWait::until(NmSNMPRequest2Controls& binding, const std::function<bool()>& condition)
{
    // The token is held here so its flag can still be read if the binding is destroyed while
    // events are processed.
    const std::shared_ptr<const bool> alive = binding.lifeToken();
    const int limit = limitMs(binding.Request);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The flag is checked before the condition, so a deleted binding is never touched.
        if (!*alive)
            return false;
        if (condition())
            return true;
        if (waited.elapsed() >= limit)
            break;
        // Replies arrive during this processing; the 1 ms sleep below happens only while the
        // condition still fails, which keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (*alive && !condition())
            QThread::msleep(1);
    }
    // This is reached only when the bound passed, never after the binding was deleted.
    binding.ShowStatus(timeoutText());
    return false;
}

bool BoundedWait::untilIdle(NmSNMPRequest2Controls& binding)
{
    return until(binding, [&binding] { return !binding.Busy; });
}

bool BoundedWait::untilReady(const WindowBindings& owner, NmSNMPRequest2Controls& binding)
{
    const QPointer<const WindowBindings> watched(&owner);
    // QPointer makes a deleted window count as ready, so the wait ends instead of using a dangling
    // owner.
    return until(binding, [watched] { return !watched || watched->ready(); });
}
