// Every dedicated form the registry holds, opened from its menu item
// against vrx-sim: it reads with a status beginning "Get: Ok!", shows no
// message box and closes; against an agent that stops answering, its read
// ends within (retries + 1) x time-out of its own requests with the engine's
// time-out text.
// Forms that read nothing when they open (the About box) declare so when
// they register. A form is covered here as soon as it is registered.
//
// A stand-in form, registered under a class of its own, shows the registry's
// rule: a command opens its dedicated form once the class is registered.
#include "WindowTestSupport.h"

#include "generator/BoundedWait.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "shell/MainUnit.h"
#include "shell/MainWindowFixture.h"
#include "support/QtPrinters.h"
#include "windows/FormRegistry.h"
#include "windows/TableEditorForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

using namespace WindowTest;

// ---- the stand-in ----

QDialog* StandInInstance = nullptr; // its global instance reference

class StandInForm : public QDialog {
    Q_OBJECT
public:
    explicit StandInForm(QWidget* owner) : QDialog(owner)
    {
        setWindowTitle(QStringLiteral("Stand-in"));
        auto* layout = new QVBoxLayout(this);
        auto* list = new QTreeWidget(this);
        list->setObjectName(QStringLiteral("LV_dot1dStpPortEntry"));
        auto* statusBar = new QStatusBar(this);
        statusBar->setObjectName(QStringLiteral("StatusBar1"));
        auto* panel0 = new QLabel(statusBar);
        statusBar->addWidget(panel0, 1);
        layout->addWidget(list);
        layout->addWidget(statusBar);

        auto* bindings = new WindowBindings(this);
        const MenuView& view =
            command({QStringLiteral("Bridge"), QStringLiteral("802.1D"), QStringLiteral("Port Table")}).views[0];
        NmSNMPRequest2Edits* binding = bindings->create<NmSNMPRequest2Edits>();
        binding->Request.varList = NmSNMPVarList(view.table, view.listKind, view.indexCount);
        binding->BindListView(list);
        binding->SetStatusPanel(panel0);
        binding->OnGetResult = bindings->readyWhenFinished();
        try {
            binding->Get();
        } catch (const NmException& error) {
            bindings->setReady(true);
            binding->ShowStatus(error.message());
        }
    }
};

bool registerStandIn(const QString& formClass)
{
    return FormRegistry::add({formClass, [](QWidget* owner) -> QDialog* { return new StandInForm(owner); }, {},
                              [](QDialog* form) { StandInInstance = form; }});
}

// Every form command of the catalogue whose class is registered, one per class.
std::vector<const MenuCommand*> registeredFormCommands()
{
    std::vector<const MenuCommand*> out;
    QStringList seen;
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        const QString formClass = QString::fromLatin1(c.formClass);
        if (c.opens == MenuOpens::Form && FormRegistry::has(formClass) && !seen.contains(formClass)) {
            seen << formClass;
            out.push_back(&c);
        }
    }
    return out;
}

// What one opening from the menu showed.
struct Visit {
    bool opened = false;
    QString objectName;
    QString caption;
    bool modal = false;
    QWidget* owner = nullptr;
    bool instanceSet = false;  // its global reference pointed at it while open
    int ownWalkLimitMs = 0;    // the longest read of its own requests against a silent agent
    bool hasOwner = false;     // a binding owner
    bool settled = false;      // its reads ended in time
    qint64 settledAfterMs = -1;
    QString status;
    bool closeRefused = false;
    QPointer<QDialog> form;    // null once destroyed
};

// The longest a read of the form's own requests may take against an agent
// that stops answering: some forms give their requests a longer time-out
// than the device's.
int ownWalkLimitMs(const WindowBindings& owner)
{
    int longest = 0;
    for (const auto& binding : owner.bindings())
        longest = std::max(longest, BoundedWait::walkLimitMs(binding->Request));
    return longest;
}

