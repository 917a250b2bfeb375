// vrxctl catalogue: every menu command in menu order, as plain lines and as
// the JSON document scripts read.
#include "vrxctl/VrxctlRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Runs "catalogue --json" and returns its commands array. A failed run or bad JSON is recorded as
// a test failure, but whatever array could be read is still returned, empty when there is none.
QJsonArray catalogueCommands()
{
    const VrxctlResult result = VrxctlRunner().run({QStringLiteral("catalogue"), QStringLiteral("--json")});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object().value(QStringLiteral("commands")).toArray();
}

// Matches on the full caption path, element by element, and the first match wins. A missing path
// adds a failure and returns an empty object, in which every key reads as undefined.
QJsonObject findCommand(const QJsonArray& commands, const QStringList& path)
{
    for (const QJsonValue& c : commands) {
        QStringList captions;
        for (const QJsonValue& p : c.toObject().value(QStringLiteral("path")).toArray())
            captions << p.toString();
        if (captions == path)
            return c.toObject();
    }
    ADD_FAILURE() << "no command " << path.join(QStringLiteral(" > ")).toStdString();
    return {};
}

// Builds the [value, name] arrays used for enumerated options; for example, {{3, "warm-start"}}
// becomes [[3,"warm-start"]].
QJsonArray pairs(std::initializer_list<std::pair<int, const char*>> list)
{
    QJsonArray out;
    for (const auto& [value, name] : list)
        out.append(QJsonArray{value, QString::fromUtf8(name)});
    return out;
}

// Used where a key must be present with a JSON null. A missing key reads as Undefined from
// QJsonObject::value and would not compare equal.
const QJsonValue null(QJsonValue::Null);

class CatalogueJson : public ::testing::Test {
protected:
    // Fetched once per suite, so every test here reads the array from a single vrxctl run.
    // TearDownTestSuite frees it.
    static void SetUpTestSuite() { commands = new QJsonArray(catalogueCommands()); }
    static void TearDownTestSuite() { delete commands; }
    static QJsonArray* commands;
};
QJsonArray* CatalogueJson::commands = nullptr;

TEST_F(CatalogueJson, ListsEveryCommandWithWhatItOpens)
{
    // The map check below splits this total by kind: 68+141+2+78+17+3 = 309.
    ASSERT_EQ(commands->size(), 309);
    QMap<QString, int> opens;
    for (const QJsonValue& c : *commands) {
        const QJsonObject o = c.toObject();
        const QString kind = o.value(QStringLiteral("opens")).toString();
        ++opens[kind];
        const QJsonValue pages = o.value(QStringLiteral("pages"));
        // Editors and lists carry one page and the "pages" kind carries two. Every other kind must
        // have a pages value that is JSON null, not merely absent.
        if (kind == QLatin1String("editor") || kind == QLatin1String("list"))
            EXPECT_EQ(pages.toArray().size(), 1) << o.value("caption").toString().toStdString();
        else if (kind == QLatin1String("pages"))
            EXPECT_EQ(pages.toArray().size(), 2);
        else
            EXPECT_TRUE(pages.isNull());
        // Every caption of the path is trimmed.
        for (const QJsonValue& p : o.value(QStringLiteral("path")).toArray())
            EXPECT_EQ(p.toString(), p.toString().trimmed());
    }
    // Any unlisted kind makes the maps differ, including the empty string that a missing opens key
    // produces.
    const QMap<QString, int> expected = {{"editor", 68}, {"list", 141}, {"pages", 2},
                                         {"form", 78},   {"tool", 17},  {"action", 3}};
    EXPECT_EQ(opens, expected);
}

TEST_F(CatalogueJson, EditorWithConstraintAndTimeout)
{
    const QJsonObject c = findCommand(*commands, {"Basic Configuration", "Agent Management", "Basic Management"});
    EXPECT_EQ(c.value("opens").toString(), QStringLiteral("editor"));
    EXPECT_EQ(c.value("caption").toString(), QStringLiteral("Basic Management"));
    // isNull() is true only for JSON null, so form and pageId must be present as null; a missing
    // key would read as undefined and fail.
    EXPECT_TRUE(c.value("form").isNull());
    EXPECT_TRUE(c.value("pageId").isNull());
    const QJsonObject page = c.value("pages").toArray().at(0).toObject();
    EXPECT_EQ(page.value("caption").toString(), QString());
    EXPECT_EQ(page.value("listKind").toInt(), 0);
    EXPECT_EQ(page.value("indexCount").toInt(), 0);
    EXPECT_EQ(page.value("timeout"), QJsonValue(300));
    EXPECT_EQ(page.value("addStatusField"), null);
    EXPECT_EQ(page.value("deleteStatusField"), null);
    // Compared as a whole object, so an extra constraint key fails the test as well.
    EXPECT_EQ(page.value("constraints").toObject(), (QJsonObject{{"4", "%i{n1x65535l5}"}}));
    const QJsonArray descriptors = page.value("descriptors").toArray();
    ASSERT_EQ(descriptors.size(), 5);
    // Compared as a whole object, so any additional descriptor key also fails here.
    EXPECT_EQ(descriptors[1].toObject(), (QJsonObject{{"oid", "1.3.6.1.4.1.32473.12.1.2.3"},
                                                      {"label", "System Reset"},
                                                      {"syntax", 2},
                                                      {"flags", 6},
                                                      {"options", pairs({{3, "warm-start"}, {4, "no-reset"}})}}));
    EXPECT_EQ(descriptors[4].toObject().value("label").toString(), QStringLiteral("IP Auto Configuration Timeout (1-65535)"));
    // A descriptor without choices carries options as null, not as an absent key.
    EXPECT_EQ(descriptors[4].toObject().value("options"), null);
}

