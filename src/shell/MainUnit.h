#pragma once
// The main window: constructed from the command line, the host's registry
// keys and the device's .cfg file; shows the device's front panel with live
// LEDs, keeps the RMON state and the spanning-tree version, and carries the
// main menu.
#include "shell/LaunchSettings.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <memory>

class NmSNMPRequest2Edits;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStatusBar;
class TPanelVRX90SForm;
class WindowBindings;
struct MenuCommand;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Raises NmException when start-up cannot go on (library session, or an
    // integer that does not convert).
    explicit TMainForm(const QStringList& parameters, QWidget* parent = nullptr);
    ~TMainForm() override;

    const LaunchSettings& launchSettings() const { return m_launch; }
    LaunchSettings& launchSettings() { return m_launch; }
    // The host's program folder (ExePath), where sibling tools are looked for.
    const QString& programFolder() const { return m_programFolder; }
    // Set when start-up asked the application to end (no parameters).
    bool terminateRequested() const { return m_terminateRequested; }

    // Creation: binds and reads the RMON state and the spanning-tree version.
    void FormCreate();
    // The first activation builds the front panel and reads the RMON state.
    void FormActivate();
    // "Refresh": asks, then rebuilds the front panel.
    void Refresh1Click();
    // Reads the RMON state; when the read ends, the RMON items are enabled
    // or greyed by what it gave (ShowRmonState).
    void ReadRmonState();
    void ShowRmonState();
    // Re-reads the spanning-tree version into ST_Version; a window waiting
    // for it opens when the read ends (StpVersionRead).
    void ReadStpVersion();
    void BuildFrontPanel();
    void CloseFrontPanels();

    // The menu action of a command, and the command an action runs.
    QAction* actionFor(const MenuCommand& command) const;
    QAction* actionNamed(const QString& itemName) const;
    // Runs a command as a click on its menu item does; a failure is shown
    // in the standard exception box.
    void dispatch(const MenuCommand& command);
    QMenu* vacmMenu() const { return VACM1; }
    const QList<TPanelVRX90SForm*>& frontPanels() const { return m_frontPanels; }
    TPanelVRX90SForm* currentFrontPanel() const { return m_currentPanel; }
    QLabel* statusPanel() const { return StatusPanel0; }

    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanel0 = nullptr;
    // Beside the status line for good: which switches the device's .cfg
    // file overrode (the whole list in its tooltip); hidden when none.
    QLabel* ST_CfgOverrides = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* ST_RmonState = nullptr;
    QLabel* ST_Version = nullptr;
    QLabel* ST_8021xStatus = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    bool isAvailable(const MenuCommand& command) const;
    void runAction(const MenuCommand& command);
    void releaseBindings();
    void setClientSize(int width, int height);
    void StpVersionRead();

    LaunchSettings m_launch;
    QString m_programFolder;
    bool m_terminateRequested = false;
    bool m_activatedOnce = false;
    QMenu* VACM1 = nullptr;
    QHash<const MenuCommand*, QAction*> m_actions;
    WindowBindings* m_bindings = nullptr; // owns the three bindings below
    NmSNMPRequest2Edits* m_rmonBinding = nullptr;
    NmSNMPRequest2Edits* m_stpBinding = nullptr;
    NmSNMPRequest2Edits* m_dot1xBinding = nullptr;
    const MenuCommand* m_openAfterStpRead = nullptr; // opens when the version read ends
    QList<TPanelVRX90SForm*> m_frontPanels;
    TPanelVRX90SForm* m_currentPanel = nullptr;
};

extern TMainForm* MainForm;