// Runs open (a click on the command's menu item, a dispatch); once the form
// is up, waits (bounded by waitMs, or longer by as much as the form's own
// requests may take beyond waitMs's bound) until its reads have ended,
// notes what it shows, and closes it.
Visit visitWhile(const MenuCommand& c, int waitMs, const std::function<void()>& open)
{
    Visit visit;
    const FormRegistration* registration = FormRegistry::find(QString::fromLatin1(c.formClass));
    if (!registration)
        return visit;

    // A local timer: it goes with this call even when no form opened.
    QElapsedTimer clock;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        WindowBindings* owner = WindowBindings::of(form);
        const bool reading = registration->options.readsOnOpen;
        const int ownLimit = owner ? ownWalkLimitMs(*owner) : 0;
        if (reading && owner && !owner->settled() && clock.elapsed() < std::max(waitMs, ownLimit + 3000))
            return; // look again later; never wait inside a timer
        timer.stop();
        visit.opened = true;
        visit.form = form;
        visit.objectName = form->objectName();
        visit.caption = form->windowTitle();
        visit.modal = form->isModal();
        visit.owner = form->parentWidget();
        visit.instanceSet = !registration->setInstance || StandInInstance == form;
        visit.hasOwner = owner != nullptr;
        visit.ownWalkLimitMs = ownLimit;
        if (owner) {
            visit.settled = owner->settled();
            visit.status = owner->statusText();
        }
        visit.settledAfterMs = clock.elapsed();
        form->close();
        // A form that refuses to close would hold the test for good.
        QTimer::singleShot(5000, form, [form, &visit] {
            visit.closeRefused = true;
            form->hide();
        });
    });
    clock.start();
    timer.start(10);
    open();
    // A window that waits for a read of the main window first (STP Control
    // and the spanning-tree version) opens from the event loop after it.
    pumpUntil([&timer] { return !timer.isActive(); }, 4 * std::max(waitMs, 5000));
    return visit;
}

// Clicks the command's menu item, as visitWhile.
Visit visitFromMenu(TMainForm& mainForm, const MenuCommand& c, int waitMs)
{
    QAction* action = mainForm.actionFor(c);
    if (!action || !action->isEnabled())
        return Visit();
    return visitWhile(c, waitMs, [action] { action->trigger(); });
}

QString expectedCaption(const MenuCommand& c, const QString& ownCaption)
{
    return c.keepsOwnCaption ? ownCaption : QString::fromUtf8(c.title) + QStringLiteral(": 127.0.0.1");
}

class DedicatedFormsSmoke : public MainWindowFixture {
protected:
    static QStringList parameters()
    {
        return {QStringLiteral("/I127.0.0.1"), QStringLiteral("/R") + VrxSimFixture::ReadCommunity,
                QStringLiteral("/W") + VrxSimFixture::WriteCommunity};
    }
};

