#pragma once
// Table index columns in instance OIDs, by the column's syntax code.
// An index text is the dotted sub-identifiers after the column OID
// ("5.2.97.98"); each column takes its part from the front:
//   1, 2, 65, 66, 67, 71   one sub-identifier
//   70                     two: high word, low word
//   72, 75                 two: low and high 32 bits of the double
//   64, 69                 four (dotted quad)
//   73                     six; 74 eleven (year as two big-endian octets)
//   77, 81                 sixteen, or all remaining when implied
//   3, 4, 68, 78, 76, 6    a length, then the octets / characters /
//                          sub-identifiers; all remaining and no length
//                          when implied
//   5                      nothing
// Decoding a text that holds too few sub-identifiers, or one that cannot be
// an octet, raises -514; an unknown syntax raises -511. Option-list names
// are the caller's business.
#include <QString>
#include <QStringView>
#include <cstdint>

class NmIndexCodec {
public:
    // Decodes one column from the front of the index text into value and
    // returns the rest (without the separating ".").
    static QStringView decode(std::uint32_t syntax, bool implied, QStringView indexText, QString& value);
    // The sub-identifiers of a value; "" when the value gives none (a MAC or
    // IPv6 text with too few octets). A value that is no value of the
    // syntax gives "?", which no OID accepts, so the request that would
    // carry it fails with an invalid-OID error instead of addressing some
    // other row.
    static QString encode(std::uint32_t syntax, bool implied, const QString& value);
};
