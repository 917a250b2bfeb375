#include "vrxctl/VrxctlProgram.h"

#include "data/MenuCommand.h"
#include "mgmtlib/NmException.h"
#include "vrxctl/VrxctlCatalogue.h"
#include "vrxctl/VrxctlCatalogueJson.h"
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlOptions.h"
#include "vrxctl/VrxctlProgress.h"
#include "vrxctl/VrxctlSession.h"
#include "vrxctl/VrxctlTableWriter.h"
#include "vrxctl/VrxctlWindow.h"

#include <QIODevice>

namespace {

void writeLine(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
    if (!text.endsWith(QLatin1Char('\n')))
        device.write("\n");
}

int runWindowCommand(const VrxctlOptions& options, QIODevice& out, QIODevice& err,
                     const QProcessEnvironment& environment)
{
    // The path is checked before anything is started or sent.
    const VrxctlCatalogue::Window target = VrxctlCatalogue::find(options.path);
    VrxctlSession::start(options, environment);
    VrxctlWindow window(*target.command, target.page(), options);
    const std::optional<QString> row = options.rowGiven ? std::optional<QString>(options.row) : std::nullopt;
    switch (options.command) {
    case VrxctlOptions::Command::Read: {
        if (options.format == VrxctlOptions::Format::Json) {
            // One document: written once complete.
            const VrxctlWindow::Table table = window.read();
            out.write(VrxctlTableWriter::write(table.columns, table.rows, options.format));
            break;
        }
        // tsv and csv rows go out as they arrive, as Net-SNMP's tools print
        // them: memory stays flat however long the table. The header goes
        // with the first row, so a read that fails at once prints nothing.
        VrxctlProgress progress(err);
        bool headerWritten = false;
        const auto writeHeader = [&] {
            if (!headerWritten)
                out.write(VrxctlTableWriter::line(window.columnCaptions(), options.format));
            headerWritten = true;
        };
        try {
            window.read([&](const QStringList& cells) {
                writeHeader();
                out.write(VrxctlTableWriter::line(cells, options.format));
                progress.rowDone();
            });
        } catch (...) {
            progress.finish();
            throw;
        }
        progress.finish();
        writeHeader();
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

int VrxctlProgram::run(const QStringList& arguments, QIODevice& out, QIODevice& err, const QProcessEnvironment& environment)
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
            return runWindowCommand(options, out, err, environment);
        }
    } catch (const VrxctlFailure& failure) {
        writeLine(err, failure.message());
        return failure.status();
    } catch (const NmException& e) {
        writeLine(err, e.message().trimmed());
        return VrxctlFailure::Snmp;
    }
}
