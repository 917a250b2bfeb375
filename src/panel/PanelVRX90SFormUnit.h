#pragma once
// The front panel view of the main window: the panel picture, a link
// picture (green or orange) per port, and the LED panels that the LED
// binding paints from the device's front panel LED octets.
#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QTimer;

class TPanelVRX90SForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 614;
    static constexpr int ClientHeight = 123;

    explicit TPanelVRX90SForm(QWidget* parent = nullptr);
    ~TPanelVRX90SForm() override;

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

private:
    QFrame* makeLedPanel(const QString& name, const QRect& geometry);
};
