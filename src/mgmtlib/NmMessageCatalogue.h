#pragma once
// The seven process-wide message catalogues. Each starts with its built-in
// texts; a host file of the same name replaces the whole array at start-up.
#include <QString>
#include <QStringList>

enum class NmCatalogue {
    Common,     // errmsg\common.err: input checks and general messages
    Snmp,       // errmsg\snmp.err: PDU error statuses 1..18
    SnmpV3,     // errmsg\snmpv3.err: v3 message processing
    SnmpUsm,    // errmsg\snmpusm.err: user-based security
    SnmpClass,  // errmsg\snmpclass.err: protocol engine class errors
    Library,    // errmsg\nmsnmp.err: management library errors, entry 0 "Ok!"
    Templates,  // errmsg\snmp.msg: status-line templates for get and set
};

class NmMessageCatalogue {
public:
    static constexpr int Count = 7;

    // File name relative to the catalogue folder, with the host's backslash.
    static QString fileName(NmCatalogue catalogue);
    static const QStringList& builtIn(NmCatalogue catalogue);

    // Replaces the catalogue by the non-blank lines of the file; a missing,
    // unreadable or blank file keeps the current texts.
    static void load(NmCatalogue catalogue, const QString& path);
    // Loads all seven from the folder, in catalogue order.
    static void loadAll(const QString& catalogueFolder);

    // Entry n; a position past a shorter loaded file gives the built-in
    // text of that position, past both an empty text.
    static QString entry(NmCatalogue catalogue, int n);
    static int size(NmCatalogue catalogue);

    // Back to the built-in texts (tests, and a fresh start).
    static void resetAll();

    // Splits a catalogue file's bytes into entries by the loader's rules.
    static QStringList parseEntries(const QByteArray& content);
};
