// The main menu catalogue: its shape, the consistency of every entry with
// the tables it names, and a set of entries checked field by field.
#include "data/DataAgentMib.h"
#include "data/DataTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/QtPrinters.h"

namespace {

// Looks a command up by its full caption path. A miss is recorded as a failure, with the path
// joined by " > ", and a default-constructed command is returned, so the caller's field checks
// still run against its default values.
const MenuCommand& command(const QStringList& path)
{
    // Static, so the reference returned stays valid after the call.
    static const MenuCommand none{};
    const MenuCommand* found = MenuCatalogue::find(path);
    EXPECT_NE(found, nullptr) << path.join(" > ").toStdString();
    return found ? *found : none;
}

// Records a failure unless the command has exactly one view, yet still returns the first view when
// there are several. Only an empty view list falls back to the default view.
const MenuView& onlyView(const MenuCommand& c)
{
    // Static for the same reason as in command, so the reference outlives the call.
    static const MenuView none{};
    EXPECT_EQ(c.viewList().size(), 1u);
    return c.viewList().empty() ? none : c.viewList()[0];
}

// Copies the constraint range into a vector so that its size can be compared and its entries
// indexed.
std::vector<MenuConstraint> constraintsOf(const MenuView& view)
{
    return {view.constraintList().begin(), view.constraintList().end()};
}

// True only when the constraints match the expected pairs one for one, in order: same count, same
// descriptor position, and the same format text read as UTF-8. A reordered but otherwise equal
// list gives false, and a false result does not say which entry differed.
bool sameConstraints(const MenuView& view, const std::vector<std::pair<int, QString>>& expected)
{
    const std::vector<MenuConstraint> got = constraintsOf(view);
    if (got.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i].descriptor != expected[i].first || QString::fromUtf8(got[i].format) != expected[i].second)
            return false;
    }
    return true;
}

// Each top-level menu must own an unbroken run of commands starting where the previous run ended.
// Basic Configuration starts at 0 with 51, RMON at 51, Bridge at 55 and VLAN at 65, and so on up
// to Refresh at 308.
TEST(MenuCatalogue, CommandsPerTopLevelMenu)
{
    struct Expected {
        const char* caption;
        int commands;
    };
    // Counted from the menu design, in menu order.
    const Expected expected[] = {
        {"Basic Configuration", 51}, {"RMON", 4},      {"Bridge", 10},    {"VLAN", 22},
        {"SNMP V3", 15},             {"Security", 49}, {"Layer 2", 138},  {"Layer 3", 11},
        {"Single IP", 6},            {"Help", 2},      {"Refresh", 1},
    };
    const auto menus = MenuCatalogue::menus();
    // Checked first because expected is indexed by menu position in the loop below.
    ASSERT_EQ(menus.size(), std::size(expected));
    int next = 0;
    for (std::size_t m = 0; m < menus.size(); ++m) {
        SCOPED_TRACE(expected[m].caption);
        EXPECT_STREQ(menus[m].caption, expected[m].caption);
        EXPECT_EQ(menus[m].commandCount, expected[m].commands);
        EXPECT_EQ(menus[m].firstCommand, next);
        // A running total of the counts; after the loop it must reach 309, the sum of the eleven
        // expected counts.
        next += menus[m].commandCount;
        for (const MenuCommand& c : MenuCatalogue::commandsOf(menus[m])) {
            // Every command in a menu's run stores that menu's position and starts its path with
            // that menu's caption.
            EXPECT_EQ(c.menu, static_cast<int>(m));
            EXPECT_STREQ(c.path[0], menus[m].caption);
        }
    }
    EXPECT_EQ(next, 309);
    // Matching the size of the flat command list to the running total means no command lies
    // outside every menu's run.
    EXPECT_EQ(MenuCatalogue::commands().size(), 309u);
}

