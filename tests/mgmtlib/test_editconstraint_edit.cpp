// Edit constraints on real QLineEdits in a shown window (offscreen): typing
// with QTest, leaving the edit with Tab or a click, and what the user then
// sees: the edit's text, where the focus is, the message box texts.
#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmException.h"
#include "platform/GuiDialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "support/QtPrinters.h"

namespace {

// The fixture builds a shown, active window holding two edits and a button, and constrains edits
// through NmEditConstraint. Every dialog goes to a hook that records it and answers Ok, so no box
// ever waits for a user.
class EditConstraintUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook keeps the whole record, so tests can check kind, caption and buttons as well as
        // the text.
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            boxes.push_back(record);
            return QMessageBox::Ok;
        });
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        first = new QLineEdit;
        first->setObjectName(QStringLiteral("ED_first"));
        next = new QLineEdit;
        next->setObjectName(QStringLiteral("ED_next"));
        button = new QPushButton(QStringLiteral("Set"));
        layout->addWidget(first);
        layout->addWidget(next);
        layout->addWidget(button);
        // Focus changes, Tab moves and clicks need an active window. If activation fails, the
        // ASSERT ends SetUp and the test does not run.
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // With true, every exit that passes becomes the accepted text (compare the test
        // constructed with false).
        constraint = std::make_unique<NmEditConstraint>(window.get(), true);
        // Counts refused characters: the "beeps" in the typing table.
        QObject::connect(constraint.get(), &NmEditConstraint::characterRefused,
                         [this](QLineEdit*) { ++refusals; });
    }

    void TearDown() override
    {
        // The constraint is destroyed before the window, so it is released while the edits still
        // exist.
        constraint.reset();
        window.reset();
        // Clears the hook, whose lambda captures this fixture.
        NmDialogs::setHook({});
    }

    // Lets posted work (focus moves, messages after a failed exit) run.
    static void settle()
    {
        // Several rounds let events posted by earlier events run, such as a focus move posted
        // after a failed exit.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void typeInto(QLineEdit* edit, const QString& keys)
    {
        // Focus is given with a user reason. An ActiveWindowFocusReason focus-out is not treated
        // as an exit (see LosingWindowActivationIsNoExit).
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit, keys);
    }

    // Replaces the whole text by typing, as a user would.
    void retype(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus(Qt::MouseFocusReason);
        // Selecting all and pressing Delete clears the text through key edits rather than setText,
        // so each step goes through the constraint as typing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, keys);
    }

    void leaveWithTab(QLineEdit* edit)
    {
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
    }

    QStringList messages() const
    {
        // Only the box texts, in the order the boxes were shown.
        QStringList texts;
        for (const auto& box : boxes)
            texts.append(box.text);
        return texts;
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* first = nullptr;
    QLineEdit* next = nullptr;
    QPushButton* button = nullptr;
    std::unique_ptr<NmEditConstraint> constraint;
    // Every dialog shown during the test, in order.
    std::vector<NmDialogs::Record> boxes;
    int refusals = 0;
};

// ---- typing --------------------------------------------------------------

struct TypingCase {
    const char* format;
    const char* keys;
    const char* text; // what the edit holds afterwards
    int refusals;     // beeps
};

// Names a row in gtest output by its format and keys.
void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.format << " typed \"" << c.keys << '"';
}

class Typing : public EditConstraintUi, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, KeepsOnlyWhatTheConversionAccepts)
{
    const TypingCase& c = GetParam();
    constraint->Attach(QString::fromLatin1(c.format), first);
    typeInto(first, QString::fromLatin1(c.keys));
    EXPECT_EQ(first->text(), QString::fromLatin1(c.text)) << c.format << " typed " << c.keys;
    EXPECT_EQ(refusals, c.refusals) << c.format << " typed " << c.keys;
    EXPECT_TRUE(boxes.empty());
}

// Worked rows: "%i" accepts a minus only at the start, so "-5-3" keeps "-53" with one refusal.
// "%h" refuses g and Z. "%n." refuses a leading dot and a doubled dot. "%n," refuses '.'. In
// "12a45" under "%i{l3}", the a is refused with a beep, and the 5 is dropped silently at the
// length limit.
INSTANTIATE_TEST_SUITE_P(
    Table, Typing,
    ::testing::Values(TypingCase{"%i{n1x65535l5}", "12a", "12", 1},
                      TypingCase{"%i", "-5-3", "-53", 1},
                      TypingCase{"%i", "5-", "5", 1},
                      TypingCase{"%u", "-7", "7", 1},
                      TypingCase{"%h", "0aFgZ9", "0aF9", 2},
                      TypingCase{"%f", "-1.5.2", "-1.52", 1},
                      TypingCase{"%f", ".5", ".5", 0},
                      TypingCase{"%n.", ".1..2", "1.2", 2},
                      TypingCase{"%n,", "1,2.3", "1,23", 1},
                      TypingCase{"%s", "Any text, 1!", "Any text, 1!", 0},
                      // The length stops typing without a beep.
                      TypingCase{"%s{l4}", "abcdef", "abcd", 0},
                      TypingCase{"%i{l3}", "12a45", "124", 1}));

