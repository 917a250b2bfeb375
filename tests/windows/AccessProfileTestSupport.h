#pragma once
// What the access-profile window tests share beyond the window fixture: the
// columns a set named, as "column.instance" below a table's entry OID, and
// the flags of a variable list.
#include "WindowTestSupport.h"

#include "mgmtlib/NmSNMPVarList.h"
#include "support/SetLog.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace AccessProfileTest {

using namespace WindowTest;

class WindowFixture : public FormSuite {
protected:
    // The columns each set named below the entry, "column.instance", in order.
    QList<QStringList> setColumns(const QString& entry) const
    {
        QList<QStringList> all;
        for (const SetLog::Entry& set : sim->sets()) {
            QStringList columns;
            for (const SetLog::Binding& binding : set.bindings)
                if (binding.oid.startsWith(entry + QLatin1Char('.')))
                    columns << binding.oid.mid(entry.size() + 1);
            all << columns;
        }
        return all;
    }
    static std::vector<std::uint32_t> flagsOf(const NmSNMPVarList& list)
    {
        std::vector<std::uint32_t> flags;
        for (int i = 0; i < list.count(); ++i)
            flags.push_back(list[i].flags);
        return flags;
    }
};

} // namespace AccessProfileTest