TEST_F(DedicatedFormsSmoke, EveryRegisteredFormOpensFromItsMenuItemReadsAndCloses)
{
    writeCfg(sim->port(), 1);
    TMainForm mainForm(parameters());
    const auto forms = registeredFormCommands();
    ASSERT_FALSE(forms.empty());
    for (const MenuCommand* c : forms) {
        const QString path = MenuCatalogue::pathText(*c);
        SCOPED_TRACE(path.toStdString());
        forgetBoxes();
        const FormRegistration* registration = FormRegistry::find(QString::fromLatin1(c->formClass));
        const Visit visit = visitFromMenu(mainForm, *c, 20000);
        ASSERT_TRUE(visit.opened);
        EXPECT_EQ(visit.objectName, QString::fromLatin1(c->formClass));
        if (!c->keepsOwnCaption) {
            EXPECT_EQ(visit.caption, expectedCaption(*c, QString()));
        }
        EXPECT_TRUE(visit.modal);
        EXPECT_EQ(visit.owner, &mainForm);
        EXPECT_TRUE(visit.instanceSet);
        if (registration->options.readsOnOpen) {
            EXPECT_TRUE(visit.hasOwner) << "a form that reads keeps its bindings in a WindowBindings";
            EXPECT_TRUE(visit.settled);
            EXPECT_TRUE(visit.status.startsWith(QStringLiteral("Get: Ok!"))) << visit.status.toStdString();
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(visit.closeRefused);
        EXPECT_TRUE(visit.form.isNull()) << "destroyed after closing";
        if (registration->setInstance) {
            EXPECT_EQ(StandInInstance, nullptr) << "its global reference is cleared after closing";
        }
    }
}

TEST_F(DedicatedFormsSmoke, AgainstAnAgentThatStopsAnsweringEveryReadEndsInTimeWithTheTimeOutText)
{
    // The main window's own two reads are answered, nothing after them.
    VrxSimFixture silent({QStringLiteral("--delay-ms"), QStringLiteral("100"), QStringLiteral("--stop-after"),
                          QStringLiteral("2")});
    ASSERT_TRUE(silent.start()) << silent.output().toStdString();
    writeCfg(silent.port(), 1);
    TMainForm mainForm(parameters());
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    NmSNMPRequest probe; // seeded from the default device, as every binding's request
    const int bound = BoundedWait::walkLimitMs(probe);

    int reading = 0;
    for (const MenuCommand* c : registeredFormCommands()) {
        if (!FormRegistry::find(QString::fromLatin1(c->formClass))->options.readsOnOpen)
            continue;
        ++reading;
        const QString path = MenuCatalogue::pathText(*c);
        SCOPED_TRACE(path.toStdString());
        forgetBoxes();
        const Visit visit = visitFromMenu(mainForm, *c, 4 * bound + 3000);
        ASSERT_TRUE(visit.opened);
        EXPECT_TRUE(visit.settled);
        // A form whose requests give the device longer than the session's
        // time-out (guest VLAN windows: 3 s, SMTP and member switches: 5 s)
        // waits for one of its own reads.
        EXPECT_LE(visit.settledAfterMs, std::max(bound, visit.ownWalkLimitMs) + 1000);
        EXPECT_TRUE(visit.status.contains(BoundedWait::timeoutText())) << visit.status.toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(visit.closeRefused);
        EXPECT_TRUE(visit.form.isNull());
    }
    EXPECT_GT(reading, 0);
}

// A form made as the menu makes it (not shown, so no modal loop), after its
// first reads have ended.
std::unique_ptr<QDialog> openSettled(TMainForm& mainForm, const MenuCommand& c)
{
    std::unique_ptr<QDialog> form(FormRegistry::create(c, QStringLiteral("127.0.0.1"), &mainForm));
    if (WindowBindings* owner = form ? WindowBindings::of(form.get()) : nullptr)
        pumpUntil([owner] { return owner->settled(); }, 4 * ownWalkLimitMs(*owner) + 3000);
    return form;
}

// Against an agent that does not answer the window's reads (a wrong read
// community) but takes its writes: every window keeps its write buttons
// off, its status line names the agent that did not answer, and nothing
// reaches the device whatever is clicked.
TEST_F(DedicatedFormsSmoke, AWindowWhoseReadsFailKeepsItsWritesOffAndSendsNothing)
{
    writeCfg(sim->port(), 1);
    TMainForm mainForm(parameters());
    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.security.readCommunity = QStringLiteral("not-the-community");
    device.timeout = 20;
    const qsizetype setsBefore = sim->sets().size();
    const QString noAnswer = QStringLiteral("no answer from 127.0.0.1:%1").arg(sim->port());
    int withWrites = 0;
    for (const MenuCommand* c : registeredFormCommands()) {
        if (!FormRegistry::find(QString::fromLatin1(c->formClass))->options.readsOnOpen)
            continue;
        SCOPED_TRACE(MenuCatalogue::pathText(*c).toStdString());
        forgetBoxes();
        std::unique_ptr<QDialog> form = openSettled(mainForm, *c);
        ASSERT_TRUE(form);
        const WindowBindings* owner = WindowBindings::of(form.get());
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->settled());
        EXPECT_FALSE(owner->valuesTrusted());
        EXPECT_TRUE(owner->statusText().contains(noAnswer)) << owner->statusText().toStdString();
        // No field shows a value the device never gave.
        for (const auto& owned : owner->bindings()) {
            const auto* binding = dynamic_cast<const NmSNMPRequest2Edits*>(owned.get());
            if (!binding)
                continue;
            for (const auto& bound : binding->Bindings)
                for (const QPointer<QWidget>& control : bound->Controls) {
                    // A control the window keeps hidden holds a fixed value it writes.
                    if (!control || (control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden()))
                        continue;
                    const std::string name = control->objectName().toStdString();
                    if (auto* edit = qobject_cast<QLineEdit*>(control.data())) {
                        EXPECT_EQ(edit->text(), QString()) << name;
                    } else if (auto* combo = qobject_cast<QComboBox*>(control.data())) {
                        EXPECT_EQ(combo->currentIndex(), -1) << name << ": " << combo->currentText().toStdString();
                    } else if (auto* box = qobject_cast<QCheckBox*>(control.data())) {
                        EXPECT_FALSE(box->isChecked()) << name;
                    }
                }
        }
        if (auto* table = qobject_cast<TableEditorForm*>(form.get())) {
            withWrites += table->WriteButtons().isEmpty() ? 0 : 1;
            for (QPushButton* button : table->WriteButtons()) {
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
                button->setEnabled(true); // as a window's own rule would
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
                button->click();
            }
        }
        pumpUntil([] { return false; }, 20);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_GT(withWrites, 0);
    EXPECT_EQ(sim->sets().size(), setsBefore);
}

// After the first read, selecting a row of a window's list locks the
// controls of the table's index columns (so Set, Edit and Delete address
// that row); clearing the selection opens them again for Add.
TEST_F(DedicatedFormsSmoke, ASelectedRowLocksTheControlsOfItsIndexColumns)
{
    writeCfg(sim->port(), 1);
    TMainForm mainForm(parameters());
    int listsChecked = 0;
    for (const MenuCommand* c : registeredFormCommands()) {
        if (!FormRegistry::find(QString::fromLatin1(c->formClass))->options.readsOnOpen)
            continue;
        SCOPED_TRACE(MenuCatalogue::pathText(*c).toStdString());
        std::unique_ptr<QDialog> form = openSettled(mainForm, *c);
        ASSERT_TRUE(form);
        const WindowBindings* owner = WindowBindings::of(form.get());
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->valuesTrusted()) << owner->statusText().toStdString();
        for (const auto& owned : owner->bindings()) {
            auto* binding = dynamic_cast<NmSNMPRequest2Edits*>(owned.get());
            if (!binding || !binding->ListView || binding->ListView->topLevelItemCount() == 0)
                continue;
            QTreeWidget* list = binding->ListView;
            list->clearSelection();
            // The index controls open while no row is selected.
            QList<QWidget*> open;
            for (const auto& bound : binding->Bindings) {
                if (!binding->Request.varList.at(bound->Index).has(NmVarFlag::Index))
                    continue;
                for (const QPointer<QWidget>& control : bound->Controls) {
                    auto* edit = qobject_cast<QLineEdit*>(control.data());
                    if (control && (edit ? !edit->isReadOnly() : control->isEnabled()))
                        open << control.data();
                }
            }
            if (open.isEmpty())
                continue;
            ++listsChecked;
            list->setCurrentItem(list->topLevelItem(0));
            for (QWidget* control : open) {
                auto* edit = qobject_cast<QLineEdit*>(control);
                EXPECT_TRUE(edit ? edit->isReadOnly() : !control->isEnabled()) << control->objectName().toStdString();
            }
            list->clearSelection();
            for (QWidget* control : open) {
                auto* edit = qobject_cast<QLineEdit*>(control);
                EXPECT_TRUE(edit ? !edit->isReadOnly() : control->isEnabled()) << control->objectName().toStdString();
            }
        }
    }
    EXPECT_GT(listsChecked, 0);
}