TEST_F(EditConstraintUi, ProgramTextIsFilteredButNeverCut)
{
    constraint->Attach(QStringLiteral("%i{l2}"), first);
    // Text set by the program is filtered too: a and b are removed and counted as refusals. The
    // length limit of 2 is not applied, so "123" stays.
    first->setText(QStringLiteral("12a3b"));
    EXPECT_EQ(first->text(), QStringLiteral("123"));
    EXPECT_EQ(refusals, 2);

    constraint->Attach(QStringLiteral("%s{l4}"), next);
    next->setText(QStringLiteral("a value longer than four"));
    // A %s text longer than its limit is kept whole when the program sets it.
    EXPECT_EQ(next->text(), QStringLiteral("a value longer than four"));
}

TEST_F(EditConstraintUi, TextFromBeforeAttachingIsLeftAloneUntilItChanges)
{
    // Set before attaching, so the constraint never filters this text.
    first->setText(QStringLiteral("12a"));
    constraint->Attach(QStringLiteral("%i"), first);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Return);
    leaveWithTab(first);
    EXPECT_EQ(first->text(), QStringLiteral("12a"));
    EXPECT_EQ(refusals, 0);
    // Neither Return nor the Tab exit shows a box, because the number check reads "12a" as 12.
    EXPECT_TRUE(boxes.empty()) << "strtod reads 12";

    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClicks(first, QStringLiteral("3"));
    // The first change after attaching filters the whole text: the old a is removed and counted
    // once.
    EXPECT_EQ(first->text(), QStringLiteral("123"));
    EXPECT_EQ(refusals, 1);
}

TEST_F(EditConstraintUi, MarkersPassUntouched)
{
    // Connections made with scope as their context end when scope goes out of scope, so the
    // lambdas holding references to locals cannot run during TearDown.
    QObject scope; // ends the connections with the test body
    int exits = 0;
    QObject::connect(first, &QLineEdit::editingFinished, &scope, [&] { ++exits; });
    // The format allows 1 to 7 and forbids an empty text, yet each marker must pass untouched.
    constraint->Attach(QStringLiteral("%i{n1x7l1n}"), first);
    for (const QString& marker : {QStringLiteral("(NOTDONE)"), QStringLiteral("(NULL)")}) {
        first->setText(marker);
        EXPECT_EQ(first->text(), marker);
        first->setFocus(Qt::TabFocusReason);
        leaveWithTab(first);
        EXPECT_EQ(first->text(), marker);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_EQ(refusals, 0);
    EXPECT_TRUE(boxes.empty());
    // Leaving with a marker must not reach the window's editingFinished handler.
    EXPECT_EQ(exits, 0);
}

// ---- leaving the edit ----------------------------------------------------

struct ExitCase {
    // accepted is set through AcceptText before typing. message is compared with the only box
    // expected.
    const char* format;
    const char* accepted; // the edit's accepted text before the user types
    const char* keys;     // typed over the whole text
    const char* message;  // nullptr: the text passes
    const char* text;     // the edit's text afterwards
};

void PrintTo(const ExitCase& c, std::ostream* os)
{
    *os << c.format << " accepted \"" << c.accepted << "\" typed \"" << c.keys << '"';
}

class Leaving : public EditConstraintUi, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Leaving, ChecksTheWholeText)
{
    const ExitCase& c = GetParam();
    constraint->Attach(QString::fromLatin1(c.format), first);
    first->setText(QString::fromLatin1(c.accepted));
    // Records the starting text as accepted, so a failed exit has a value to restore.
    constraint->AcceptText(first);
    retype(first, QString::fromLatin1(c.keys));
    leaveWithTab(first);

