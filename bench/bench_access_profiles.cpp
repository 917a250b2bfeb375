// The access-profile windows over large tables: vrx-sim started with 1,000
// IP rules and 512 IP masks (--acl-rules 1000 --acl-masks 512); in one run
//  - the IP rule window (27 columns) opened as its menu item opens it and
//    shown, until its first read has ended, against Net-SNMP's snmptable
//    -CB (get-next) of the same columns on the same agent;
//  - an Add in that window, timed from the click to the end of the read
//    that follows it, at 1,000 rows;
//  - the IP mask window listing 512 masks, against snmptable -CB as well.
// Prints the seconds of each, the ratios, and whether the targets are met
// (rule list under 2 s and at most 1.3 times the tool; Add and re-read
// under 2.5 s; mask list under 1 s). Each is run three times; the median
// counts. Message boxes are counted, not shown.
#include "BenchSupport.h"

#include "data/DataAccessProfileForms.h"
#include "data/MenuCatalogue.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/IPMaskInformationFormUnit.h"
#include "windows/IPRuleUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <memory>

using namespace BenchSupport;

namespace {

constexpr int Rules = 1000;
constexpr int Masks = 512;
constexpr int Runs = 3;
constexpr double RuleListTarget = 2.0;
constexpr double RuleListRatio = 1.3;
constexpr double AddTarget = 2.5;
constexpr double MaskListTarget = 1.0;
// The profile the added rules go to: --acl-rules fills profiles 1-3 to
// their 256 rules, profile 4 holds the rest and has room.
constexpr int AddProfile = 4;

int boxesShown = 0;

struct Opened {
    std::unique_ptr<QDialog> form;
    double seconds = -1;
};

// The window as the menu makes it, shown, until its first read has ended.
Opened open(const QStringList& path)
{
    Opened opened;
    const MenuCommand* command = MenuCatalogue::find(path);
    if (!command)
        return opened;
    QElapsedTimer clock;
    clock.start();
    opened.form.reset(FormRegistry::create(*command, QStringLiteral("127.0.0.1"), nullptr));
    if (!opened.form)
        return opened;
    opened.form->show();
    opened.seconds = settle(opened.form.get(), clock);
    return opened;
}

QString statusOf(QDialog* form)
{
    return WindowBindings::of(form)->statusText();
}

// Types a new rule (keys, row status createAndGo ticked, port 1) and adds
// it; the seconds from the click to the end of the re-read.
double addRule(TIPRuleForm* form, int access)
{
    form->ProfileEdit()->setText(QString::number(AddProfile));
    form->AccessEdit()->setText(QString::number(access));
    form->ComboOf(TIPRuleForm::RowStatus)->setCurrentText(QStringLiteral("createAndGo"));
    form->UseBox(TIPRuleForm::RowStatus)->setChecked(true);
    form->PortGrid()->PortBoxes[0]->setChecked(true);
    QElapsedTimer clock;
    clock.start();
    form->AddButton()->click();
    return settle(form, clock);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);
    const QTemporaryDir& folder = session.folder;
    NmDialogs::setHook([](const NmDialogs::Record& record) {
        ++boxesShown;
        std::printf("  message box: %s\n", qPrintable(record.text));
        return QMessageBox::Ok;
    });

    const QByteArray mib = "VRX-BENCH-MIB DEFINITIONS ::= BEGIN\n" +
                           tableDefinition("ipRuleTable", DataAccessProfileForms::ipRuleTable) +
                           tableDefinition("ipMaskTable", DataAccessProfileForms::ipMaskTable) + "END\n";
    if (!useBenchMib(folder.path(), "VRX-BENCH-MIB", mib))
        return 1;