TEST(MenuCatalogue, PathsAreUniqueAndFound)
{
    // Paths are compared as whole caption lists, so two commands may share a last caption under
    // different parents.
    std::set<QStringList> seen;
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        const QStringList path = c.captions();
        // At least a top-level caption and one item below it.
        EXPECT_GE(path.size(), 2) << MenuCatalogue::pathText(c).toStdString();
        // insert reports false for a path already in the set, which marks a duplicate.
        EXPECT_TRUE(seen.insert(path).second) << "twice: " << MenuCatalogue::pathText(c).toStdString();
        // find must return the address of this very element, not an equal copy, so lookups hand
        // out pointers into the catalogue's own storage.
        EXPECT_EQ(MenuCatalogue::find(path), &c);
    }
    // An unknown item under an existing menu and an empty path both give nullptr.
    EXPECT_EQ(MenuCatalogue::find({"Layer 2", "No Such Item"}), nullptr);
    EXPECT_EQ(MenuCatalogue::find({}), nullptr);
}

// What each kind of command needs to be dispatched.
TEST(MenuCatalogue, EveryCommandCarriesWhatItsKindNeeds)
{
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        SCOPED_TRACE(MenuCatalogue::pathText(c).toStdString());
        const auto views = c.viewList();
        switch (c.opens) {
        case MenuOpens::Editor:
        case MenuOpens::List:
            // The view's style follows the command kind: Editor commands need an Editor view and
            // List commands a List view. Neither kind uses a page caption, and both need a title.
            ASSERT_EQ(views.size(), 1u);
            EXPECT_EQ(views[0].style, c.opens == MenuOpens::Editor ? MenuViewStyle::Editor : MenuViewStyle::List);
            EXPECT_EQ(views[0].pageCaption, nullptr);
            EXPECT_NE(c.title, nullptr);
            break;
        case MenuOpens::Pages:
            // Page windows need exactly two views, each with its own page caption.
            ASSERT_EQ(views.size(), 2u);
            EXPECT_NE(views[0].pageCaption, nullptr);
            EXPECT_NE(views[1].pageCaption, nullptr);
            EXPECT_NE(c.title, nullptr);
            break;
        case MenuOpens::Form:
            EXPECT_TRUE(views.empty());
            ASSERT_NE(c.formClass, nullptr);
            EXPECT_EQ(c.formClass[0], 'T');
            ASSERT_NE(c.formUnit, nullptr);
            EXPECT_GT(std::string(c.formUnit).size(), 0u);
            EXPECT_NE(c.formFamily, FormFamily::None);
            // The title is null exactly when keepsOwnCaption is set, so a form has either its own
            // caption or a title from the catalogue, never both.
            EXPECT_EQ(c.title == nullptr, c.keepsOwnCaption);
            break;
        case MenuOpens::SiblingTool:
            EXPECT_TRUE(views.empty());
            ASSERT_NE(c.toolPage, nullptr);
            // rfind starting at position 0 can only match at 0, so this tests a prefix: toolPage
            // must begin with "/T", as "/TMIB_IFTable" does.
            EXPECT_EQ(std::string(c.toolPage).rfind("/T", 0), 0u) << c.toolPage;
            EXPECT_EQ(c.title, nullptr);
            break;
        case MenuOpens::Action:
            // Only the action itself is required; an action command may still carry views, as
            // Reboot does.
            EXPECT_NE(c.action, MenuAction::None);
            break;
        }
        // The form-only fields must stay unset on every other kind of command.
        if (c.opens != MenuOpens::Form) {
            EXPECT_EQ(c.formClass, nullptr);
            EXPECT_EQ(c.formFamily, FormFamily::None);
        }
    }
}

