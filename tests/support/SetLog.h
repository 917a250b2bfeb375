#pragma once
// Reads the file vrx-sim writes with --log-sets: one entry per SET request
// it received, in arrival order, each binding with its OID, type and value
// as the README states the line format. A window test checks with it what
// really reached the device:
//
//   const auto sets = SetLog::read(sim.folder() + "/sets.log");
//   ASSERT_EQ(sets.size(), 1u);
//   EXPECT_EQ(sets[0].value("1.3.6.1.2.1.17.7.1.4.3.1.1.5"), "VLAN5");
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class SetLog {
public:
    struct Binding {
        QString oid;   // dotted, no leading dot
        QString type;  // integer, gauge, counter, counter64, timeticks, ipaddress, oid, string, hex, null, tagN
        QString value; // the text of a string unquoted, hex digits, a number, a dotted address or OID; *** when masked
        bool masked = false;
        // The octets of a string or hex value (empty for the other types).
        QByteArray octets() const;
    };
    struct Entry {
        QDateTime time; // UTC
        qint64 requestId = 0;
        QList<Binding> bindings;
        // The first binding of that OID, or null.
        const Binding* find(const QString& oid) const;
        // Its value text; an empty optional when the request does not name it.
        std::optional<QString> value(const QString& oid) const;
    };

    // Every entry of the file; a line that does not have the format ends
    // the reading with *error set (when given), the entries before it kept.
    static QList<Entry> read(const QString& path, QString* error = nullptr);
    // One line; nothing (and *error) when it does not have the format.
    static std::optional<Entry> parseLine(const QString& line, QString* error = nullptr);
    // Every binding of every entry, in order: what the device was told.
    static QList<Binding> allBindings(const QList<Entry>& entries);
};
