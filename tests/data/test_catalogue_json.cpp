// The catalogue as a JSON document: complete, parseable, and naming tables
// that are present in it.
#include "data/MenuCatalogueJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Finds a command by its full caption path across all menus, comparing each element exactly. A
// trailing space or an embedded line break must therefore be given as stored. The first match
// wins. With no match it returns an empty object, whose lookups yield empty values, so the
// caller's expectations fail instead of crashing.
QJsonObject findCommand(const QJsonArray& menus, const QStringList& path)
{
    for (const QJsonValue& menu : menus) {
        for (const QJsonValue& command : menu.toObject().value("commands").toArray()) {
            QStringList captions;
            for (const QJsonValue& c : command.toObject().value("path").toArray())
                captions << c.toString();
            if (captions == path)
                return command.toObject();
        }
    }
    return {};
}

TEST(CatalogueJson, SurvivesATextRoundTrip)
{
    // Serialising compactly and parsing the bytes back checks that the document survives as text,
    // not only as an object in memory.
    const QByteArray bytes = MenuCatalogueJson::document().toJson(QJsonDocument::Compact);
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = parsed.object();

    const QJsonArray menus = root.value("menus").toArray();
    // This is an ASSERT because the checks below index menus[4] directly.
    ASSERT_EQ(menus.size(), 11);
    int commands = 0;
    for (const QJsonValue& m : menus)
        commands += m.toObject().value("commands").toArray().size();
    EXPECT_EQ(commands, 309);
    EXPECT_EQ(menus[4].toObject().value("itemName").toString(), QStringLiteral("VACM1"));
    EXPECT_EQ(menus[4].toObject().value("enabling").toString(), QStringLiteral("snmpV3Only"));
    // isNull is true only for an explicit JSON null. A missing key reads as undefined and would
    // fail this check.
    EXPECT_TRUE(menus[0].toObject().value("itemName").isNull());

    // Every view names a table that the document holds, of the stated size.
    const QJsonObject tables = root.value("tables").toObject();
    EXPECT_EQ(tables.size(), 214);
    for (const QJsonValue& m : menus) {
        for (const QJsonValue& c : m.toObject().value("commands").toArray()) {
            for (const QJsonValue& v : c.toObject().value("views").toArray()) {
                const QString key = v.toObject().value("table").toString();
                // The ASSERT ends the test at the first missing table and names its key. The next
                // check compares the table's array length with the view's descriptorCount.
                ASSERT_TRUE(tables.contains(key)) << key.toStdString();
                EXPECT_EQ(tables.value(key).toArray().size(), v.toObject().value("descriptorCount").toInt());
            }
        }
    }

    const QJsonObject basic = findCommand(menus, {"Basic Configuration", "Agent Management", "Basic Management"});
    EXPECT_EQ(basic.value("opens").toString(), QStringLiteral("editor"));
    const QJsonObject view = basic.value("views").toArray().at(0).toObject();
    EXPECT_EQ(view.value("timeout").toInt(), 300);
    const QJsonObject constraint = view.value("constraints").toArray().at(0).toObject();
    EXPECT_EQ(constraint.value("descriptor").toInt(), 4);
    EXPECT_EQ(constraint.value("format").toString(), QStringLiteral("%i{n1x65535l5}"));
    const QJsonArray descriptors = tables.value(view.value("table").toString()).toArray();
    EXPECT_EQ(descriptors.at(2).toObject().value("label").toString(), QStringLiteral("Save"));
    const QJsonArray save = descriptors.at(2).toObject().value("options").toArray();
    ASSERT_EQ(save.size(), 5);
    EXPECT_EQ(save.at(4).toObject().value("value").toString(), QStringLiteral("5"));
    EXPECT_EQ(save.at(4).toObject().value("name").toString(), QStringLiteral("all"));

    const QJsonObject bpdu = findCommand(menus, {"Layer 2", "BPDU Protection", "Global Settings"});
    const QJsonObject check =
        bpdu.value("views").toArray().at(0).toObject().value("constraints").toArray().at(0).toObject().value("exitCheck").toObject();
    EXPECT_EQ(check.value("minimum").toInt(), 60);
    EXPECT_EQ(check.value("maximum").toInt(), 1000000);

    const QJsonObject counter = findCommand(menus, {"Layer 2", "MLD Snooping", "Counter Total Rx Query\n Table"});
    EXPECT_EQ(counter.value("opens").toString(), QStringLiteral("list"));
    const QJsonObject reboot = findCommand(menus, {"Basic Configuration", "Reboot"});
    EXPECT_EQ(reboot.value("action").toObject().value("kind").toString(), QStringLiteral("reboot"));
    const QJsonObject form = findCommand(menus, {"VLAN", "802.1Q", "802.1Q VLAN ", "Static Table"}).value("form").toObject();
    EXPECT_EQ(form.value("class").toString(), QStringLiteral("TVlanStaticForm"));
    EXPECT_EQ(form.value("family").toString(), QStringLiteral("tableEditor"));
}

} // namespace
