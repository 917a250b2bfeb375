#pragma once
// The SNMPv3 engine boots counter file: one line per local engine ID,
// "<engine ID in hexadecimal> <boots in decimal>". Saving rewrites the
// file in one step and keeps the lines of other engine IDs. increase()
// holds a lock file beside it ("<file>.lock") from reading to saving, so
// programs started at the same time each get a count of their own.
#include <QByteArray>
#include <QString>
#include <cstdint>

class SnmpBootCounter {
public:
    enum Result : int {
        Ok = 0,
        NoFile = -1,      // the file does not exist (boots = 0)
        NoEntry = -2,     // the file has no line for this engine ID (boots = 0)
        Corrupt = -3,     // a line is not of the form above (read and save)
        ReadError = -4,   // the file exists but cannot be read
        WriteError = -5,  // the file cannot be written
        Locked = -6,      // another program kept the lock longer than LockWaitMs
    };

    static constexpr int LockWaitMs = 10000;

    // Reads the count of engineId into boots (0 unless Ok).
    static int read(const QString& fileName, const QByteArray& engineId, std::uint32_t& boots);
    // Stores boots for engineId.
    static int save(const QString& fileName, const QByteArray& engineId, std::uint32_t boots);
    // Under the lock: reads the count of engineId (0 when the file or its
    // line is missing), adds one, saves it and puts it into boots. A damaged
    // file is neither counted nor rewritten.
    static int increase(const QString& fileName, const QByteArray& engineId, std::uint32_t& boots);
};