    EXPECT_EQ(first->text(), QString::fromLatin1(c.text));
    if (c.message) {
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
        // After a failed exit, the text goes back to the accepted one and the focus returns to the
        // edit.
        EXPECT_EQ(QApplication::focusWidget(), first) << "the focus goes back to the edit";
    } else {
        EXPECT_EQ(messages(), QStringList{});
        EXPECT_EQ(QApplication::focusWidget(), next);
        // An empty text passes without becoming the accepted text.
        const char* accepted = *c.text ? c.text : c.accepted;
        EXPECT_EQ(constraint->record(first)->AcceptedText, QString::fromLatin1(accepted));
    }
}

// Worked rows: under l5, typing "1234567" stops at "12345", which then passes. "-2" is below the
// minimum -1, so the empty accepted text returns. The f flag makes l an exact length, so "abc"
// fails against 4. Under %n, x bounds each number (200 > 100) and l counts the numbers (2 != 4).
// Every message begins with a space.
INSTANTIATE_TEST_SUITE_P(
    Table, Leaving,
    ::testing::Values(
        ExitCase{"%i{n1x65535l5}", "80", "0", " Please enter a number between 1 and 65535!", "80"},
        ExitCase{"%i{n1x65535l5}", "80", "65535", nullptr, "65535"},
        ExitCase{"%i{n1x65535l5}", "", "1234567", nullptr, "12345"},
        ExitCase{"%i{n-1x255l3}", "", "-2", " Please enter a number between -1 and 255!", ""},
        ExitCase{"%f{n-1.5x2.25}", "1", "-1.6", " Please enter a number between -1.5 and 2.25!", "1"},
        ExitCase{"%s{l4f}", "abcd", "abc", " Please enter a string whose length is 4!", "abcd"},
        ExitCase{"%h{l32f}", "", "0123456789abcdef0123456789abcde",
                 " Please enter a hex string whose length is 32!", ""},
        ExitCase{"%n.{x100}", "", "1.20.3", nullptr, "1.20.3"},
        ExitCase{"%n.{x100}", "1.2", "1.200",
                 " Please enter a delimited number string with delimiter '.'.\n"
                 "Here,each number is between 0 and 100!",
                 "1.2"},
        ExitCase{"%n,{l4f}", "", "1,2",
                 " Please enter a delimited number string with delimiter ','.\n"
                 "Here,the count of the number is equal to 4!",
                 ""},
        ExitCase{"%s{I}", "", "10.90.90.90", nullptr, "10.90.90.90"},
        ExitCase{"%s{I}", "1.1.1.1", "10.90.90", " Please enter a valid IP address!", "1.1.1.1"},
        ExitCase{"%s{I}", "", "10.90.90.256", " Please enter a valid IP address!", ""},
        ExitCase{"%s{Im}", "", "10.0.0.1", " Please enter a valid multicast IP address!", ""},
        ExitCase{"%s{M}", "", "00-11-22-33-44-55", nullptr, "00-11-22-33-44-55"},
        ExitCase{"%s{M}", "", "0011.2233.4455", " Please enter a valid MAC address!", ""},
        ExitCase{"%s{Mu}", "", "01-00-5E-00-00-01", " Please enter a valid unicast MAC address!", ""},
        ExitCase{"%s{Mm}", "", "12345", " Please enter a valid multicast MAC address!", ""},
        // Empty: fine unless the n length flag forbids it.
        ExitCase{"%s{I}", "1.1.1.1", "", nullptr, ""},
        ExitCase{"%i{n1x7l1n}", "3", "", " Empty value is not allowed!", "3"}));