// Closing a window during its first read against an agent that has stopped
// answering: it closes, or it refuses with "Get data not complete" and then
// closes once its Stop button has stopped the read; no box is left open.
TEST_F(DedicatedFormsSmoke, AWindowClosesDuringItsFirstReadOrOnceItsReadIsStopped)
{
    VrxSimFixture silent({QStringLiteral("--stop-after"), QStringLiteral("2")});
    ASSERT_TRUE(silent.start()) << silent.output().toStdString();
    writeCfg(silent.port(), 1);
    TMainForm mainForm(parameters());
    for (const MenuCommand* c : registeredFormCommands()) {
        if (!FormRegistry::find(QString::fromLatin1(c->formClass))->options.readsOnOpen)
            continue;
        SCOPED_TRACE(MenuCatalogue::pathText(*c).toStdString());
        forgetBoxes();
        QPointer<QDialog> form(FormRegistry::create(*c, QStringLiteral("127.0.0.1"), &mainForm));
        ASSERT_TRUE(form);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        const WindowBindings* owner = WindowBindings::of(form);
        ASSERT_NE(owner, nullptr);
        // Shown while its first read is still on its way: the read did not
        // hold the program before the window was up, and it says so.
        EXPECT_FALSE(owner->settled()) << "the first read ended before the window was shown";
        EXPECT_FALSE(owner->valuesTrusted());
        if (owner->settled()) {
            form->close();
            continue;
        }
        form->close();
        if (form && form->isVisible()) {
            EXPECT_EQ(messages, QStringList{QString::fromLatin1(TableEditorForm::GetDataNotComplete)});
            QPushButton* stop = nullptr;
            for (QPushButton* button : form->findChildren<QPushButton*>())
                if (button->text().simplified() == QLatin1String("Stop") && button->isVisible())
                    stop = button;
            EXPECT_NE(stop, nullptr) << "a window that refuses to close during a read offers Stop";
            if (stop) {
                stop->click();
                forgetBoxes();
                form->close();
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
            }
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_TRUE(pumpUntil([&form] { return form.isNull(); }, 10000)) << "closed and freed";
        if (form)
            delete form.data();
    }
}

// A command opens its dedicated form exactly when the registry holds the
// form's class, by the dedicated-form rule: modal, owned by the main window,
// captioned with the device, its global reference kept only while open.
TEST_F(DedicatedFormsSmoke, RegisteringAFormClassMakesItsCommandOpenTheForm)
{
    MenuCommand c;
    c.opens = MenuOpens::Form;
    c.title = "Stand-in Table";
    c.formClass = "TStandInForm";
    writeCfg(sim->port(), 1);
    TMainForm mainForm(parameters());
    EXPECT_FALSE(FormRegistry::canOpen(c));
    mainForm.dispatch(c); // an unavailable command opens nothing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    ASSERT_TRUE(registerStandIn(QString::fromLatin1(c.formClass)));
    EXPECT_FALSE(registerStandIn(QString::fromLatin1(c.formClass))) << "a class is registered once";
    EXPECT_TRUE(FormRegistry::canOpen(c));
    const Visit visit = visitWhile(c, 20000, [&] { mainForm.dispatch(c); });
    ASSERT_TRUE(visit.opened);
    EXPECT_EQ(visit.objectName, QString::fromLatin1(c.formClass));
    EXPECT_EQ(visit.caption, expectedCaption(c, QStringLiteral("Stand-in")));
    EXPECT_TRUE(visit.modal);
    EXPECT_EQ(visit.owner, &mainForm);
    EXPECT_TRUE(visit.instanceSet);
    EXPECT_TRUE(visit.settled);
    EXPECT_TRUE(visit.status.startsWith(QStringLiteral("Get: Ok!"))) << visit.status.toStdString();
    EXPECT_TRUE(visit.form.isNull());
    EXPECT_EQ(StandInInstance, nullptr);
}

// Every unit that registers a form is linked into the program, so its form
// is in the registry (a static archive would drop units nothing refers to).
TEST(FormRegistryLinking, EveryRegisteringUnitIsInTheRegistry)
{
    const QRegularExpression registrar(QStringLiteral(R"(FormRegistrar<\s*(\w+)\s*>)"));
    std::set<QString> registered;
    QDirIterator files(QStringLiteral(VRX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = registrar.globalMatch(text); match.hasNext();) {
            const QString formClass = match.next().captured(1);
            if (formClass != QLatin1String("Form")) // the registrar's own template
                registered.insert(formClass);
        }
    }
    ASSERT_TRUE(registered.count(QStringLiteral("TAboutForm")));
    for (const QString& formClass : registered)
        EXPECT_TRUE(FormRegistry::has(formClass)) << formClass.toStdString();
}

} // namespace

#include "test_form_smoke.moc"
