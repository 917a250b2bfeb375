#pragma once
// One input rule of an edit, read from a format specification such as
// "%i{n1x65535l5}", "%s{l32}" or "%s{M}": which characters may be typed and
// what the whole text must be when the user leaves the edit. Widget-free, so
// the language can be checked on texts alone; NmEditConstraint applies it to
// edits.
//
// Specification: "%", a conversion letter (f real, i signed integer,
// u unsigned integer, h hexadecimal text, s any text, n<delimiter> a list of
// unsigned numbers), then optionally "{options}":
//   n<number>  minimum          x<number>  maximum   (number: run of "-0123456789.")
//   l<digits>[a][f][n]  length / number count; a advance when full, f exact, n not empty
//   w<digits>  edit width in pixels       e<char>  advance character
//   I[6]<mod>  IPv4 check (mod m: multicast)
//   M<mod>     MAC check (mod m: multicast, u: unicast)
//   Z          the window's own check replaces the built-in one
// I and M always take the next character as modifier, even the closing "}".
#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class NmEditConstraintRule {
public:
    enum LengthFlag : quint16 {
        AdvanceWhenFull = 1, // a
        ExactLength = 2,     // f
        NotEmpty = 4,        // n
    };
    enum AddressKind : quint8 {
        NoAddress = 0,
        Ipv4Address = 1,
        MulticastIpv4Address = 2,
        MacAddress = 5,
        MulticastMacAddress = 6,
        UnicastMacAddress = 7,
    };

    char Conversion = 's';
    QChar Delimiter;       // n only
    double Minimum = 0;    // f, i, u, n
    double Maximum = 0;
    int Length = 0;        // 0: no limit
    bool UseCheck = false; // Z
    quint8 AddressClass = NoAddress;
    quint16 LengthFlags = 0;
    QChar AdvanceChar;     // null: none
    int Width = 0;         // 0: leave the edit's width alone

    // Reads one specification. A malformed one raises NmException with
    // common catalogue entry 2 and error number -2.
    static NmEditConstraintRule parse(QStringView specification);
    // Cuts a format string into its specifications: every "%" after the
    // first character starts the next one.
    static QList<QStringView> split(QStringView format);

    // Position of the first character the conversion refuses while typing,
    // or -1 when every character fits.
    qsizetype firstRefused(QStringView text) const;

    // The common catalogue entry of a number outside its minimum and maximum.
    static constexpr int OutOfRangeEntry = 8;
    // The common catalogue's entry for an empty text where one is needed.
    static constexpr int EmptyValueEntry = 3;
    // The common catalogue's entry for a text longer than its maximum length.
    static constexpr int TooLongTextEntry = 4;

    struct Failure {
        int entry;       // common catalogue entry; the error number is -entry
        QString message; // the entry with its placeholders filled
    };
    // The built-in check of a whole, non-empty text (markers excluded by the
    // caller): nothing when the text passes.
    std::optional<Failure> check(const QString& text) const;
    // Catalogue entry n of the common catalogue with [MIN], [MAX], [LEN],
    // [MAXLEN], [COUNT], [MAXCOUNT] and [DELIMITER] filled from this rule.
    Failure failure(int entry) const;

    bool hasFlag(LengthFlag flag) const { return (LengthFlags & flag) != 0; }
};