// Options name descriptor positions; each must exist and suit its use.
TEST(MenuCatalogue, OptionsReferToFittingDescriptors)
{
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        for (const MenuView& v : c.viewList()) {
            SCOPED_TRACE(MenuCatalogue::pathText(c).toStdString());
            // The view table's size, used as the bound for every descriptor position checked
            // below.
            const int count = DataTableDirectory::descriptorCount(v.table);
            for (const MenuConstraint& k : v.constraintList()) {
                ASSERT_GE(k.descriptor, 0);
                ASSERT_LT(k.descriptor, count);
                const QString format = QString::fromUtf8(k.format);
                // Only the first two characters of a format are checked here; the rest is compared
                // only in the tests that name a command.
                EXPECT_TRUE(format.startsWith("%i") || format.startsWith("%s")) << k.format;
                // A field that takes input: writable, or an index typed when a row is added.
                const std::uint32_t flags = v.table[k.descriptor].flags;
                // The flags must equal ReadWrite exactly, or else contain the Index bit on a view
                // whose listKind is 2 or more.
                EXPECT_TRUE(flags == NmVarFlag::ReadWrite || ((flags & NmVarFlag::Index) && v.listKind >= 2))
                    << "constraint on column " << k.descriptor;
            }
            // A negative rowStatusDescriptor means the view has no row-status column;
            // BasicManagement uses -1.
            if (v.rowStatusDescriptor >= 0) {
                ASSERT_LT(v.rowStatusDescriptor, count);
                const NmOptionList* options = v.table[v.rowStatusDescriptor].options;
                ASSERT_NE(options, nullptr);
                // indexOfName gives a non-negative position when the name is in the list. Every
                // row-status column must offer destroy, and views that add rows must also offer
                // createAndGo.
                EXPECT_GE(options->indexOfName(QStringLiteral("destroy")), 0);
                if (v.addRows) {
                    EXPECT_GE(options->indexOfName(QStringLiteral("createAndGo")), 0);
                }
                EXPECT_EQ(v.table[v.rowStatusDescriptor].flags, NmVarFlag::ReadWrite);
            }
            // Only upper bounds are checked for these three, so negative values pass.
            EXPECT_LT(v.tag99Descriptor, count);
            EXPECT_LT(v.bitMapDescriptor, count);
            EXPECT_LT(v.flagOverrideDescriptor, count);
            // The hidden range must lie inside the unchecked range, and both must lie below count.
            // The CFM Net Table has unchecked 2 to 5 and hidden 4 to 4, so 4 ≥ 2, 4 ≤ 5, and 5
            // must be below its count.
            if (v.addHiddenFirst >= 0) {
                EXPECT_GE(v.addHiddenFirst, v.addUncheckFirst);
                EXPECT_LE(v.addHiddenLast, v.addUncheckLast);
                EXPECT_LT(v.addUncheckLast, count);
            }
        }
    }
}

TEST(MenuCatalogue, BasicManagement)
{
    const MenuCommand& c = command({"Basic Configuration", "Agent Management", "Basic Management"});
    EXPECT_EQ(c.opens, MenuOpens::Editor);
    EXPECT_STREQ(c.title, "Basic Management");
    const MenuView& v = onlyView(c);
    EXPECT_EQ(v.table, DataAgentMib::agentBasicManagement);
    EXPECT_STREQ(v.firstOid, "1.3.6.1.4.1.32473.12.1.2.4");
    EXPECT_EQ(v.descriptorCount, 5);
    EXPECT_EQ(v.listKind, 0);
    EXPECT_EQ(v.indexCount, 0);
    EXPECT_EQ(v.timeout, 300);
    // A single constraint, on column 4, with its format compared verbatim.
    EXPECT_TRUE(sameConstraints(v, {{4, "%i{n1x65535l5}"}}));
    EXPECT_EQ(v.rowStatusDescriptor, -1);
    EXPECT_FALSE(v.hideEditButton);
    EXPECT_EQ(c.height, 0);
    EXPECT_FALSE(c.v2cRule);
}