// Expects exactly one box.
TEST_F(EditConstraintUi, MessageBoxIsAPlainOkBoxWithTheApplicationTitle)
{
    constraint->Attach(QStringLiteral("%i{n1x9}"), first);
    retype(first, QStringLiteral("0"));
    leaveWithTab(first);
    ASSERT_EQ(boxes.size(), 1u);
    // It is a message box, titled with the application name, with only an Ok button.
    EXPECT_EQ(boxes[0].kind, NmDialogs::Kind::Message);
    EXPECT_EQ(boxes[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST_F(EditConstraintUi, AcceptedTextFollowsEveryExitThatPasses)
{
    constraint->Attach(QStringLiteral("%i{n1x99}"), first);
    retype(first, QStringLiteral("5"));
    leaveWithTab(first);
    retype(first, QStringLiteral("7"));
    leaveWithTab(first);
    retype(first, QStringLiteral("0"));
    leaveWithTab(first);
    // 5 and 7 each pass and become accepted. 0 fails, so the text returns to 7, the last passing
    // value, with one message.
    EXPECT_EQ(first->text(), QStringLiteral("7"));
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(EditConstraintUi, WithoutTrackingTheAcceptedTextStaysWhereTheWindowPutIt)
{
    // Local constraint with tracking off. It is destroyed at the end of the test body, before
    // TearDown.
    NmEditConstraint untracked(window.get(), false);
    untracked.Attach(QStringLiteral("%i{n1x99}"), first);
    first->setText(QStringLiteral("10"));
    untracked.AcceptText(first);
    retype(first, QStringLiteral("5"));
    leaveWithTab(first);
    retype(first, QStringLiteral("0"));
    leaveWithTab(first);
    // The passing 5 did not replace the accepted 10, so the failing 0 brings back 10.
    EXPECT_EQ(first->text(), QStringLiteral("10"));
}

// A click ending a bad edit must see the restored text, not the typed one.
TEST_F(EditConstraintUi, ClickThatEndsABadEditSeesTheAcceptedText)
{
    QObject scope; // ends the connections with the test body
    QString seenByClick;
    // Records what the button's handler sees when the click goes through.
    QObject::connect(button, &QPushButton::clicked, &scope, [&] { seenByClick = first->text(); });
    constraint->Attach(QStringLiteral("%i{n1x65535l5}"), first);
    first->setText(QStringLiteral("80"));
    constraint->AcceptText(first);
    retype(first, QStringLiteral("0"));
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    // The text was restored before the clicked handler ran.
    EXPECT_EQ(seenByClick, QStringLiteral("80"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral(" Please enter a number between 1 and 65535!")});
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(EditConstraintUi, ReturningTheFocusIsNoExitOfTheOtherEdit)
{
    // The next edit may not be left empty, but the user never worked in it:
    // taking the focus back from it must not judge it.
    constraint->AttachAll(QStringLiteral("%i{n1x9}%i{l2n}"), {first, next});
    retype(first, QStringLiteral("0"));
    leaveWithTab(first);
    // Only the first edit's message appears, although next's n flag forbids its empty text.
    EXPECT_EQ(messages(), QStringList{QStringLiteral(" Please enter a number between 1 and 9!")});
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(next->text(), QString());
}

TEST_F(EditConstraintUi, LosingWindowActivationIsNoExit)
{
    constraint->Attach(QStringLiteral("%i{n1x9}"), first);
    retype(first, QStringLiteral("0"));
    // Sends a focus-out whose reason is window deactivation straight to the edit.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(first, &deactivated);
    settle();
    EXPECT_TRUE(boxes.empty());
    // Not treated as an exit: no box, and the bad text stays.
    EXPECT_EQ(first->text(), QStringLiteral("0"));
}

// ---- the window's own handlers and the veto -------------------------------

TEST_F(EditConstraintUi, WindowHandlersStillRunAndNeverSeeRefusedText)
{
    QObject scope; // ends the connections with the test body
    QStringList changes;
    int exits = 0;
    QObject::connect(first, &QLineEdit::textChanged, &scope, [&](const QString& t) { changes.append(t); });
    QObject::connect(first, &QLineEdit::editingFinished, &scope, [&] { ++exits; });
    constraint->Attach(QStringLiteral("%i{n1x99}"), first);

    typeInto(first, QStringLiteral("1a2"));
    // The refused a never reaches textChanged. Only "1" and "12" are seen.
    EXPECT_EQ(changes, (QStringList{QStringLiteral("1"), QStringLiteral("12")}));
    leaveWithTab(first);
    EXPECT_EQ(exits, 1);

    // A failed exit does not reach the window's exit handler.
    retype(first, QStringLiteral("0"));
    leaveWithTab(first);
    // The failed exit did not emit editingFinished, so the count stays 1.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(first->text(), QStringLiteral("12"));
    // Restoring the accepted text emits textChanged with it, so the last change seen is "12".
    EXPECT_EQ(changes.last(), QStringLiteral("12"));
}

TEST_F(EditConstraintUi, ExitVetoPutsTheAcceptedTextBack)
{
    QObject scope; // ends the connections with the test body
    bool veto = true;
    QObject::connect(first, &QLineEdit::editingFinished, &scope, [&] {
        // Setting TagProperty to -1 inside the exit handler vetoes the exit. Setting it to 0 lets
        // the exit stand.
        first->setProperty(NmEditConstraint::TagProperty, veto ? -1 : 0);
    });
    constraint->Attach(QStringLiteral("%i{n1x99}"), first);
    first->setText(QStringLiteral("10"));
    constraint->AcceptText(first);

    retype(first, QStringLiteral("5"));
    leaveWithTab(first);
    // The veto restores the accepted text and keeps it as accepted, without showing a box.
    EXPECT_EQ(first->text(), QStringLiteral("10"));
    EXPECT_EQ(constraint->record(first)->AcceptedText, QStringLiteral("10"));
    EXPECT_TRUE(boxes.empty());

    veto = false;
    retype(first, QStringLiteral("6"));
    leaveWithTab(first);
    EXPECT_EQ(first->text(), QStringLiteral("6"));
    EXPECT_EQ(constraint->record(first)->AcceptedText, QStringLiteral("6"));
}

// The a flag moves focus to the next control once typing fills the length, here 2.
TEST_F(EditConstraintUi, FullEditAdvancesToTheNextControl)
{
    constraint->Attach(QStringLiteral("%i{n1x32l2a}"), first);
    typeInto(first, QStringLiteral("1"));
    settle();
    // One of two characters does not advance the focus yet.
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClicks(first, QStringLiteral("2"));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(first->text(), QStringLiteral("12"));
}

TEST_F(EditConstraintUi, ChangeVetoKeepsTheFocus)
{
    QObject scope; // ends the connections with the test body
    // Setting TagProperty to -1 in textChanged stops the advance that filling the edit would
    // cause.
    QObject::connect(first, &QLineEdit::textChanged,
                     [&] { first->setProperty(NmEditConstraint::TagProperty, -1); });
    constraint->Attach(QStringLiteral("%i{n1x32l2a}"), first);
    typeInto(first, QStringLiteral("12"));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(EditConstraintUi, ProgramTextFillingTheEditMovesNoFocus)
{
    constraint->Attach(QStringLiteral("%i{n1x32l2a}"), first);
    next->setFocus(Qt::MouseFocusReason);
    first->setText(QStringLiteral("12"));
    settle();
    // Filling the edit with setText does not advance, so focus stays where it was.
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST_F(EditConstraintUi, AdvanceCharacterMovesOnInsteadOfBeingEntered)
{
    // e. makes '.' an advance character.
    constraint->Attach(QStringLiteral("%i{e.l3}"), first);
    typeInto(first, QStringLiteral("12."));
    // The dot is not entered and not refused. It moves focus to the next control.
    EXPECT_EQ(first->text(), QStringLiteral("12"));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(refusals, 0);
}

// ---- the window's own check (Z) -------------------------------------------

TEST_F(EditConstraintUi, OwnCheckReplacesTheBuiltInOne)
{
    // With Z, the given function decides the exit instead of the built-in bounds check.
    constraint->AttachWithCheck(QStringLiteral("%i{n1x9Z}"), first,
                                [](QLineEdit* edit) { return edit->text() != QStringLiteral("13"); });
    retype(first, QStringLiteral("42"));
    leaveWithTab(first);
    EXPECT_EQ(first->text(), QStringLiteral("42")) << "the bounds are not checked with Z";
    EXPECT_EQ(QApplication::focusWidget(), next);

    retype(first, QStringLiteral("13"));
    leaveWithTab(first);
    // The check refused "13", so the last accepted "42" returns and focus stays, with no box.
    EXPECT_EQ(first->text(), QStringLiteral("42"));
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(boxes.empty()) << "a refusing own check shows no message";
}

TEST_F(EditConstraintUi, OwnCheckThatThrowsCountsAsFailure)
{
    // An NmException thrown by the check counts as a failed check.
    constraint->AttachWithCheck(QStringLiteral("%i{Z}"), first, [](QLineEdit*) -> bool {
        throw NmException(QStringLiteral("Check failed!"), -1);
    });
    retype(first, QStringLiteral("1"));
    leaveWithTab(first);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Check failed!")});
    // The exception's message is shown as the box text, and the empty accepted text is restored.
    EXPECT_EQ(first->text(), QString());
}

// ---- attaching, detaching, lifetimes ---------------------------------------

TEST_F(EditConstraintUi, MalformedFormatLeavesTheEditUnconstrained)
{
    // The format is missing its closing brace.
    try {
        constraint->Attach(QStringLiteral("%i{n1x65535l5"), first);
        FAIL() << "accepted a format without its closing brace";
    } catch (const NmException& e) {
        EXPECT_EQ(e.message(), QStringLiteral(" Bad format specifier of edit's constraint!"));
        // The exception carries help context -2.
        EXPECT_EQ(e.helpContext(), -2);
    }
    // No record is kept, so the edit stays unfiltered and unchecked.
    EXPECT_EQ(constraint->record(first), nullptr);
    typeInto(first, QStringLiteral("abc"));
    EXPECT_EQ(first->text(), QStringLiteral("abc"));
    leaveWithTab(first);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EditConstraintUi, ReattachingReplacesTheRuleAndKeepsTheAcceptedText)
{
    constraint->Attach(QStringLiteral("%i"), first);
    first->setText(QStringLiteral("77"));
    constraint->AcceptText(first);
    // %z is not an accepted conversion, so the attach throws and the i rule stays.
    EXPECT_THROW(constraint->Attach(QStringLiteral("%z"), first), NmException);
    EXPECT_EQ(constraint->record(first)->Rule.Conversion, 'i') << "a bad format changes nothing";

    constraint->Attach(QStringLiteral("%s{l2}"), first);
    EXPECT_EQ(constraint->record(first)->Rule.Conversion, 's');
    // Reattaching replaces the rule but keeps the accepted text.
    EXPECT_EQ(constraint->record(first)->AcceptedText, QStringLiteral("77"));
    retype(first, QStringLiteral("xyz"));
    // The new l2 limit applies to typing at once.
    EXPECT_EQ(first->text(), QStringLiteral("xy"));
}

TEST_F(EditConstraintUi, AttachAllGivesEachEditItsSpecification)
{
    // Format parts are matched to the edits in order: %i{l2} to first, %s{l3} to next.
    constraint->AttachAll(QStringLiteral("%i{l2}%s{l3}"), {first, next});
    typeInto(first, QStringLiteral("a1b2"));
    typeInto(next, QStringLiteral("abcd"));
    EXPECT_EQ(first->text(), QStringLiteral("12"));
    EXPECT_EQ(next->text(), QStringLiteral("abc"));
}

TEST_F(EditConstraintUi, AttachAllWithAWrongCountOrBadPartAttachesNothing)
{
    EXPECT_THROW(constraint->AttachAll(QStringLiteral("%i%s"), {first}), NmException);
    EXPECT_THROW(constraint->AttachAll(QStringLiteral("%i"), {first, next}), NmException);
    // The bad part comes second, yet nothing is attached, first included.
    EXPECT_THROW(constraint->AttachAll(QStringLiteral("%i%q"), {first, next}), NmException);
    EXPECT_THROW(constraint->AttachAll(QStringLiteral("%i%s"), {first, nullptr}), NmException);
    EXPECT_THROW(constraint->Attach(QStringLiteral("%i"), nullptr), NmException);
    // None of the failed calls leaves a record for either edit.
    EXPECT_EQ(constraint->record(first), nullptr);
    EXPECT_EQ(constraint->record(next), nullptr);
}

TEST_F(EditConstraintUi, DetachGivesBackThePreviousValidator)
{
    // A validator the window installed before attaching.
    QIntValidator own(0, 999);
    first->setValidator(&own);
    constraint->Attach(QStringLiteral("%s{l2}"), first);
    EXPECT_NE(first->validator(), &own);
    constraint->Detach(first);
    // Detaching puts that validator back and forgets the edit.
    EXPECT_EQ(first->validator(), &own);
    EXPECT_EQ(constraint->record(first), nullptr);
}

TEST_F(EditConstraintUi, DestroyedConstraintLeavesPlainEdits)
{
    constraint->Attach(QStringLiteral("%i{n1x9}"), first);
    constraint.reset();
    // Destroying the constraint restores the earlier validator, which was none. Afterwards nothing
    // is filtered or checked.
    EXPECT_EQ(first->validator(), nullptr);
    typeInto(first, QStringLiteral("0a"));
    leaveWithTab(first);
    EXPECT_EQ(first->text(), QStringLiteral("0a"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EditConstraintUi, DestroyedEditIsForgotten)
{
    constraint->AttachAll(QStringLiteral("%i%i"), {first, next});
    delete first;
    // Cleared so the fixture holds no pointer to the deleted edit.
    first = nullptr;
    // The other edit's record and filter survive.
    EXPECT_EQ(constraint->record(next)->Rule.Conversion, 'i');
    next->setText(QStringLiteral("1x"));
    EXPECT_EQ(next->text(), QStringLiteral("1"));
}

TEST_F(EditConstraintUi, WidthOptionSizesTheEdit)
{
    constraint->Attach(QStringLiteral("%s{w120}"), first);
    settle();
    // The width is checked after settle, once the window has processed the resize.
    EXPECT_EQ(first->width(), 120);
}

} // namespace
