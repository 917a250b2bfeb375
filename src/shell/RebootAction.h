#pragma once
// "Reboot": asks first, then writes the command's value to the device's
// reset object with one synchronous set. The device may restart before it
// answers, so the outcome of the write is not reported.
class QWidget;
struct MenuCommand;

class RebootAction {
public:
    // Raises NmException when the command names no object or value to write.
    static void run(const MenuCommand& command, QWidget* parent);

    // Hundredths of a second the write waits for an answer.
    static constexpr int WriteTimeout = 500;
};
