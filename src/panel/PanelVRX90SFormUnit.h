#pragma once
// The front panel view of the main window: the panel picture, a link
// picture (green or orange) per port, and the LED panels that the LED
// binding paints from the device's front panel LED octets.
#include <QString>
#include <QWidget>
#include <array>

class NmSNMPRequest2Controls;
class NmSNMPRequest2Edits;
class NmSNMPRequest2Leds;
class QFrame;
class QLabel;
class QTimer;
class WindowBindings;

class TPanelVRX90SForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 614;
    static constexpr int ClientHeight = 123;

    // The LED variable: the front panel LED octets.
    static const char* const LedStatusOid; // "1.3.6.1.4.1.32473.11.113.1.2.2.1.1.5"

    explicit TPanelVRX90SForm(QWidget* parent = nullptr);
    ~TPanelVRX90SForm() override;

    // Where errors go: the main window's first status panel.
    void setStatusPanel(QLabel* panel) { m_statusPanel = panel; }
    // Reads the label once, starts the LED polling (every 5 s) and Timer1.
    void FormCreate();
    // Stops polling and releases the bindings (bounded wait, each freed
    // once idle).
    void FormClose();
    // Every 5 seconds: reads the label and sets the link pictures.
    void Timer1Timer();
    // A read of the speed label ended well: the device answers, and the
    // port pictures follow the label.
    void labelRead();
    NmSNMPRequest2Leds* ledBinding() const { return m_leds; }
    NmSNMPRequest2Edits* labelBinding() const { return m_label; }
    WindowBindings* bindingOwner() const { return m_bindings; }

    // Gives the port LED panels their triangular outlines: odd ports and the
    // upper combo sides point up, even ports and the lower sides down.
    void ShapeLedPanels();

    // Shows or hides the link pictures from the LED variable's hex text
    // (two hex digits per octet); ports whose four characters are missing
    // or carry another code keep their pictures.
    void ApplyPortPictures(const QString& hexText);
    void HideAllPortPictures();

    QLabel* Image1 = nullptr;
    QLabel* portspeedled = nullptr;
    QFrame* PowerLedPanel = nullptr;
    QFrame* ConsoleLedPanel = nullptr;
    std::array<QFrame*, 17> PortLedPanel{};    // 1..16
    QFrame* Port17LedPanelT = nullptr;
    QFrame* Port18LedPanelT = nullptr;
    QFrame* Port17LedPanelF = nullptr;
    QFrame* Port18LedPanelF = nullptr;
    std::array<QLabel*, 21> PortGreen{};       // 1..20: Port{n}green, TPortgreen17..20
    std::array<QLabel*, 21> PortOrange{};      // 1..20: Port{n}Orange, TPortOrange17..20
    QTimer* Timer1 = nullptr;

    // True from a read the device did not answer until its next answer.
    bool deviceSilent() const { return m_deviceSilent; }

private:
    void showError(const QString& text);
    void releaseBindings();
    // A failed read of either binding: the LEDs go dark, and the status
    // panel gets the binding's status line for it, only when the device
    // had answered until now, so a device that stays silent is reported
    // once rather than at every poll.
    void reportReadFailure(NmSNMPRequest2Controls& binding, const QString& message);
    void noteDeviceAnswered() { m_deviceSilent = false; }

    QLabel* m_statusPanel = nullptr;
    bool m_deviceSilent = false;
    WindowBindings* m_bindings = nullptr; // owns the two bindings below
    NmSNMPRequest2Edits* m_label = nullptr;
    NmSNMPRequest2Leds* m_leds = nullptr;
    QFrame* makeLedPanel(const QString& name, const QRect& geometry);
};
