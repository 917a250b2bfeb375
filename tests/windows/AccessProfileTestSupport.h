#pragma once
// What the access-profile window tests share beyond the window fixture: the
// columns a set named, as "column.instance" below a table's entry OID, the
// checks of what an Add sends or refuses, and the flags of a variable list.
#include "WindowTestSupport.h"

#include "mgmtlib/NmSNMPVarList.h"
#include "support/SetLog.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace AccessProfileTest {

using namespace WindowTest;

// A fault typed into a filled rule window, and the message Add gives for it.
struct Refusal {
    const char* name;
    std::function<void()> type;
    QString message;
};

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
    // The column sub-identifiers a set named for one row ("column.instance" forms).
    static std::set<int> columnsFor(const QStringList& columns, const QString& instance)
    {
        std::set<int> ids;
        for (const QString& column : columns)
            if (column.endsWith(QLatin1Char('.') + instance))
                ids.insert(column.section(QLatin1Char('.'), 0, 0).toInt());
        return ids;
    }
    // Add sends one request, without a message, naming exactly these columns for the row.
    template <class Form>
    void expectAddSends(Form* form, const QString& entry, const QString& instance, const std::set<int>& sent)
    {
        const qsizetype before = sim->sets().size();
        form->AddButton()->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        const auto columns = setColumns(entry);
        ASSERT_EQ(columns.size(), before + 1);
        EXPECT_EQ(columnsFor(columns.back(), instance), sent);
    }
    // Each case types its fault into the window fill() has filled and clicks
    // Add: exactly its message, the flags as they were, nothing sent.
    template <class Form>
    void expectRefusals(Form* form, const std::vector<Refusal>& cases, const std::function<void()>& fill)
    {
        const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            fill();
            boxes.clear();
            c.type();
            form->AddButton()->click();
            EXPECT_EQ(boxes, QStringList{c.message});
            EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
        }
        EXPECT_TRUE(sim->sets().isEmpty());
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
