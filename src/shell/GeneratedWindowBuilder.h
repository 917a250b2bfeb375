#pragma once
// Builds the window of a menu command that opens a generated window (an
// editor, a list or a page window) from the command's data: one binding per
// view with the view's descriptor table, Add and Delete through the row
// status, edit constraints and exit checks, hidden buttons, time-outs, the
// bit-map field, the add hooks that hide fields, rebuilt list columns, the
// window's height and its caption.
//
// build() leaves the window unshown so that it can be looked at; run()
// shows it modally and destroys it once it has been closed, raising
// SNMPv1 to SNMPv2c for the time it is open when the command asks for it.
#include "mgmtlib/NmSNMPRequest2Edits.h"

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class TConfigForm;
struct MenuCommand;
struct MenuRangeCheck;

class GeneratedWindowBuilder {
public:
    // Editor, list and page commands.
    static bool opensGeneratedWindow(const MenuCommand& command);

    // The window, captioned with the title, ": " and the device address.
    // Raises NmException when the command opens no generated window or its
    // window cannot be built; nothing is left behind then.
    static std::unique_ptr<TConfigForm> build(const MenuCommand& command, const QString& deviceAddress,
                                              QWidget* parent = nullptr);

    // Builds the window, shows it modally and destroys it after it has been
    // closed. Raises as build() does, with the SNMP version put back.
    static void run(const MenuCommand& command, const QString& deviceAddress, QWidget* parent = nullptr);

    // The exit check of an edit that takes 0 (when allowed) or a number in
    // the range: any other text shows the check's message and is refused.
    static NmSNMPRequest2Edits::EditCheck rangeCheck(const MenuRangeCheck& check);

    // Windows that read 64-bit counters need SNMPv2c: while one lives, a
    // default device set to SNMPv1 is raised to SNMPv2c. The version the
    // default device had is put back when the rule ends, however it ends.
    class VersionRule {
    public:
        explicit VersionRule(const MenuCommand& command);
        ~VersionRule();
        VersionRule(const VersionRule&) = delete;
        VersionRule& operator=(const VersionRule&) = delete;

    private:
        bool m_applies;
        std::uint8_t m_saved = 0;
    };
};