TEST(MenuCatalogue, ListOptions)
{
    const MenuView& mstp = onlyView(command({"Bridge", "Spanning Tree", "MSTP Instance Control"}));
    // Row status sits at column 23 of the MSTP instance table.
    EXPECT_EQ(mstp.rowStatusDescriptor, 23);
    EXPECT_TRUE(mstp.addRows);
    // Eight constraints, required in exactly this order by sameConstraints.
    EXPECT_TRUE(sameConstraints(mstp, {{2, "%s{l128}"}, {3, "%s{l128}"}, {4, "%s{l128}"}, {5, "%s{l128}"},
                                       {6, "%s{l128}"}, {7, "%s{l128}"}, {8, "%s{l128}"}, {11, "%i{n0x61440l5}"}}));

    const MenuView& trusted = onlyView(command({"Basic Configuration", "Agent Management", "Trusted Host", "Trusted Host Table"}));
    EXPECT_EQ(trusted.rowStatusDescriptor, 3);
    EXPECT_TRUE(trusted.addRows);
    EXPECT_TRUE(trusted.hideEditButton);
    EXPECT_TRUE(trusted.ignoreDoubleClick);

    const MenuView& blocked = onlyView(command({"Security", "IP-MAC Binding", "Blocked Table"}));
    EXPECT_EQ(blocked.rowStatusDescriptor, 5);
    EXPECT_FALSE(blocked.addRows);
    EXPECT_TRUE(blocked.hideEditButton);
    EXPECT_TRUE(blocked.ignoreDoubleClick);

    const MenuView& group = onlyView(command({"VLAN", "Protocol VLAN", "Group Table"}));
    EXPECT_TRUE(group.hideEditButton);
    EXPECT_FALSE(group.ignoreDoubleClick);

    // v2cRule and height belong to the command, while descriptorCount belongs to its one view.
    const MenuCommand& ifx = command({"Basic Configuration", "IF-MIB", "IfX Table"});
    EXPECT_TRUE(ifx.v2cRule);
    EXPECT_EQ(ifx.height, 450);
    EXPECT_EQ(onlyView(ifx).descriptorCount, 20);
    EXPECT_TRUE(command({"Security", "802.1X", "MAC_Based Authentication", "Session Information"}).v2cRule);
    EXPECT_FALSE(command({"Bridge", "802.1D", "Port Table"}).v2cRule);

    EXPECT_EQ(onlyView(command({"Layer 2", "Port Management", "Port Control Table"})).timeout, 500);
    EXPECT_EQ(onlyView(command({"Layer 2", "802.3 OAM", "Event Log Table"})).timeout, 800);
    EXPECT_EQ(command({"SNMP V3", "SNMP Engine"}).fieldWidth, 150);
    EXPECT_EQ(onlyView(command({"Layer 3", "IP Managment", "IP Control Table"})).tag99Descriptor, 5);

    const MenuView& multiply = onlyView(command({"VLAN", "VLAN Multiply Management"}));
    EXPECT_EQ(multiply.bitMapDescriptor, 2);
    EXPECT_EQ(multiply.bitMapBoxes, 18);
    EXPECT_EQ(multiply.bitMapColumns, 12);

    const MenuView& filterPorts = onlyView(command({"Layer 2", "Multicast Filter", "Port Table"}));
    EXPECT_TRUE(filterPorts.rebuildColumns);
    EXPECT_EQ(filterPorts.zeroWidthTailColumns, 2);
}

TEST(MenuCatalogue, RecoveryTimeCheck)
{
    // Column 1 has one constraint, and its limits are held in an exit check: zero is accepted,
    // otherwise the value must lie between 60 and 1000000.
    const MenuView& v = onlyView(command({"Layer 2", "BPDU Protection", "Global Settings"}));
    const std::vector<MenuConstraint> k = constraintsOf(v);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].descriptor, 1);
    EXPECT_STREQ(k[0].format, "%i{Z}");
    ASSERT_NE(k[0].exitCheck, nullptr);
    EXPECT_TRUE(k[0].exitCheck->zeroAccepted);
    EXPECT_EQ(k[0].exitCheck->minimum, 60);
    EXPECT_EQ(k[0].exitCheck->maximum, 1000000);
    EXPECT_STREQ(k[0].exitCheck->message, "Pleaase Input a Number between 60 and 1000000 or 0!");
    // Ties the constrained position to its column label, so a reordered table fails here.
    EXPECT_STREQ(v.table[1].label, "Recovery Time");
}

TEST(MenuCatalogue, HiddenWhileAdding)
{
    // The hidden range 4 to 4 lies inside the unchecked range 2 to 5, and the label pins position
    // 4.
    const MenuView& net = onlyView(command({"Layer 2", "CFM", "MA", "Net Table"}));
    EXPECT_EQ(net.addUncheckFirst, 2);
    EXPECT_EQ(net.addUncheckLast, 5);
    EXPECT_EQ(net.addHiddenFirst, 4);
    EXPECT_EQ(net.addHiddenLast, 4);
    EXPECT_STREQ(net.table[4].label, "Net CCM Interval");

    // The hidden range 4 to 6 lies inside the unchecked range 3 to 7, and the label at 6 pins the
    // end of the hidden range.
    const MenuView& component = onlyView(command({"Layer 2", "CFM", "MA", "Component Table"}));
    EXPECT_EQ(component.addUncheckFirst, 3);
    EXPECT_EQ(component.addUncheckLast, 7);
    EXPECT_EQ(component.addHiddenFirst, 4);
    EXPECT_EQ(component.addHiddenLast, 6);
    EXPECT_STREQ(component.table[6].label, "Number Of VIDs(Only Support one VLAN)");
}

