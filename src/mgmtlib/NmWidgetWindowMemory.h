#pragma once
// Remembers a window's size and the column widths of its list views, per
// window title, in the module's own settings file (never the host
// registry store): the environment variable VRX_WINDOW_SETTINGS names it,
// by default $XDG_CONFIG_HOME/Qelvora/vrx-module-windows.ini. Attached to a
// window, it puts the remembered size and widths back each time the window
// is shown, places the window over the main window, and keeps what the
// user left when the window is hidden or closed.
#include <QObject>
#include <QString>

class QWidget;

class NmWidgetWindowMemory : public QObject {
    Q_OBJECT
public:
    // The memory lives as a child of the window; attaching twice is harmless.
    static void Attach(QWidget* window);
    static QString SettingsPath();

    void Restore();
    void Save() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NmWidgetWindowMemory(QWidget* window);
    void PlaceOverMainWindow();

    QWidget* m_window;
};
