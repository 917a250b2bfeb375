#pragma once
// The checks a generated window's field makes of a value typed into it,
// applied to a value given on the command line before anything is sent:
//  - a combo box takes one of its option names, or an option's value;
//  - an edit takes what its format string lets be typed and what the
//    format's exit check (or the window's own check) accepts, with the
//    window's message on failure;
//  - and the value must be a value of the descriptor's syntax, so that a
//    text never turns into some other number or octets on the way out.
#include <QString>
#include <QStringList>

class NmSNMPVarItem;
struct MenuRangeCheck;

class VrxctlFieldInput {
public:
    // The field as its window built it.
    struct Field {
        const NmSNMPVarItem* item = nullptr;
        bool comboBox = false;                    // a writable field with an option list
        QString format;                           // the edit's format string
        const MenuRangeCheck* exitCheck = nullptr; // the window's own check (format option Z)
        QStringList unavailableNames;             // option names the dialog does not offer
    };

    // The value text for the descriptor: an option's name for combo boxes,
    // the text as typed otherwise (MAC addresses reduced to their hex
    // digits). An empty result means an empty field; the caller decides
    // whether it may be sent. Anything refused raises VrxctlFailure
    // (Refused) with the window's message where the window has one.
    static QString accept(const Field& field, const QString& typed);

    // The value text of an index column given as the list shows it (an
    // option name or value, the characters of a display string, a MAC
    // address in any of its written forms). Raises VrxctlFailure (Refused)
    // for a text that is no value of the column.
    static QString acceptIndex(const NmSNMPVarItem& item, const QString& shown);

    // Hexadecimal digits of a MAC address written with "-", ":" or "."
    // between its groups; other texts come back unchanged.
    static QString macDigits(const QString& text);
};
