#pragma once
// Every "wait until ready" and "wait until idle" of the windows goes
// through here. A wait processes window messages (so replies can arrive)
// for at most (retries + 1) x time-out of the binding's request, the time
// the engine itself gives a request before it reports a time-out; when the
// condition still does not hold then, the binding's status line shows the
// engine's time-out text and the wait returns false. It never hangs.
#include <QString>
#include <functional>

class NmSNMPRequest;
class NmSNMPRequest2Controls;
class WindowBindings;

class BoundedWait {
public:
    // (retries + 1) x time-out of the request, in milliseconds.
    static int limitMs(const NmSNMPRequest& request);
    // How long a table walk of the request may take against an agent that
    // stops answering: one round of tries, two when it walks with GETBULK.
    static int walkLimitMs(const NmSNMPRequest& request);
    // The engine's text for a request that timed out.
    static QString timeoutText();

    // True as soon as condition() holds; false after the bound (with the
    // time-out text in the binding's status line) or when the binding is
    // deleted meanwhile (the condition is not asked again then).
    static bool until(NmSNMPRequest2Controls& binding, const std::function<bool()>& condition);
    // Until the binding is not busy.
    static bool untilIdle(NmSNMPRequest2Controls& binding);
    // Until the window's ready flag is set (binding: the one whose request
    // is awaited, and whose status line reports a time-out).
    static bool untilReady(const WindowBindings& owner, NmSNMPRequest2Controls& binding);
};
