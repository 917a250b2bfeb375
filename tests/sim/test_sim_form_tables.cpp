// vrx-sim serves the descriptor tables of the dedicated windows too: every
// table of the form table directory is read through the module's request
// engine, as its window reads it, and gives values without errors.
#include "data/FormTableDirectory.h"
#include "EngineOnSim.h"
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

class FormTablesOnSim : public EngineOnSim {};

TEST_F(FormTablesOnSim, EveryListedTableReadsWithValues)
{
    ASSERT_FALSE(FormTableDirectory::tables().empty());
    for (const FormTableInfo& info : FormTableDirectory::tables()) {
        SCOPED_TRACE(std::string(info.formClass) + " / " + info.name);
        const ReadResult result = readTable(info.table, info.listKind, info.indexCount);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QStringLiteral("; ")).toStdString();
        EXPECT_GE(result.rows, 1);
    }
}

// The static VLAN window's port lists come in the device's eight octets,
// so each of the window's 64-box grids has a bit for every box.
TEST_F(FormTablesOnSim, StaticVlanPortListsFillTheGrids)
{
    for (const char* column : {"2", "3", "4"}) {
        SCOPED_TRACE(column);
        const auto cells = bindingsOf(
            runSnmpTool(QStringLiteral("snmpwalk"), v2c(*sim) << QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.") + column).out);
        ASSERT_FALSE(cells.empty());
        for (const auto& [oid, value] : cells)
            EXPECT_EQ(hexBytesOf(value).size(), 8) << oid.toStdString() << " " << value.toStdString();
    }
}

} // namespace
