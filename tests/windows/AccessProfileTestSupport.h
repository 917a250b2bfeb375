#pragma once
// What the access-profile window tests share: a vrx-sim per test, the
// window as its menu item makes it, and the columns a set named, as
// "column.instance" below a table's entry OID.
#include "WindowTestSupport.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"

#include <QDialog>
#include <QStringList>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace AccessProfileTest {

using namespace WindowTest;

class WindowFixture : public SessionSuite {
protected:
    std::unique_ptr<VrxSimFixture> sim;
    std::unique_ptr<QDialog> dialog;

    virtual QStringList simArguments() const { return {}; }

    void SetUp() override
    {
        SessionSuite::SetUp();
        sim = std::make_unique<VrxSimFixture>(simArguments());
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
        useSimulator(*sim);
    }
    void TearDown() override
    {
        if (dialog) {
            settle();
            dialog.reset();
        }
        SessionSuite::TearDown();
    }
    bool settle()
    {
        return pumpUntil([this] { return WindowBindings::of(dialog.get())->settled(); }, 10000);
    }
    template <class Form>
    Form* open(const QStringList& path)
    {
        dialog.reset(FormRegistry::create(command(path), QStringLiteral("127.0.0.1"), nullptr));
        auto* form = qobject_cast<Form*>(dialog.get());
        EXPECT_NE(form, nullptr) << path.join('>').toStdString() << " is not registered";
        if (form) {
            EXPECT_TRUE(settle());
        }
        return form;
    }
    QString status() const { return WindowBindings::of(dialog.get())->statusText(); }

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
    static QTreeWidgetItem* row(QTreeWidget* list, const QString& first, const QString& second = QString())
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->text(0) == first && (second.isNull() || item->text(1) == second))
                return item;
        }
        return nullptr;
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