TEST_F(CatalogueJson, ListWithAddAndDelete)
{
    const QJsonObject c =
        findCommand(*commands, {"Basic Configuration", "Agent Management", "Trusted Host", "Trusted Host Table"});
    EXPECT_EQ(c.value("opens").toString(), QStringLiteral("list"));
    EXPECT_EQ(c.value("caption").toString(), QStringLiteral("Trusted Host Table"));
    const QJsonObject page = c.value("pages").toArray().at(0).toObject();
    EXPECT_EQ(page.value("listKind").toInt(), 3);
    EXPECT_EQ(page.value("indexCount").toInt(), 1);
    // Add and delete both point at status field 3. The timeout key is present but null for this
    // list.
    EXPECT_EQ(page.value("addStatusField"), QJsonValue(3));
    EXPECT_EQ(page.value("deleteStatusField"), QJsonValue(3));
    EXPECT_EQ(page.value("timeout"), null);
    EXPECT_TRUE(page.value("constraints").toObject().isEmpty());
    const QJsonArray descriptors = page.value("descriptors").toArray();
    ASSERT_EQ(descriptors.size(), 4);
    EXPECT_EQ(descriptors[0].toObject().value("flags").toInt(), 1);
    EXPECT_EQ(descriptors[2].toObject().value("oid").toString(), QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.4"));
    EXPECT_EQ(descriptors[2].toObject().value("syntax").toInt(), 64);
    // Comparing arrays also checks order, so the options must run 1 to 6 as listed.
    EXPECT_EQ(descriptors[3].toObject().value("options"),
              QJsonValue(pairs({{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                {5, "createAndWait"}, {6, "destroy"}})));
}

TEST_F(CatalogueJson, BlankOidsTextOptionsAndExitChecks)
{
    const QJsonObject priorities = findCommand(
        *commands, {"VLAN", "802.1p", "Priority Information", "Default User Priorities of Each Port"});
    const QJsonObject page = priorities.value("pages").toArray().at(0).toObject();
    // This OID is a single space, passed through as is, not trimmed away.
    EXPECT_EQ(page.value("descriptors").toArray().at(0).toObject().value("oid").toString(), QStringLiteral(" "));
    EXPECT_EQ(page.value("constraints").toObject(), (QJsonObject{{"1", "%i{n0x7l1}"}}));
    EXPECT_EQ(page.value("deleteStatusField"), null);

    const QJsonObject users = findCommand(*commands, {"SNMP V3", "User-based Security Model", "User Table"});
    const QJsonObject auth = users.value("pages").toArray().at(0).toObject().value("descriptors").toArray().at(4).toObject();
    EXPECT_EQ(auth.value("label").toString(), QStringLiteral("Authentication Protocol"));
    // Here the option values are OID strings, not integers, so an option's value is not always a
    // number.
    EXPECT_EQ(auth.value("options"), QJsonValue(QJsonArray{QJsonArray{"1.3.6.1.6.3.10.1.1.1", "None"},
                                                           QJsonArray{"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                                           QJsonArray{"1.3.6.1.6.3.10.1.1.3", "SHA"}}));

    const QJsonObject bpdu = findCommand(*commands, {"Layer 2", "BPDU Protection", "Global Settings"});
    const QJsonObject bpduPage = bpdu.value("pages").toArray().at(0).toObject();
    EXPECT_EQ(bpduPage.value("constraints").toObject().value("1").toString(), QStringLiteral("%i{Z}"));
    // Exit checks are keyed like the constraints, and each carries its own bounds, a zero flag and
    // a message, compared verbatim.
    const QJsonObject check = bpduPage.value("exitChecks").toObject().value("1").toObject();
    EXPECT_EQ(check.value("minimum").toInt(), 60);
    EXPECT_EQ(check.value("maximum").toInt(), 1000000);
    EXPECT_TRUE(check.value("zeroAccepted").toBool());
    EXPECT_EQ(check.value("message").toString(), QStringLiteral("Pleaase Input a Number between 60 and 1000000 or 0!"));
}

TEST_F(CatalogueJson, PagesFormsToolsAndActions)
{
    const QJsonObject mask = findCommand(*commands, {"Layer 2", "ACL", "Packet Content Mask"});
    EXPECT_EQ(mask.value("opens").toString(), QStringLiteral("pages"));
    const QJsonArray pages = mask.value("pages").toArray();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].toObject().value("caption").toString(), QStringLiteral("Packet Content Mask"));
    const QJsonObject offsets = pages[1].toObject();
    EXPECT_EQ(offsets.value("caption").toString(), QStringLiteral("Packet Content Offsets"));
    // The second page of this two-page command has two index columns and its own status field.
    EXPECT_EQ(offsets.value("listKind").toInt(), 2);
    EXPECT_EQ(offsets.value("indexCount").toInt(), 2);
    EXPECT_EQ(offsets.value("addStatusField"), QJsonValue(5));
    EXPECT_EQ(offsets.value("constraints").toObject(),
              (QJsonObject{{"1", "%i{n1x11}"}, {"3", "%i{n0x31}"}, {"4", "%s{l4f}"}}));
    // Exactly one flag override, under key "0".
    EXPECT_EQ(offsets.value("flagOverrides").toObject(), (QJsonObject{{"0", 2}}));

    // The menu's caption "802.1Q VLAN " comes trimmed.
    const QJsonObject vlan = findCommand(*commands, {"VLAN", "802.1Q", "802.1Q VLAN", "Static Table"});
    EXPECT_EQ(vlan.value("opens").toString(), QStringLiteral("form"));
    // A form command names its form class. Its caption differs from the last element of its path.
    EXPECT_EQ(vlan.value("form").toString(), QStringLiteral("TVlanStaticForm"));
    EXPECT_EQ(vlan.value("caption").toString(), QStringLiteral("VLAN Static"));
    EXPECT_TRUE(vlan.value("pageId").isNull());

    const QJsonObject ifTable = findCommand(*commands, {"Basic Configuration", "MIB II", "IF Table"});
    EXPECT_EQ(ifTable.value("opens").toString(), QStringLiteral("tool"));
    EXPECT_EQ(ifTable.value("pageId").toString(), QStringLiteral("/TMIB_IFTable"));
    // A tool command is identified by pageId and has an empty caption, so its text line below has
    // an empty third field.
    EXPECT_EQ(ifTable.value("caption").toString(), QString());

    const QJsonObject reboot = findCommand(*commands, {"Basic Configuration", "Reboot"});
    EXPECT_EQ(reboot.value("opens").toString(), QStringLiteral("action"));
    EXPECT_EQ(reboot.value("action").toString(), QStringLiteral("reboot"));
    EXPECT_TRUE(reboot.value("pages").isNull());
}

TEST(CatalogueText, OneLinePerCommandInTheJsonOrder)
{
    // Checked line by line against a separate --json run, so both outputs must list the commands
    // in the same order.
    const VrxctlResult result = VrxctlRunner().run({QStringLiteral("catalogue")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline; any blank line inside the
    // output would also vanish from the count.
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QJsonArray commands = catalogueCommands();
    ASSERT_EQ(lines.size(), commands.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        // Each line has four tab-separated fields: path, kind, caption, and a summary of the
        // pages.
        ASSERT_EQ(fields.size(), 4) << lines[i].toStdString();
        QStringList path;
        for (const QJsonValue& p : commands[i].toObject().value("path").toArray())
            path << p.toString().simplified();
        EXPECT_EQ(fields[0], path.join(QStringLiteral(" > ")));
        EXPECT_EQ(fields[1], commands[i].toObject().value("opens").toString());
    }
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Basic Configuration > Agent Management > Basic Information\teditor\tBasic Information\t1.3.6.1.4.1.32473.12.1.1.1 (5; 0/0)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Basic Configuration > MIB II > IF Table\ttool\t\t/TMIB_IFTable")));
    // A two-page command lists both pages in the fourth field, joined by " | " and each prefixed
    // with its page caption.
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Layer 2 > ACL > Packet Content Mask\tpages\tPacket Content Mask\tPacket Content Mask: 1.3.6.1.4.1.32473.12.9.2.10.1.1.1 (6; 2/1)"
        " | Packet Content Offsets: 1.3.6.1.4.1.32473.12.9.2.10.2.1.1 (6; 2/2)")));
    // The caption that carries a line break reads as one line.
    EXPECT_EQ(lines.filter(QStringLiteral("Counter Total Rx Query Table")).size(), 1);
}

} // namespace
