#pragma once
// The input checks that dedicated windows run before anything is sent: a
// failed check shows its message in a plain box, puts the focus on the
// control when it is enabled, and answers false, so a window writes one
// line per check. The rules themselves are NmAddressCheck's.
#include "mgmtlib/NmAddressCheck.h"

#include <QString>

class QCheckBox;
class QLineEdit;
class QWidget;

class FormInputChecks {
public:
    // How a window words a failed dotted-quad check.
    enum class IpWording {
        LowerIp,                   // "Please input a valid ip" for every fault
        UpperIp,                   // "Please input a valid IP" for every fault
        UpperIpForDotFaults,       // "...IP" for a leading dot or a dot without a digit after it, "...ip" otherwise
        SpacedIpForDotWithoutDigit // "...   IP" (three blanks) for a dot without a digit after it, "...IP" otherwise
    };

    static constexpr char ValidIpLower[] = "Please input a valid ip";
    static constexpr char ValidIpUpper[] = "Please input a valid IP";
    static constexpr char ValidIpSpaced[] = "Please input a valid   IP";
    static constexpr char InvalidMacAddress[] = "Invalid MAC address";
    static constexpr char InvalidMacAddressCapital[] = "Invalid MAC Address";
    static constexpr char InputValidMacAddress[] = "You should input valid MAC address.";
    static constexpr char InputValidPort[] = "You should input valid port.";
    static constexpr char ValidIpv6Address[] = "Please input a valid IPv6 address";

    // The edit format of a VLAN ID a window sends: a number from 1 to 4094.
    static constexpr char VlanIdFormat[] = "%i{n1x4094}";

    // The message a window with this wording shows for the fault (empty for
    // no fault).
    static QString DottedQuadMessage(NmAddressCheck::DottedQuadFault fault, IpWording wording);

    // The edit's text must pass the dotted-quad check.
    static bool RequireDottedQuad(QLineEdit* edit, IpWording wording = IpWording::LowerIp);
    // The edit's text must be exactly 12 hexadecimal digits.
    static bool RequireMacDigits(QLineEdit* edit, const QString& message = QLatin1String(InvalidMacAddress));
    // The edit's text must be exactly 32 hexadecimal digits.
    static bool RequireIpv6Hex(QLineEdit* edit, const QString& message = QLatin1String(ValidIpv6Address));
    // The control's text must not be empty; passes when there is no control.
    static bool RequireText(QWidget* control, const QString& message);
    // The same, asked only while the check box is checked.
    static bool RequireText(const QCheckBox* check, QWidget* control, const QString& message);
    // The edit's text must pass the edit constraint's check of the format
    // ("%i{n1x8192l4}": a whole number within its range; "%s{l32}": at
    // most 32 octets as sent), with the constraint's own message; an empty
    // text or one that is no number of a numeric conversion fails as out
    // of range.
    static bool RequireFormat(QLineEdit* edit, const QString& format);

    // What the user typed or chose: an edit's text, a combo box's current
    // text, a label's text; empty for other controls and for none.
    static QString ControlText(const QWidget* control);
    // Shows the message over the control's window and focuses the control
    // when it is enabled.
    static void Refuse(QWidget* control, const QString& message);
};
