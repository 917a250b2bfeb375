/*
 * Drives LED shapes from bytes of a polled variable. Each received row makes EvaluateLed choose a
 * colour and blink flag for every LED, and PaintLeds then draws them. A poll timer repeats Get,
 * and a 60 ms blink timer repaints, switching blinking LEDs between their own colour and the map's
 * default until BlinkCount passes BlinkLimit. Poll failures and get errors put every LED back to
 * its default colour.
 */
#include "mgmtlib/NmSNMPRequest2Leds.h"

#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPLedColorMapList.h"
#include "mgmtlib/NmSNMPLedShape.h"
#include "mgmtlib/NmSNMPStatus.h"

#include <QFrame>
#include <QTimer>

NmSNMPRequest2Leds::NmSNMPRequest2Leds(QWidget* ownerWindow) : NmSNMPRequest2Controls(ownerWindow)
{
    PollTimer = new QTimer(ownerWindow);
    // The timer is the connection's context, so deleting it in the destructor ends the ticks that
    // capture this.
    QObject::connect(PollTimer, &QTimer::timeout, PollTimer, [this] { pollTick(); });
    BlinkTimer = new QTimer(ownerWindow);
    BlinkTimer->setInterval(60);
    QObject::connect(BlinkTimer, &QTimer::timeout, BlinkTimer, [this] { PaintLeds(); });
    BlinkTimer->start();
}

NmSNMPRequest2Leds::~NmSNMPRequest2Leds()
{
    // The timers belong to the owner window, which may outlive the binding.
    delete PollTimer;
    delete BlinkTimer;
}

void NmSNMPRequest2Leds::AddLed(int descriptorIndex, int byteIndex, const NmSNMPLedColorMapList& map,
                                NmSNMPLedShape* shape)
{
    auto led = std::make_unique<LedBinding>();
    led->DescriptorIndex = descriptorIndex;
    led->ByteIndex = byteIndex;
    led->ColorMap = &map;
    led->Shape = shape;
    led->Color = map.DefaultColor;
    paint(*led, led->Color);
    Leds.push_back(std::move(led));
}

void NmSNMPRequest2Leds::AddLedRow(int descriptorIndex, const QString& byteIndexes, const NmSNMPLedColorMapList& map,
                                   QWidget* panel, int left, int gap, ShapeKind, int width, int height)
{
    // A non-numeric entry reads as byte 0, because toInt gives 0 when it fails.
    const QStringList indexes = byteIndexes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        auto* shape = new NmSNMPLedShape(panel);
        shape->setGeometry(left + int(i) * (gap + width), 0, width, height);
        shape->show();
        AddLed(descriptorIndex, indexes[i].trimmed().toInt(), map, shape);
    }
    if (auto* frame = qobject_cast<QFrame*>(panel))
        frame->setFrameShape(QFrame::NoFrame);
}

void NmSNMPRequest2Leds::SetByteMode(int mode, int pairStart)
{
    ByteMode = mode > 0 ? mode : 1;
    PairStart = pairStart > 0 ? pairStart : 4;
}

void NmSNMPRequest2Leds::StartPolling(int interval)
{
    // The interval is in hundredths of a second, so 50 gives 500 ms. The first Get runs at once;
    // if it fails, the LEDs are reset and the error goes on to the caller.
    PollTimer->setInterval(interval * 10);
    PollTimer->start();
    try {
        Get();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void NmSNMPRequest2Leds::StopPolling()
{
    PollTimer->stop();
    BlinkTimer->stop();
    ResetLeds();
}

void NmSNMPRequest2Leds::ResetLeds()
{
    for (auto& led : Leds) {
        led->Blinking = false;
        led->Color = led->ColorMap->DefaultColor;
        paint(*led, led->Color);
    }
}

void NmSNMPRequest2Leds::paint(LedBinding& led, int color)
{
    if (!led.Shape)
        return;
    led.Shape->setColor(color);
    led.Shape->show();
}

void NmSNMPRequest2Leds::PaintLeds()
{
    bool anyBlinking = false;
    for (auto& led : Leds) {
        if (led->Blinking) {
            anyBlinking = true;
            // A blinking LED toggles: while it shows the default colour it gets its own colour,
            // and otherwise the default. After RowReceived's reset, counts 0 to 6 toggle, and at 7
            // (past BlinkLimit 6) the LED stays on its own colour.
            const bool showsDefault = led->Shape && led->Shape->color() == led->ColorMap->DefaultColor;
            paint(*led, showsDefault || BlinkCount > BlinkLimit ? led->Color : led->ColorMap->DefaultColor);
        } else {
            paint(*led, led->Color);
        }
    }
    if (anyBlinking)
        ++BlinkCount;
}

void NmSNMPRequest2Leds::EvaluateLed(LedBinding& led)
{
    const NmSNMPVarItem& item = Request.varList.at(led.DescriptorIndex);
    QString text = item.value;
    if (item.options)
        text = item.options->nameToValue(text);
    const QByteArray bytes = TextToValue(text, item.syntax);
    const NmSNMPLedColorMapList& map = *led.ColorMap;
    if (led.ByteIndex < bytes.size()) {
        const auto byteAt = [&bytes](int i) { return std::uint8_t(bytes[i]); };
        if (ByteMode != 2 || led.ByteIndex < PairStart) {
            const std::uint8_t b = byteAt(led.ByteIndex);
            led.Color = map.ColorOf(b & map.ValueMask);
            led.Blinking = (b & map.BlinkMask) != 0;
        } else {
            const std::uint8_t status = byteAt(led.ByteIndex);
            if (status == 1) {
                led.Color = map.NoValueColor;
                led.Blinking = false;
            } else {
                led.Blinking = (status & map.BlinkMask) != 0;
                led.Color = led.ByteIndex + 1 < bytes.size() ? map.ColorOf(byteAt(led.ByteIndex + 1) & map.ValueMask)
                                                             : map.NoValueColor;
            }
        }
        return;
    }
    // A value too short for the byte raises PartOutOfRange when the map's NoValueColor is -1;
    // otherwise the LED shows that colour without blinking.
    if (map.NoValueColor == -1)
        NmException::raiseLibrary(NmSNMPStatus::PartOutOfRange);
    led.Color = map.NoValueColor;
    led.Blinking = false;
}

void NmSNMPRequest2Leds::RowReceived()
{
    // New data restarts the blink count, so blinking LEDs flash again after each result.
    BlinkCount = 0;
    for (auto& led : Leds)
        EvaluateLed(*led);
    PaintLeds();
}

void NmSNMPRequest2Leds::ShowGetError(const NmSNMPError& error)
{
    ResetLeds();
    LastOperation = 0;
    ShowStatus(error.message);
}

void NmSNMPRequest2Leds::pollTick()
{
    // Errors from a timed poll are shown in the status and not thrown, so the timer keeps polling.
    try {
        Get();
    } catch (const NmException& error) {
        ResetLeds();
        ShowStatus(error.message());
    }
}
