#pragma once
// Starts the management library for one vrxctl run: the host's message
// catalogues (so messages read as the windows show them), the library
// session with its state (the engine boots file) in the user's own folder,
// and the default device from the command line.
#include <QProcessEnvironment>
#include <QString>

class VrxctlOptions;

class VrxctlSession {
public:
    // VRXCTL_STATE_DIR when set, else $XDG_STATE_HOME/vrxctl, else
    // ~/.local/state/vrxctl.
    static QString stateFolder(const QProcessEnvironment& environment);

    // Raises VrxctlFailure (Snmp) when the folder cannot be made or the
    // session cannot start.
    static void start(const VrxctlOptions& options, const QProcessEnvironment& environment);
};
