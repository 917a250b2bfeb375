// The source folders depend one way: snmp, platform -> mgmtlib -> data ->
// generator -> panel -> windows -> shell. A lower folder never includes a
// higher one; what it needs from above (a parent window, the device
// address) is passed down.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Layering, NoFolderIncludesAFolderAboveIt)
{
    const struct {
        const char* folder;
        QStringList allowed; // the folders its files may include from
    } layers[] = {
        {"snmp", {"snmp"}},
        {"platform", {"platform"}},
        {"mgmtlib", {"snmp", "platform", "mgmtlib"}},
        {"data", {"snmp", "platform", "mgmtlib", "data"}},
        {"generator", {"snmp", "platform", "mgmtlib", "data", "generator"}},
        {"panel", {"snmp", "platform", "mgmtlib", "data", "generator", "panel"}},
        {"windows", {"snmp", "platform", "mgmtlib", "data", "generator", "panel", "windows"}},
    };
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"(\w+)/)"),
                                     QRegularExpression::MultilineOption);
    for (const auto& layer : layers) {
        const QString folder = QStringLiteral(VRX_SOURCE_DIR "/src/") + QLatin1String(layer.folder);
        QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = include.globalMatch(text); match.hasNext();) {
                const QString target = match.next().captured(1);
                EXPECT_TRUE(layer.allowed.contains(target))
                    << QDir(QStringLiteral(VRX_SOURCE_DIR)).relativeFilePath(path).toStdString() << " includes "
                    << target.toStdString() << "/";
            }
        }
    }
}

} // namespace
