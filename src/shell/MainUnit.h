#pragma once
// The main window: constructed from the command line, the host's registry
// keys and the device's .cfg file; shows the device it was started for.
#include "shell/LaunchSettings.h"

#include <QMainWindow>
#include <QStringList>

class QMenu;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Raises NmException when start-up cannot go on (library session, or an
    // integer that does not convert).
    explicit TMainForm(const QStringList& parameters, QWidget* parent = nullptr);
    ~TMainForm() override;

    const LaunchSettings& launchSettings() const { return m_launch; }
    LaunchSettings& launchSettings() { return m_launch; }
    // Set when start-up asked the application to end (no parameters).
    bool terminateRequested() const { return m_terminateRequested; }
    QMenu* vacmMenu() const { return VACM1; }

private:
    void buildMenu();

    LaunchSettings m_launch;
    bool m_terminateRequested = false;
    QMenu* VACM1 = nullptr;
};

extern TMainForm* MainForm;
