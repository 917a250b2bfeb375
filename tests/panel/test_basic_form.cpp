// The basic form of the port-list windows: its embedded grid, the port and
// text checks with the messages a user sees, clearing controls, the window
// that cannot make its grid, and the quarter it grows on a denser screen.
#include "panel/ScreenGrowth.h"
#include "panel/StackingPortUitFormUnit.h"
#include "panel/TBasicFormUnit.h"
#include "platform/GuiDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <new>

#include "support/QtPrinters.h"

namespace {

// Design size at 96 dots per inch. On a 120 dots per inch screen the form grows by a quarter to
// 566x376.
const QSize designSize(453, 301);

// Records every message box instead of showing it.
class BasicFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every dialog raised through NmDialogs reaches this hook instead of being shown. The hook
        // stores the text and answers Ok, so nothing blocks the test and messages keeps the texts
        // in order.
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            messages << record.text;
            return QMessageBox::Ok;
        });
    }
    // Resetting to an empty hook stops later tests from writing into this fixture's list after it
    // is gone.
    void TearDown() override { NmDialogs::setHook({}); }

    QStringList messages;
};

// A window of the family: its grid goes into a panel of its own.
struct PortListWindow : TBasicForm {
    QWidget* StackingPortPanel = new QWidget(this);
    // StackingPortPanel is created after the TBasicForm base, as a child of the form. It is named
    // so that it can be looked up by object name.
    PortListWindow() : TBasicForm(nullptr, designSize) { StackingPortPanel->setObjectName("StackingPortPanel"); }
};

TEST_F(BasicFormTest, EmbedsTheManagedModelsGrid)
{
    PortListWindow form;
    // The object name is set by TBasicForm, not by the derived struct.
    EXPECT_EQ(form.objectName(), QStringLiteral("TBasicForm"));
    ASSERT_TRUE(form.EmbedPortGrid(form.StackingPortPanel));
    ASSERT_NE(form.PortGrid, nullptr);
    EXPECT_EQ(form.PortGrid->parentWidget(), form.StackingPortPanel);
    EXPECT_EQ(form.StackingPortPanel->findChild<TStackingPortUitForm*>(QStringLiteral("TStackingPortUitForm")),
              form.PortGrid);
    // The grid holds 64 port boxes but shows only 18. Visibility is measured relative to the grid
    // because the form is not shown yet.
    EXPECT_EQ(form.PortGrid->PortBoxes.size(), 64);
    EXPECT_EQ(form.PortGrid->UnitPageControl->tabText(0), QStringLiteral("Unit1 VRX-90S"));
    int shown = 0;
    for (QCheckBox* box : form.PortGrid->PortBoxes)
        shown += box->isVisibleTo(form.PortGrid) ? 1 : 0;
    EXPECT_EQ(shown, 18);
    EXPECT_TRUE(messages.isEmpty());
    // After showing the form and processing events, box index 17 (port 18) is on screen and index
    // 18 is not.
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.PortGrid->PortBoxes[17]->isVisible());
    EXPECT_FALSE(form.PortGrid->PortBoxes[18]->isVisible());
    EXPECT_FALSE(form.PortGrid->UnitPageControl->tabBar()->isVisible()) << "units are not chosen by tabs";

    // BitNumbers lists 0 to 63 separated by commas, one per port box, so bits[i] equals i.
    const QStringList bits = form.BitNumbers.split(QLatin1Char(','));
    ASSERT_EQ(bits.size(), 64);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(bits[i], QString::number(i));
}

TEST_F(BasicFormTest, OnePortMustBeChosenHiddenOnesCount)
{
    PortListWindow form;
    ASSERT_TRUE(form.EmbedPortGrid(form.StackingPortPanel));
    // With no box ticked, the check fails and shows exactly one message.
    EXPECT_FALSE(form.RequireOnePort());
    EXPECT_EQ(messages, QStringList{QStringLiteral("You must choose at least 1 port!")});

    messages.clear();
    form.PortGrid->PortBoxes[39]->setChecked(true); // port 40: bound, not shown
    EXPECT_TRUE(form.RequireOnePort());
    // ClearAll unticks index 39, so the next pass comes from box 0 alone.
    form.PortGrid->ClearAll();
    form.PortGrid->PortBoxes[0]->setChecked(true);
    EXPECT_TRUE(form.RequireOnePort());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BasicFormTest, WithoutAGridNoPortIsChosen)
{
    PortListWindow form;
    // EmbedPortGrid is never called, so there is no grid. The check fails with the same message as
    // an empty selection.
    EXPECT_FALSE(form.RequireOnePort());
    EXPECT_EQ(messages, QStringList{QStringLiteral("You must choose at least 1 port!")});
}