    VrxSimFixture sim({QStringLiteral("--acl-rules"), QString::number(Rules), QStringLiteral("--acl-masks"),
                       QString::number(Masks)});
    if (!sim.start(60000)) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return 1;
    }
    useSimulator(sim);

    std::printf("access-profile windows, %d IP rules and %d IP masks (vrx-sim --acl-rules %d --acl-masks %d), "
                "%d runs each, median\n",
                Rules, Masks, Rules, Masks, Runs);

    // The rule list, then Add with its re-read (the adds come last: each
    // makes the table one row longer).
    const QStringList rulePath = {"Layer 2", "ACL", "IP Rule"};
    std::vector<double> ruleTool, ruleWindow, add;
    int ruleRows = 0, rowsAfterAdd = 0;
    QString ruleStatus, addStatus;
    for (int run = 0; run < Runs; ++run) {
        ruleTool.push_back(snmptableSeconds(sim, "VRX-BENCH-MIB::ipRuleTable"));
        Opened opened = open(rulePath);
        auto* form = qobject_cast<TIPRuleForm*>(opened.form.get());
        if (!form)
            return 1;
        ruleWindow.push_back(opened.seconds);
        ruleRows = form->List()->topLevelItemCount();
        ruleStatus = statusOf(form);
    }
    {
        Opened opened = open(rulePath);
        auto* form = qobject_cast<TIPRuleForm*>(opened.form.get());
        if (!form)
            return 1;
        for (int run = 0; run < Runs; ++run)
            add.push_back(addRule(form, Rules + 1 + run));
        rowsAfterAdd = form->List()->topLevelItemCount();
        addStatus = statusOf(form);
    }

    const QStringList maskPath = {"Layer 2", "ACL", "IP Mask"};
    std::vector<double> maskTool, maskWindow;
    int maskRows = 0;
    QString maskStatus;
    for (int run = 0; run < Runs; ++run) {
        maskTool.push_back(snmptableSeconds(sim, "VRX-BENCH-MIB::ipMaskTable"));
        Opened opened = open(maskPath);
        auto* form = qobject_cast<TIPMaskInformationForm*>(opened.form.get());
        if (!form)
            return 1;
        maskWindow.push_back(opened.seconds);
        maskRows = form->List()->topLevelItemCount();
        maskStatus = statusOf(form);
    }

    const double ruleToolSeconds = median(ruleTool);
    const double ruleSeconds = median(ruleWindow);
    const double ruleRatio = ruleToolSeconds > 0 ? ruleSeconds / ruleToolSeconds : -1;
    const double addSeconds = median(add);
    const double maskToolSeconds = median(maskTool);
    const double maskSeconds = median(maskWindow);
    const double maskRatio = maskToolSeconds > 0 ? maskSeconds / maskToolSeconds : -1;
    std::printf("IP rule window, %d rules\n", Rules);
    std::printf("  snmptable -CB, same columns    %8.3f s\n", ruleToolSeconds);
    std::printf("  window, first read to ready    %8.3f s  %d rows  ratio %.2f\n", ruleSeconds, ruleRows, ruleRatio);
    std::printf("  status line: %s\n", qPrintable(ruleStatus));
    std::printf("  under %.1f s: %s; at most %.1f x snmptable: %s\n", RuleListTarget,
                verdict(ruleSeconds >= 0 && ruleSeconds < RuleListTarget), RuleListRatio,
                verdict(ruleRatio >= 0 && ruleRatio <= RuleListRatio));
    std::printf("IP rule window, Add and the re-read that follows\n");
    std::printf("  click to ready                 %8.3f s  %d rows after %d adds  ratio to snmptable %.2f\n",
                addSeconds, rowsAfterAdd, Runs, ruleToolSeconds > 0 ? addSeconds / ruleToolSeconds : -1);
    std::printf("  status line: %s\n", qPrintable(addStatus));
    std::printf("  under %.1f s: %s\n", AddTarget, verdict(addSeconds >= 0 && addSeconds < AddTarget));
    std::printf("IP mask window, %d masks\n", Masks);
    std::printf("  snmptable -CB, same columns    %8.3f s\n", maskToolSeconds);
    std::printf("  window, first read to ready    %8.3f s  %d rows  ratio %.2f\n", maskSeconds, maskRows, maskRatio);
    std::printf("  status line: %s\n", qPrintable(maskStatus));
    std::printf("  under %.1f s: %s\n", MaskListTarget, verdict(maskSeconds >= 0 && maskSeconds < MaskListTarget));
    std::printf("message boxes shown: %d\n", boxesShown);
    return 0;
}
