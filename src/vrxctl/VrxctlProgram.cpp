#include "vrxctl/VrxctlProgram.h"

#include "data/MenuCommand.h"
#include "mgmtlib/NmException.h"
#include "vrxctl/VrxctlCatalogue.h"
#include "vrxctl/VrxctlCatalogueJson.h"
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlOptions.h"
#include "vrxctl/VrxctlSession.h"
#include "vrxctl/VrxctlTableWriter.h"
#include "vrxctl/VrxctlWindow.h"

#include <QElapsedTimer>
#include <QFileDevice>
#include <QIODevice>

#include <functional>
#include <optional>

namespace {

void writeLine(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
    if (!text.endsWith(QLatin1Char('\n')))
        device.write("\n");
}

void flush(QIODevice& device)
{
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        file->flush();
}

// After ProgressAfterMs, one line on the terminal that counts the rows read
// so far, rewritten in place and taken away at the end.
class ReadProgress {
public:
    explicit ReadProgress(QIODevice& err) : m_err(err) { m_clock.start(); }
    ~ReadProgress()
    {
        if (m_shown) {
            m_err.write("\r\033[K");
            flush(m_err);
        }
    }
    // Takes the line away until the next count (rows are written there).
    void clear()
    {
        if (m_shown) {
            m_err.write("\r\033[K");
            flush(m_err);
        }
    }
    void rowRead(int rows)
    {
        const qint64 now = m_clock.elapsed();
        if (now < VrxctlProgram::ProgressAfterMs || (m_shown && now - m_lastShown < 200))
            return;
        m_err.write(QStringLiteral("\rvrxctl: %1 rows read so far").arg(rows).toUtf8());
        flush(m_err);
        m_shown = true;
        m_lastShown = now;
    }

private:
    QIODevice& m_err;
    QElapsedTimer m_clock;
    bool m_shown = false;
    qint64 m_lastShown = 0;
};

// A list's rows on their way out: the first FirstRowsHeld rows are held, so
// a read that fails early prints nothing; after them the rows are written
// as they arrive, in blocks, and none is kept (memory stays flat however
// long the table). A read that fails later has printed the rows before the
// failure, as the Net-SNMP tools do, and ends with status 1 all the same.
class RowStream {
public:
    static constexpr int FirstRowsHeld = 256;
    static constexpr qsizetype BlockBytes = 16 * 1024;

    RowStream(QIODevice& out, const QStringList& columns, VrxctlOptions::Format format)
        : m_out(out), m_format(format), m_pending(VrxctlTableWriter::header(columns, format))
    {
    }
    void add(const QStringList& fields)
    {
        m_pending += VrxctlTableWriter::row(fields, m_rows == 0, m_format);
        ++m_rows;
        if (m_rows >= FirstRowsHeld && m_pending.size() >= BlockBytes)
            write();
    }
    void finish()
    {
        m_pending += VrxctlTableWriter::footer(m_format);
        write();
    }
    std::function<void()> beforeWrite;

private:
    void write()
    {
        if (beforeWrite)
            beforeWrite();
        m_out.write(m_pending);
        flush(m_out);
        m_pending.clear();
    }

    QIODevice& m_out;
    VrxctlOptions::Format m_format;
    QByteArray m_pending;
    qint64 m_rows = 0;
};

int runWindowCommand(const VrxctlOptions& options, QIODevice& out, QIODevice& err,
                     const QProcessEnvironment& environment, bool errIsTerminal)
{
    // The path is checked before anything is started or sent.
    const VrxctlCatalogue::Window target = VrxctlCatalogue::find(options.path);
    VrxctlSession::start(options, environment);
    VrxctlWindow window(*target.command, target.page(), options);
    const std::optional<QString> row = options.rowGiven ? std::optional<QString>(options.row) : std::nullopt;
    switch (options.command) {
    case VrxctlOptions::Command::Read: {
        std::optional<ReadProgress> progress;
        if (errIsTerminal) {
            progress.emplace(err);
            window.onRowRead = [&progress](int rows) { progress->rowRead(rows); };
        }
        if (!window.isList()) {
            const VrxctlWindow::Table table = window.read();
            progress.reset();
            out.write(VrxctlTableWriter::write(table.columns, table.rows, options.format));
            break;
        }
        RowStream stream(out, window.columnCaptions(), options.format);
        if (progress)
            stream.beforeWrite = [&progress] { progress->clear(); };
        window.readRows([&stream](const QStringList& row) { stream.add(row); });
        progress.reset();
        stream.finish();
        break;
    }
    case VrxctlOptions::Command::Set:
        window.set(options.assignments, row);
        break;
    case VrxctlOptions::Command::Add:
        window.add(options.assignments, row);
        break;
    case VrxctlOptions::Command::Delete:
        window.remove(options.row);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

int VrxctlProgram::run(const QStringList& arguments, QIODevice& out, QIODevice& err, const QProcessEnvironment& environment,
                       bool errIsTerminal)
{
    try {
        const VrxctlOptions options = VrxctlOptions::parse(arguments, environment);
        switch (options.command) {
        case VrxctlOptions::Command::Help:
            writeLine(out, VrxctlOptions::usage());
            return 0;
        case VrxctlOptions::Command::Version:
            writeLine(out, QStringLiteral("vrxctl ") + QLatin1String(Version));
            return 0;
        case VrxctlOptions::Command::Catalogue:
            if (options.json)
                out.write(VrxctlCatalogueJson::document().toJson(QJsonDocument::Indented));
            else
                out.write(VrxctlCatalogue::text().toUtf8());
            return 0;
        default:
            return runWindowCommand(options, out, err, environment, errIsTerminal);
        }
    } catch (const VrxctlFailure& failure) {
        writeLine(err, failure.message());
        return failure.status();
    } catch (const NmException& e) {
        writeLine(err, e.message().trimmed());
        return VrxctlFailure::Snmp;
    }
}
