// vrx-sim: a simulated VRX-9000-S switch on a loopback UDP port.
#include "sim/AccessProfileRules.h"
#include "sim/DeviceBehaviour.h"
#include "sim/DescriptorTableFiller.h"
#include "sim/DeviceProfile.h"
#include "sim/FaultInjector.h"
#include "sim/LldpRules.h"
#include "sim/ForwardingTableFiller.h"
#include "sim/MibStore.h"
#include "sim/MulticastRules.h"
#include "sim/ProfileError.h"
#include "sim/SecretObjects.h"
#include "sim/SetLogWriter.h"
#include "sim/SimOptions.h"
#include "sim/SnmpAgentHost.h"
#include "sim/StaticVlanFiller.h"
#include "sim/SwitchRules.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Set only by requestStop; the agent host's run loop is handed its address. volatile sig_atomic_t
// is the type a signal handler may write.
volatile std::sig_atomic_t g_stop = 0;

void requestStop(int)
{
    g_stop = 1;
}

void installSignalHandlers()
{
    // Both SIGTERM and SIGINT only set the stop flag. SIGPIPE is ignored, so writing to a closed
    // pipe reports an error instead of ending the process.
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the agent's select() returns at once.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

std::filesystem::path defaultProfile()
{
    std::error_code ec;
    // /proc/self/exe names the running executable, so the profile is looked up in a profiles
    // folder beside it; when that link cannot be read the current directory is used instead.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = ec ? std::filesystem::current_path() : self.parent_path();
    return folder / "profiles" / "vrx-9000-s.profile";
}

// The state folder: the one given (created when missing) or a new
// temporary one that is removed again at exit.
class StateFolder {
public:
    // Returns false with a message in error; on success path() is absolute. A given folder stays
    // at exit, while a temporary one made with mkdtemp is removed by the destructor.
    bool prepare(const std::string& given, std::string* error)
    {
        std::error_code ec;
        if (!given.empty()) {
            m_path = std::filesystem::absolute(given, ec);
            std::filesystem::create_directories(m_path, ec);
            if (ec || !std::filesystem::is_directory(m_path)) {
                *error = "cannot use state folder " + given + (ec ? ": " + ec.message() : std::string());
                return false;
            }
        } else {
            const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
            // mkdtemp replaces the trailing XXXXXX in place, which is why pattern is a mutable
            // string; /tmp is used when the system temporary directory cannot be found.
            std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "vrx-sim-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                *error = "cannot create a temporary state folder in " + base.string();
                return false;
            }
            m_path = pattern;
            m_temporary = true;
        }
        // Net-SNMP announces each folder it has to create; give it the one it uses.
        std::filesystem::create_directories(m_path / "persist" / "cert_indexes", ec);
        // owner_all with replace leaves the persist folder readable, writable and searchable by
        // its owner only (mode 0700).
        std::filesystem::permissions(m_path / "persist", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
        if (ec) {
            *error = "cannot prepare state folder " + m_path.string() + ": " + ec.message();
            return false;
        }
        return true;
    }
    ~StateFolder()
    {
        if (m_temporary) {
            std::error_code ec;
            std::filesystem::remove_all(m_path, ec);
        }
    }
    std::string path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
    bool m_temporary = false;
};

// Prints the message to standard error and returns code, so callers can write return fail(...).
int fail(int code, const std::string& message)
{
    std::cerr << "vrx-sim: " << message << std::endl;
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    SimOptions options;
    std::string error;
    // Exit codes: 2 for bad options or a bad profile, 1 for failures while starting to serve, 0
    // for help, version and a check-only run.
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), &error))
        return fail(2, error);
    if (options.help) {
        std::cout << SimOptions::helpText();
        return 0;
    }
    if (options.version) {
        std::cout << "vrx-sim 1.0 (simulated VRX-9000-S, 18 ports)" << std::endl;
        return 0;
    }

    MibStore store;
    DeviceBehaviour behaviour(store);
    const std::string profile = options.profilePath.empty() ? defaultProfile().string() : options.profilePath;
    try {
        // Order matters: the profile is loaded first, the table fillers add entries after it, the
        // descriptor catalogue fills what is still left out, and the switch rules are installed
        // before the optional LLDP, ACL and IGMP fillers run. Any exception from these steps ends
        // the program with code 2.
        DeviceProfile::load(profile, store, DeviceBehaviour::dynamicSources(), SwitchRules::limitNames());
        ForwardingTableFiller::fill(store, options.fdbEntries);
        StaticVlanFiller::fill(store, options.staticVlans);
        // Everything the module's generated windows read that the profile
        // leaves out gets plausible values of its own.
        for (const std::string& left : DescriptorTableFiller::fillCatalogue(store))
            std::cerr << "vrx-sim: not served: " << left << std::endl;
        SwitchRules::install(store);
        if (options.lldpRemotes >= 0)
            LldpRules::learnRemoteSystems(store, options.lldpRemotes);
        if (options.aclMasks)
            AccessProfileRules::fillMasks(store, *options.aclMasks);
        if (options.aclRules)
            AccessProfileRules::fillRules(store, *options.aclRules);
        if (options.igmpGroups)
            MulticastRules::fillSnoopingGroups(store, *options.igmpGroups);
    } catch (const ProfileError& e) {
        return fail(2, std::string("bad device profile: ") + e.what());
    } catch (const std::exception& e) {
        return fail(2, e.what());
    }
    // Started even for a check-only run, which prints the object count and returns before any
    // signal handler, state folder or socket is set up.
    behaviour.start();
    if (options.checkOnly) {
        std::cout << profile << ": " << store.size() << " objects" << std::endl;
        return 0;
    }

    installSignalHandlers();
    if (options.exitWithParent) {
        // SIGTERM, the clean stop, when the parent goes; it may be gone already.
        const pid_t parent = getppid();
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl took effect, the process already has a new parent and
        // no signal would come; a changed getppid() reveals that.
        if (getppid() != parent)
            return fail(1, "the process that started vrx-sim has ended");
    }
    // Declared before the host so it outlives it; on every return from here, a temporary folder is
    // removed by its destructor.
    StateFolder state;
    if (!state.prepare(options.stateDir, &error))
        return fail(1, error);

    SetLogWriter setLog;
    if (!options.setLogPath.empty()) {
        if (!setLog.open(options.setLogPath, &error))
            return fail(1, error);
        setLog.setSecretObjects(SecretObjects::all());
    }

    FaultInjector faults({options.delayMs, options.dropRate, options.stopAfter, options.stuckGetNext, options.seed,
                          options.failingSets});
    int status = 0;
    {
        // The set log is passed only when a path was given and it opened; otherwise the host gets
        // nullptr.
        SnmpAgentHost host(store, behaviour, faults, setLog.isOpen() ? &setLog : nullptr);
        if (!host.open(options, state.path(), &error)) {
            status = fail(1, error);
        } else {
            std::cout << "vrx-sim: listening on udp:" << options.listenHost << ":" << host.boundPort() << " with "
                      << store.size() << " objects" << std::endl;
            host.run(&g_stop);
            std::cout << "vrx-sim: stopped after " << faults.answered() << " answered and " << faults.dropped()
                      << " dropped requests" << std::endl;
        }
    }
    return status;
}
