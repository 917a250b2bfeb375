#pragma once
// Value texts <-> variable bindings, by the descriptor's syntax code.
//
// Reading is tolerant of an agent's choice among related types (any integer
// type for a numeric syntax, any octet type for an octet syntax) but never
// guesses across kinds: a value whose type or length does not fit the
// syntax raises the library error -511, as does an unknown syntax code.
// A null value reads "(NULL)" ("" for a display string, hexadecimal "" for
// octet syntaxes); the SNMPv2 exceptions (noSuchObject, ...) read "(NULL)".
//
// Writing takes the text without option-list names and raises -511 for a
// text that is no value of the syntax. "(NULL)" is handled by the caller.
#include <QByteArray>
#include <QString>
#include <cstdint>

class SnmpVarBind;

class NmValueCodec {
public:
    static QString toText(std::uint32_t syntax, const SnmpVarBind& binding);
    static void toBinding(std::uint32_t syntax, const QString& text, SnmpVarBind& binding);

    // True for the codes the request engine converts (not the partial ones).
    static bool isKnownSyntax(std::uint32_t syntax);
    // True for the codes whose value text is hexadecimal octets.
    static bool isHexOctetSyntax(std::uint32_t syntax);

    // Display-string characters: UTF-8 when the octets are valid UTF-8,
    // else one character per octet, so no octet is lost.
    static QString displayText(const QByteArray& octets);
    static QByteArray displayOctets(const QString& text) { return text.toUtf8(); }
    // Dotted form of up to 4 octets ("10.0.0.1"); any count gives its octets joined.
    static QString dottedOctets(const QByteArray& octets);
    // A strict dotted quad: four decimal parts below 256.
    static bool parseIpv4(const QString& text, QByteArray& fourOctets);
    // The text form of a real: shortest exact decimal ("2.5", "1e-05").
    static QString realText(double value);
    static bool parseReal(const QString& text, double& value);
    // Doubles in the 8 little-endian octets the agent carries them in.
    static QByteArray doubleOctets(double value);
    static double doubleFromOctets(const QByteArray& octets); // first 8 octets
};