TEST(MenuCatalogue, PageWindows)
{
    const MenuCommand& mask = command({"Layer 2", "ACL", "Packet Content Mask"});
    EXPECT_EQ(mask.opens, MenuOpens::Pages);
    ASSERT_EQ(mask.viewList().size(), 2u);
    // Indexed through views only after the size assertion on viewList above.
    const MenuView& first = mask.views[0];
    EXPECT_STREQ(first.pageCaption, "Packet Content Mask");
    EXPECT_EQ(first.style, MenuViewStyle::List);
    EXPECT_EQ(first.listKind, 2);
    EXPECT_EQ(first.indexCount, 1);
    EXPECT_TRUE(first.synchronous);
    EXPECT_EQ(first.rowStatusDescriptor, 5);
    EXPECT_TRUE(first.hideEditButton && first.ignoreDoubleClick);
    EXPECT_TRUE(sameConstraints(first, {{1, "%s{M}"}, {2, "%s{M}"}, {3, "%s{l4f}"}, {4, "%s{l4f}"}}));
    const MenuView& second = mask.views[1];
    EXPECT_STREQ(second.pageCaption, "Packet Content Offsets");
    EXPECT_EQ(second.indexCount, 2);
    // The second page overrides the flags of column 0 with Readable.
    EXPECT_EQ(second.flagOverrideDescriptor, 0);
    EXPECT_EQ(second.flagOverride, NmVarFlag::Readable);
    EXPECT_TRUE(sameConstraints(second, {{1, "%i{n1x11}"}, {3, "%i{n0x31}"}, {4, "%s{l4f}"}}));

    // One Pages command can mix an Editor page with a List page.
    const MenuCommand& pppoe = command({"Layer 2", "PPPoE Circuit ID Insertion"});
    EXPECT_EQ(pppoe.height, 450);
    ASSERT_EQ(pppoe.viewList().size(), 2u);
    EXPECT_STREQ(pppoe.views[0].pageCaption, "Global State");
    EXPECT_EQ(pppoe.views[0].style, MenuViewStyle::Editor);
    EXPECT_STREQ(pppoe.views[1].pageCaption, "Port Settings");
    EXPECT_EQ(pppoe.views[1].style, MenuViewStyle::List);
    EXPECT_EQ(pppoe.views[1].listKind, 3);
}

TEST(MenuCatalogue, ActionsAndTools)
{
    const MenuCommand& reboot = command({"Basic Configuration", "Reboot"});
    EXPECT_EQ(reboot.opens, MenuOpens::Action);
    EXPECT_EQ(reboot.action, MenuAction::Reboot);
    EXPECT_STREQ(reboot.actionValue, "3");
    EXPECT_STREQ(reboot.confirmText, "Are you sure to reboot the device?");
    EXPECT_STREQ(reboot.confirmCaption, "Reboot");
    // An Action command here still carries one view: a scalar table with a single descriptor.
    const MenuView& scalar = onlyView(reboot);
    EXPECT_EQ(scalar.timeout, 500);
    EXPECT_EQ(DataTableDirectory::descriptorCount(scalar.table), 1);
    EXPECT_STREQ(scalar.table[0].oid, "1.3.6.1.4.1.32473.12.1.2.3");
    EXPECT_STREQ(scalar.table[0].label, "");
    EXPECT_EQ(scalar.table[0].syntax, NmSyntax::Integer);
    EXPECT_EQ(scalar.table[0].flags, NmVarFlag::ReadWrite);

    EXPECT_EQ(command({"Help", "Help"}).action, MenuAction::Help);
    EXPECT_EQ(command({"Refresh", "Refresh"}).action, MenuAction::Refresh);

    const MenuCommand& ifTable = command({"Basic Configuration", "MIB II", "IF Table"});
    // SiblingTool commands name a page path instead of carrying views.
    EXPECT_EQ(ifTable.opens, MenuOpens::SiblingTool);
    EXPECT_STREQ(ifTable.toolPage, "/TMIB_IFTable");

    // The caption "802.1Q VLAN " keeps its trailing blank, and the path must include it to be
    // found.
    const MenuCommand& vlanStatic = command({"VLAN", "802.1Q", "802.1Q VLAN ", "Static Table"});
    EXPECT_EQ(vlanStatic.opens, MenuOpens::Form);
    EXPECT_STREQ(vlanStatic.formClass, "TVlanStaticForm");
    EXPECT_STREQ(vlanStatic.formUnit, "VlanStaticFormUnit");
    EXPECT_EQ(vlanStatic.formFamily, FormFamily::TableEditor);
    EXPECT_STREQ(vlanStatic.title, "VLAN Static");

    const MenuCommand& smtp = command({"Basic Configuration", "SMTP Management", "Global Settings"});
    // keepsOwnCaption goes with a null title.
    EXPECT_TRUE(smtp.keepsOwnCaption);
    EXPECT_EQ(smtp.title, nullptr);
    EXPECT_TRUE(command({"Help", "About"}).keepsOwnCaption);
    EXPECT_EQ(command({"Basic Configuration", "Time Management", "Network Time"}).formFamily, FormFamily::TimeSettings);
}

