#pragma once
// Polls one octet-string variable on a timer and paints LED shapes from its
// bytes through colour maps; an LED whose byte carries the blink bit flashes
// for the first ticks after each poll result.
#include "mgmtlib/NmSNMPRequest2Controls.h"

#include <QString>
#include <memory>
#include <vector>

class NmSNMPLedColorMapList;
class NmSNMPLedShape;
class QTimer;
class QWidget;

class NmSNMPRequest2Leds : public NmSNMPRequest2Controls {
public:
    struct LedBinding {
        int DescriptorIndex = 0;
        int ByteIndex = 0;
        const NmSNMPLedColorMapList* ColorMap = nullptr;
        NmSNMPLedShape* Shape = nullptr;
        bool Blinking = false;
        int Color = 0;
    };
    enum ShapeKind { Rectangle };

    // Members, in their defined order.
    std::vector<std::unique_ptr<LedBinding>> Leds;
    QTimer* PollTimer = nullptr;  // owned by the owner window
    QTimer* BlinkTimer = nullptr; // owned by the owner window
    int BlinkLimit = 6;
    int BlinkCount = 0;
    int ByteMode = 1;
    int PairStart = 4;

    explicit NmSNMPRequest2Leds(QWidget* ownerWindow);
    ~NmSNMPRequest2Leds() override;

    void AddLed(int descriptorIndex, int byteIndex, const NmSNMPLedColorMapList& map, NmSNMPLedShape* shape);
    // byteIndexes: comma-separated; the i-th LED is placed at
    // left + i * (gap + width), top 0, inside the panel.
    void AddLedRow(int descriptorIndex, const QString& byteIndexes, const NmSNMPLedColorMapList& map, QWidget* panel,
                   int left, int gap, ShapeKind kind, int width, int height);
    // 0 or less keeps the default (1, and 4).
    void SetByteMode(int mode, int pairStart);
    // Polls every interval hundredths of a second, and once at once.
    void StartPolling(int interval);
    void StopPolling();
    void ResetLeds();
    void PaintLeds();

    void RowReceived() override;
    void ShowGetError(const NmSNMPError& error) override;
    // Slot 8: colour and blinking of one LED from the descriptor's value.
    virtual void EvaluateLed(LedBinding& led);

private:
    void paint(LedBinding& led, int color);
    void pollTick();
};
