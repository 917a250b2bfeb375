/*
 * VrxctlRunner owns a temporary folder and starts the vrxctl binary once per run() call. It waits
 * for the process and returns its exit code and both output streams as a VrxctlResult. Each run
 * starts from the system environment with every VRXCTL_ variable removed. The state folder and
 * host-registry path are pointed into the temporary folder, and the caller's variables are laid on
 * top.
 */
#pragma once
// Runs the built vrxctl as a user would, with its state in a temporary
// folder and no host registry of the machine, and collects what it says.
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct VrxctlResult {
    int exitCode = -1; // -1: it did not end in time, or crashed
    QString out;
    QString err;
};

class VrxctlRunner {
public:
    static QString binary() { return QStringLiteral(VRX_BINARY_DIR "/bin/vrxctl"); }

    QString stateFolder() const { return m_dir.path() + QStringLiteral("/state"); }

    VrxctlResult run(const QStringList& arguments, const QMap<QString, QString>& environment = {},
                     int timeoutMs = 60000) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Dropping inherited VRXCTL_ variables keeps the developer's shell settings out of the
        // run. The caller's map is inserted last, so it can still set them.
        for (const QString& name : env.keys())
            if (name.startsWith(QLatin1String("VRXCTL_")))
                env.remove(name);
        env.insert(QStringLiteral("VRXCTL_STATE_DIR"), stateFolder());
        env.insert(QStringLiteral("VRX_HOST_REGISTRY"), m_dir.path() + QStringLiteral("/no-host-registry.ini"));
        for (auto it = environment.begin(); it != environment.end(); ++it)
            env.insert(it.key(), it.value());

        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        process.start(binary(), arguments);
        VrxctlResult result;
        if (!process.waitForStarted(10000))
            return result;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished(5000);
        } else if (process.exitStatus() == QProcess::NormalExit) {
            result.exitCode = process.exitCode();
        }
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private:
    QTemporaryDir m_dir;
};