TEST(MenuCatalogue, NamedItemsEnablingAndHooks)
{
    const auto menus = MenuCatalogue::menus();
    // Only the SNMP V3 menu is named, as VACM1, and enabled only for SNMP v3. Every other
    // top-level menu is always enabled and has no name.
    for (const MenuTopLevel& m : menus) {
        const bool v3 = std::string(m.caption) == "SNMP V3";
        EXPECT_EQ(m.enabling, v3 ? MenuEnabling::SnmpV3Only : MenuEnabling::Always) << m.caption;
        if (v3) {
            EXPECT_STREQ(m.itemName, "VACM1");
        } else {
            EXPECT_EQ(m.itemName, nullptr) << m.caption;
        }
    }

    const struct {
        const char* caption;
        const char* itemName;
    } rmonItems[] = {{"Statistics", "Statistics1"}, {"History", "History1"}, {"Alarm/Event", "AlarmEvent1"}};
    // The three RMON items are named, enabled by RMON state, and open sibling tools.
    for (const auto& item : rmonItems) {
        const MenuCommand& c = command({"RMON", item.caption});
        EXPECT_STREQ(c.itemName, item.itemName);
        EXPECT_EQ(c.enabling, MenuEnabling::RmonState);
        EXPECT_EQ(c.opens, MenuOpens::SiblingTool);
    }
    // Exactly three commands are named, so they are the RMON items above, and every unnamed
    // command must be always enabled.
    int namedItems = 0;
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        if (c.itemName != nullptr) {
            ++namedItems;
        } else {
            EXPECT_EQ(c.enabling, MenuEnabling::Always) << MenuCatalogue::pathText(c).toStdString();
        }
    }
    EXPECT_EQ(namedItems, 3);

    // Hooks run around the window: RMON Control rereads RMON state after it closes, and the STP
    // control item reads the STP version before it opens; note the trailing blank in "STP Control
    // ".
    EXPECT_EQ(command({"RMON", "RMON Control"}).hook, MenuMainWindowHook::RereadRmonStateAfterClose);
    EXPECT_EQ(command({"Bridge", "Spanning Tree", "STP Control "}).hook, MenuMainWindowHook::ReadStpVersionBefore);
}

TEST(MenuCatalogue, CaptionsKeepBlanksAndLineBreaks)
{
    // Captions are matched byte for byte, including the line break and the blank after it. The
    // window title is a separate string, with different casing and no break.
    const MenuCommand& counter = command({"Layer 2", "MLD Snooping", "Counter Total Rx Query\n Table"});
    EXPECT_STREQ(counter.title, "MLD Snooping Counter Total RX Query Table");
    // The trailing blanks in "Loopback Detection ", "AAC " and "Traffic Segmentation Table " are
    // part of the captions.
    EXPECT_EQ(command({"Layer 2", "Loopback Detection ", "Loop Detect Control"}).opens, MenuOpens::Editor);
    EXPECT_EQ(command({"Security", "AAC ", "AAC Control"}).opens, MenuOpens::Editor);
    EXPECT_EQ(command({"Layer 2", "Traffic Segmentation Table "}).opens, MenuOpens::Form);
    // pathText joins the captions with " > " and keeps the line break as it stands.
    EXPECT_EQ(MenuCatalogue::pathText(counter), QStringLiteral("Layer 2 > MLD Snooping > Counter Total Rx Query\n Table"));
}

} // namespace