TEST_F(BasicFormTest, RequireTextAsksOnlyForTickedFields)
{
    // Each row gives whether the check-box form is used, whether the box is ticked, the edit text,
    // whether the edit is enabled, and whether the check passes. An unticked box passes whatever
    // the text. Without a box, a single space passes, so only a fully empty text fails.
    const struct {
        bool withCheck;
        bool ticked;
        const char* text;
        bool enabled;
        bool passes;
    } cases[] = {
        {true, true, "", true, false},   {true, true, "", false, false},  {true, false, "", true, true},
        {true, true, "x", true, true},   {false, false, "", true, false}, {false, false, " ", true, true},
    };
    for (const auto& c : cases) {
        messages.clear();
        PortListWindow form;
        auto* check = new QCheckBox(&form);
        auto* edit = new QLineEdit(&form);
        auto* other = new QLineEdit(&form);
        form.show();
        // Focus starts on another edit, so hasFocus afterwards shows whether a failing check moved
        // focus.
        other->setFocus();
        QApplication::processEvents();
        check->setChecked(c.ticked);
        edit->setText(QLatin1String(c.text));
        edit->setEnabled(c.enabled);
        const QString message = QStringLiteral("Some checked field is empty!");
        const bool passed = c.withCheck ? form.RequireText(check, edit, message) : form.RequireText(edit, message);
        QApplication::processEvents();
        const auto what = ::testing::Message() << c.withCheck << c.ticked << " '" << c.text << "' " << c.enabled;
        EXPECT_EQ(passed, c.passes) << what;
        EXPECT_EQ(messages, c.passes ? QStringList() : QStringList{message}) << what;
        // Focus moves to the refused edit only when that edit is enabled.
        EXPECT_EQ(edit->hasFocus(), !c.passes && c.enabled) << what;
    }
}

TEST_F(BasicFormTest, RequireTextWithoutAControlPasses)
{
    PortListWindow form;
    QCheckBox check(&form);
    check.setChecked(true);
    // A null control passes with no message, both with and without a ticked box.
    EXPECT_TRUE(form.RequireText(nullptr, QStringLiteral("x")));
    EXPECT_TRUE(form.RequireText(&check, nullptr, QStringLiteral("x")));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(BasicFormTest, ClearControlsAndUncheckAll)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("deny"), QStringLiteral("permit")});
    combo->setCurrentIndex(1);
    auto* edit = new QLineEdit(QStringLiteral("10.0.0.1"), &window);
    auto* box = new QCheckBox(&window);
    box->setChecked(true);
    auto* outside = new QLineEdit(QStringLiteral("kept"), &window);

    // ClearControls sets the combo index to -1 and empties the edit but leaves the box ticked.
    // UncheckAll then unticks it.
    TBasicForm::ClearControls({combo, edit, box});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(box->isChecked()) << "clearing leaves check boxes alone";
    TBasicForm::UncheckAll({combo, edit, box});
    EXPECT_FALSE(box->isChecked());
    // Only the controls passed in are touched, so outside keeps its text even though it shares the
    // parent.
    EXPECT_EQ(outside->text(), QStringLiteral("kept"));
}

// A window whose grid cannot be made.
struct StarvedWindow : PortListWindow {
    // Throwing from the factory drives EmbedPortGrid down its failure path.
    TStackingPortUitForm* CreatePortGrid(QWidget*) override { throw std::bad_alloc(); }
};

TEST_F(BasicFormTest, AGridThatCannotBeMadeClosesTheWindow)
{
    StarvedWindow form;
    // The bad_alloc does not reach the test. EmbedPortGrid returns false, leaves PortGrid null and
    // shows the memory message once.
    EXPECT_FALSE(form.EmbedPortGrid(form.StackingPortPanel));
    EXPECT_EQ(form.PortGrid, nullptr);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Memory alloc problem!")});
    form.show();
    QApplication::processEvents();
    // The window stays hidden even after show and event processing, because the failure closed it.
    EXPECT_FALSE(form.isVisible());
}

TEST(ScreenGrowthRule, AQuarterMoreWithTheFractionDropped)
{
    const struct {
        QSize design;
        QSize grown;
    } cases[] = {{QSize(400, 300), QSize(500, 375)}, {QSize(453, 301), QSize(566, 376)}, {QSize(3, 1), QSize(3, 1)}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenGrowth::Grown(c.design), c.grown) << c.design.width() << "x" << c.design.height();
}

// This program runs itself once more on an offscreen screen of 120 dots
// per inch (Qt's own scaling off, so the window sees the screen's density
// as it is) and checks the window there.
constexpr char DenseScreenVariable[] = "VRX_TEST_DENSE_SCREEN";

TEST(BasicFormScreen, StartsAQuarterLargerOnADenserScreen)
{
    // The child run sees the variable and a 120 dots per inch screen, checks the grown size there
    // and returns.
    if (qEnvironmentVariableIsSet(DenseScreenVariable)) {
        ASSERT_EQ(std::lround(ScreenGrowth::DotsPerInch(nullptr)), 120);
        TBasicForm form(nullptr, designSize);
        EXPECT_EQ(form.size(), QSize(566, 376));
        return;
    }
    // The parent run expects the default 96 dots per inch, where the form keeps its design size.
    ASSERT_EQ(std::lround(ScreenGrowth::DotsPerInch(nullptr)), 96);
    TBasicForm form(nullptr, designSize);
    EXPECT_EQ(form.size(), designSize);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A single 1280x1024 screen with logical density 120 over a base of 96, read by the offscreen
    // platform from this file.
    file.write(R"({"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 1280, "height": 1024,
                   "logicalDpi": 120, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    environment.insert(QLatin1String(DenseScreenVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter runs only this test in the child, so its output must report exactly one passed
    // test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BasicFormScreen.StartsAQuarterLargerOnADenserScreen")});
    // Waits up to 60000 ms. The merged output is printed when the exit code or the summary is
    // wrong.
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
