// The time settings windows against vrx-sim: the clock, SNTP, summer time
// and time ranges; what each shows, what its checks refuse, and what its
// writes really send (the simulator's set log and snmpget).
#include "WindowTestSupport.h"

#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "panel/FormInputChecks.h"
#include "windows/CurrentTime.h"
#include "windows/FormRegistry.h"
#include "windows/NetworkTimeUnit.h"
#include "windows/SummerTimeUnit.h"
#include "windows/TimeRangeFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

// Scalar OIDs under the simulator's enterprise branch. The clock is a DateAndTime octet string,
// and the summer time rules are hex octet strings whose layout the encoding tests below fix.
const QString Clock = QStringLiteral("1.3.6.1.4.1.32473.12.10.2.0");
const QString SntpState = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.1.0");
const QString SntpSource = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.2.0");
const QString SntpServer1 = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0");
const QString SntpServer2 = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.4.0");
const QString SummerStatus = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.1.0");
const QString SummerOffset = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.2.0");
const QString RepeatStart = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.3.0");
const QString RepeatEnd = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.4.0");
const QString AnnualStart = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.5.0");
const QString AnnualEnd = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.6.0");
// RangeColumn ends in a dot so the column number can follow. NightRow is the row index as a length
// (5) followed by the character codes.
const QString RangeColumn = QStringLiteral("1.3.6.1.4.1.32473.12.50.3.1.1.");
const QString NightRow = QStringLiteral(".5.110.105.103.104.116"); // "night"

class TimeSettingsTest : public FormSuite {
protected:
    // snmpget's hexadecimal octets ("01 00 01"), without its quotes.
    QString octetsAt(const QString& oid) const
    {
        // snmpget gives octet strings as quoted hex pairs. Stripping the quotes and trimming
        // leaves, for example, "07 EE 01 02 03 04 ..." for prefix and equality checks.
        QString text = sim->snmpget(oid);
        return text.remove(QLatin1Char('"')).trimmed();
    }
};

// ---- Current Time ----

TEST(CurrentTimeCapacity, TextOfTheCapacityBits)
{
    // Only the first octet is read, most significant bit first: 0x80 systemTime, 0x40 SNTP, 0x20
    // SummerTime, 0x10 realTimeClock. Any parsed value gets a leading space, and a cleared bit
    // leaves its slot empty (70 gives " ,SNTP,..."). Empty or non-hex input gives "".
    const std::pair<const char*, const char*> cases[] = {
        {"F0", " systemTime,SNTP,SummerTime,realTimeClock"},
        {"70", " ,SNTP,SummerTime,realTimeClock"},
        {"80", " systemTime"},
        {"F000", " systemTime,SNTP,SummerTime,realTimeClock"}, // the first octet holds the flags
        {"00", " "},
        {"", ""},
        {"zz", ""},
    };
    for (const auto& [bits, text] : cases) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(TCurrentTimeForm::CapacityText(QLatin1String(bits)), QLatin1String(text));
    }
}

TEST_F(TimeSettingsTest, CurrentTimeShowsTheClockAndWritesOnlyIt)
{
    auto* form = open<TCurrentTimeForm>({"Basic Configuration", "Time Management", "Current Time"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    EXPECT_EQ(form->timecapacityEdit->text(), " systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_TRUE(form->currentclockEdit->text().startsWith(QStringLiteral("2026-12-13,10:"))) << form->currentclockEdit->text().toStdString();
    EXPECT_EQ(form->cbxReset->currentText(), "true");

    // The clock is written alone as a DateAndTime. For 2030-1-2,3:04:05.0 the octets are 07EE
    // (2030), 01, 02, 03, 04, 05, 00 (tenths). The checks cover only these first eight octets.
    form->currentclockEdit->setText(QStringLiteral("2030-1-2,3:04:05.0"));
    form->SetBtnClick();
    ASSERT_TRUE(settle());
    const auto bindings = sent();
    ASSERT_EQ(oids(bindings), QStringList{Clock});
    EXPECT_EQ(bindings[0].octets().left(8), QByteArray::fromHex("07EE010203040500"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // The device's clock runs on from there, and Refresh shows it.
    EXPECT_TRUE(octetsAt(Clock).startsWith(QStringLiteral("07 EE 01 02 03 04"))) << octetsAt(Clock).toStdString();
    form->RefreshBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(form->currentclockEdit->text().startsWith(QStringLiteral("2030-1-2,3:4:"))) << form->currentclockEdit->text().toStdString();
}

TEST_F(TimeSettingsTest, CurrentTimeRefusesClocksThatAreNoDateAndTime)
{
    auto* form = open<TCurrentTimeForm>({"Basic Configuration", "Time Management", "Current Time"});
    ASSERT_NE(form, nullptr);
    // An empty clock edit is the only case that gets a message box.
    form->currentclockEdit->setText(QString());
    form->SetBtnClick();
    EXPECT_EQ(boxes, QStringList{TCurrentTimeForm::CurrentEditEmpty});

    // Each malformed text is rejected on the status line, starting "Set: ", with no message box
    // and no request. The cases cover: missing time, month 13, 30 February, hour 24, minute 60,
    // missing tenths, a bad or out-of-range zone, two-digit tenths, a sign before the year, and
    // month 257.
    const char* const malformed[] = {
        "now", "2030-1-2", "2030-13-2,3:04:05.0", "2030-2-30,3:04:05.0", "2030-1-2,24:00:00.0",
        "2030-1-2,3:60:05.0", "2030-1-2,3:04:05", "2030-1-2,3:04:05.0,+14:0", "2030-1-2,3:04:05.0,x",
        "2030-1-2,3:4:5.10", "-2030-1-2,3:04:05.0", "2030-257-1,3:4:5.0",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        boxes.clear();
        // The status panel is cleared first so the "Set: " prefix must come from this attempt.
        form->StatusPanel()->clear();
        form->currentclockEdit->setText(QLatin1String(text));
        form->SetBtnClick();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(status().startsWith(QStringLiteral("Set: "))) << status().toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- Network Time ----

TEST_F(TimeSettingsTest, NetworkTimeSendsOnlyTheCheckedFields)
{
    auto* form = open<TfrmNetwroktime>({"Basic Configuration", "Time Management", "Network Time"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    // The time source is shown read-only.
    EXPECT_FALSE(form->ED_TimeSource->isEnabled());

    // Only the second server, with an address that is none: nothing sent.
    const char* const badAddresses[] = {"10.0.0.256", "", "10.0.0", "10..0.1", "10.0.0.1a", " 10.0.0.1"};
    // Only the second server is checked, so each bad address is refused with ValidIpLower and
    // nothing is sent. The empty string and the leading space are refused too.
    form->CheckBox_Server2IP->setChecked(true);
    for (const char* address : badAddresses) {
        SCOPED_TRACE(address);
        boxes.clear();
        form->ED_ServerIPAddress2->setText(QLatin1String(address));
        form->SetCheckedBtnClick();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpLower});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
    // Refresh clears the check flags, so the refused server 2 does not remain queued.
    form->RefreshBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(form->CheckBox_Server2IP->isChecked());

    // State enabled and the first server: the device then takes its time from it.
    form->CBox_TimeSate->setCurrentText(QStringLiteral("enabled"));
    form->ED_Server1IPAddress->setText(QStringLiteral("192.0.2.10"));
    // Only the checked fields are sent, in the order state then server 1. The simulator then
    // reports server1 as its source, and the window reads that back into ED_TimeSource. After a
    // successful write the check boxes are cleared.
    form->CheckBox_TimeState->setChecked(true);
    form->CheckBox_Server1IP->setChecked(true);
    boxes.clear();
    form->SetCheckedBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    const auto bindings = sent();
    EXPECT_EQ(oids(bindings), (QStringList{SntpState, SntpServer1}));
    EXPECT_EQ(sim->snmpget(SntpServer1), "192.0.2.10");
    EXPECT_EQ(sim->snmpget(SntpSource), "1");
    EXPECT_EQ(form->ED_TimeSource->text(), "server1");
    EXPECT_FALSE(form->CheckBox_TimeState->isChecked());
    EXPECT_FALSE(form->CheckBox_Server1IP->isChecked());
}

// ---- Summer Time ----

TEST(SummerTimeEncoding, RepeatingBothWays)
{
    using R = TfrmSummerTime::Repeating;
    // 1st Sunday of March, 2:00.
    EXPECT_EQ(TfrmSummerTime::EncodeRepeating(R{1, 0, 3, 2, 0}), QStringLiteral("010001030200"));
    // Six octets: week, a 00 octet, weekday plus one, month, hour, minute. {0,6,10,23,59} becomes
    // 00 00 07 0A 17 3B, where week 0 is the "last" week as the combos show.
    EXPECT_EQ(TfrmSummerTime::EncodeRepeating(R{0, 6, 10, 23, 59}), QStringLiteral("0000070A173B"));
    // Each refused value has one field out of range: hour 24, minute 60, a negative hour, week,
    // weekday or month, or week 5.
    const R refused[] = {{1, 0, 3, 24, 0}, {1, 0, 3, 2, 60}, {1, 0, 3, -1, 0}, {-1, 0, 3, 2, 0}, {1, -1, 3, 2, 0},
                         {1, 0, -1, 2, 0}, {5, 0, 3, 2, 0}};
    for (const R& value : refused)
        EXPECT_FALSE(TfrmSummerTime::EncodeRepeating(value).has_value());

    const auto decoded = TfrmSummerTime::DecodeRepeating(QStringLiteral("0000070A173B"));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->week, 0);
    EXPECT_EQ(decoded->weekday, 6);
    EXPECT_EQ(decoded->month, 10);
    EXPECT_EQ(decoded->hour, 23);
    EXPECT_EQ(decoded->minute, 59);
    // Decoding refuses five or seven octets, non-hex text, weekday octet 08 (weekday 7), hour 0x18
    // (24) with minute 0x3C (60), and an empty string.
    for (const char* hex : {"0100010302", "01000103020000", "01000103020G", "010008030200", "01000103183C", ""})
        EXPECT_FALSE(TfrmSummerTime::DecodeRepeating(QLatin1String(hex)).has_value()) << hex;
}

TEST(SummerTimeEncoding, AnnualBothWays)
{
    using A = TfrmSummerTime::Annual;
    // Four octets: day, month, hour, minute, so 25 March 02:00 is 19 03 02 00. All zeros, a day 0
    // with no month, is the one encoding allowed with day 0.
    EXPECT_EQ(TfrmSummerTime::EncodeAnnual(A{25, 3, 2, 0}), QStringLiteral("19030200"));
    EXPECT_EQ(TfrmSummerTime::EncodeAnnual(A{28, 2, 0, 0}), QStringLiteral("1C020000"));
    EXPECT_EQ(TfrmSummerTime::EncodeAnnual(A{0, 0, 0, 0}), QStringLiteral("00000000"));
    // 30 February, 31 April, hour 25, day 0 of a real month, a day without month.
    const A refused[] = {{30, 2, 2, 0}, {31, 4, 2, 0}, {1, 3, 25, 0}, {0, 3, 2, 0}, {5, 0, 2, 0}, {32, 1, 0, 0},
                         {-1, 3, 2, 0}, {1, 13, 2, 0}};
    for (const A& value : refused)
        EXPECT_FALSE(TfrmSummerTime::EncodeAnnual(value).has_value()) << value.day << "/" << value.month;

    const auto decoded = TfrmSummerTime::DecodeAnnual(QStringLiteral("1C0A0300"));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->day, 28);
    EXPECT_EQ(decoded->month, 10);
    EXPECT_EQ(decoded->hour, 3);
    EXPECT_EQ(decoded->minute, 0);
    // Decoding refuses three or five octets, month 0x0D (13) and non-hex text.
    for (const char* hex : {"1C0A03", "1C0A030000", "1C0D0300", "XX0A0300"})
        EXPECT_FALSE(TfrmSummerTime::DecodeAnnual(QLatin1String(hex)).has_value()) << hex;
}

TEST_F(TimeSettingsTest, SummerTimeShowsTheRowsOfItsStatus)
{
    auto* form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
    ASSERT_NE(form, nullptr);
    // The window must be shown for isVisible() to tell which rows the status selects.
    form->show();
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // The device starts repeating: 2nd Sunday of March 02:00 to last Sunday of October 03:00.
    EXPECT_EQ(form->cbxTimeStatus->currentText(), "repeating");
    EXPECT_TRUE(form->cbxRepeatWeekS->isVisible());
    EXPECT_FALSE(form->edtAnnualDayS->isVisible());
    EXPECT_EQ(form->cbxRepeatWeekS->currentText(), "2nd");
    EXPECT_EQ(form->cbxRepeatWeekdayS->currentText(), "Sun");
    EXPECT_EQ(form->cbxRepeatMonthS->currentText(), "Mar");
    EXPECT_EQ(form->edtRepeatHS->text(), "2");
    EXPECT_EQ(form->cbxRepeatWeekE->currentText(), "last");
    EXPECT_EQ(form->cbxRepeatMonthE->currentText(), "Oct");
    EXPECT_EQ(form->edtRepeatHE->text(), "3");

    // setCurrentText does not switch the rows on its own; cbxTimeStatusChange() is called to show
    // the annual rows. It also unticks CheckBox3, the repeating start's box, so a hidden row stays
    // unselected.
    form->cbxTimeStatus->setCurrentText(QStringLiteral("annual"));
    form->CheckBox3->setChecked(true);
    form->cbxTimeStatusChange();
    EXPECT_FALSE(form->cbxRepeatWeekS->isVisible());
    EXPECT_TRUE(form->edtAnnualDayS->isVisible());
    EXPECT_FALSE(form->CheckBox3->isChecked());
}

TEST_F(TimeSettingsTest, SummerTimeChecksBeforeItWrites)
{
    auto* form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
    ASSERT_NE(form, nullptr);
    // CheckBox2 selects the offset. 45 is refused with OffsetError before anything is sent, and
    // the box is then cleared so the annual cases are not stopped by it.
    form->edtTimeOffset->setText(QStringLiteral("45"));
    form->CheckBox2->setChecked(true);
    form->SetCheckedBtnClick();
    EXPECT_EQ(boxes, QStringList{TfrmSummerTime::OffsetError});
    form->CheckBox2->setChecked(false);

    // The annual rows, shown by choosing their status.
    form->cbxTimeStatus->setCurrentText(QStringLiteral("annual"));
    form->cbxTimeStatusChange();
    struct Case {
        const char* what;
        int day, month, hour;
        bool bothChecked;
        const char* message;
    };
    // The combo index is the month number (index 2 is February, 10 is October), with index 0 for
    // no month. Invalid days or hours give TimeError, while a start ticked without its end gives
    // AnnualTogether.
    const Case cases[] = {
        {"30 February", 30, 2, 2, true, TfrmSummerTime::TimeError},
        {"hour 25", 25, 3, 25, true, TfrmSummerTime::TimeError},
        {"day 0 of March", 0, 3, 2, true, TfrmSummerTime::TimeError},
        {"start alone", 25, 3, 2, false, TfrmSummerTime::AnnualTogether},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        form->edtAnnualDayS->setText(QString::number(c.day));
        form->cbxAnnualMonthS->setCurrentIndex(c.month);
        form->edtAnnualHS->setText(QString::number(c.hour));
        form->edtAnnualMS->setText(QStringLiteral("0"));
        form->edtAnnualDayE->setText(QStringLiteral("28"));
        form->cbxAnnualMonthE->setCurrentIndex(10);
        form->edtAnnualHE->setText(QStringLiteral("3"));
        form->edtAnnualME->setText(QStringLiteral("0"));
        form->CheckBox5->setChecked(true);
        form->CheckBox6->setChecked(c.bothChecked);
        form->SetCheckedBtnClick();
        EXPECT_EQ(boxes, QStringList{QLatin1String(c.message)});
    }
    boxes.clear();
    // The same pairing rule holds for the repeating rows: CheckBox3 (start) alone gives
    // RepeatTogether.
    form->cbxTimeStatus->setCurrentText(QStringLiteral("repeating"));
    form->cbxTimeStatusChange();
    form->CheckBox3->setChecked(true);
    form->SetCheckedBtnClick();
    EXPECT_EQ(boxes, QStringList{TfrmSummerTime::RepeatTogether});
    EXPECT_TRUE(sim->sets().isEmpty());

    // The refused offset is read again by the next Refresh.
    form->RefreshBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_EQ(form->edtTimeOffset->text(), "60");
}

TEST_F(TimeSettingsTest, SummerTimeWritesTheCheckedValues)
{
    auto* form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
    ASSERT_NE(form, nullptr);
    // Status and an annual rule from 25 March 02:00 to 28 October 03:30.
    form->cbxTimeStatus->setCurrentText(QStringLiteral("annual"));
    form->cbxTimeStatusChange();
    // CheckBox1 selects the status and CheckBox5 and CheckBox6 the annual start and end. The
    // status goes in its own request first (annual is 2), then both rule values together. The end
    // 28 October 03:30 encodes as 1C 0A 03 1E.
    form->CheckBox1->setChecked(true);
    form->edtAnnualDayS->setText(QStringLiteral("25"));
    form->cbxAnnualMonthS->setCurrentIndex(3);
    form->edtAnnualHS->setText(QStringLiteral("2"));
    form->edtAnnualMS->setText(QStringLiteral("0"));
    form->edtAnnualDayE->setText(QStringLiteral("28"));
    form->cbxAnnualMonthE->setCurrentIndex(10);
    form->edtAnnualHE->setText(QStringLiteral("3"));
    form->edtAnnualME->setText(QStringLiteral("30"));
    form->CheckBox5->setChecked(true);
    form->CheckBox6->setChecked(true);
    form->SetCheckedBtnClick();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    const auto requests = sim->sets();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(oids(requests[0].bindings), QStringList{SummerStatus});
    EXPECT_EQ(requests[0].value(SummerStatus), "2");
    EXPECT_EQ(oids(requests[1].bindings), (QStringList{AnnualStart, AnnualEnd}));
    EXPECT_EQ(requests[1].find(AnnualStart)->octets(), QByteArray::fromHex("19030200"));
    EXPECT_EQ(requests[1].find(AnnualEnd)->octets(), QByteArray::fromHex("1C0A031E"));

    // Opened again, the window shows the annual rows decoded from the device.
    dialog.reset();
    form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->cbxTimeStatus->currentText(), "annual");
    EXPECT_EQ(form->edtAnnualDayE->text(), "28");
    EXPECT_EQ(form->cbxAnnualMonthE->currentText(), "Oct");
    EXPECT_EQ(form->edtAnnualME->text(), "30");

    // A repeating rule: its rows shown and both checked.
    form->cbxTimeStatus->setCurrentText(QStringLiteral("repeating"));
    form->cbxTimeStatusChange();
    form->cbxRepeatWeekS->setCurrentIndex(1);
    form->cbxRepeatWeekdayS->setCurrentIndex(0);
    form->cbxRepeatMonthS->setCurrentIndex(3);
    form->edtRepeatHS->setText(QStringLiteral("2"));
    form->edtRepeatMS->setText(QStringLiteral("0"));
    form->cbxRepeatWeekE->setCurrentIndex(0);
    form->cbxRepeatWeekdayE->setCurrentIndex(0);
    form->cbxRepeatMonthE->setCurrentIndex(10);
    form->edtRepeatHE->setText(QStringLiteral("3"));
    form->edtRepeatME->setText(QStringLiteral("0"));
    // CheckAll(true) followed by unticking the status and offset leaves only the repeating rows.
    // Their written values are read back by snmpget rather than taken from the set log.
    form->CheckAll(true);
    form->CheckBox1->setChecked(false);
    form->CheckBox2->setChecked(false);
    form->SetCheckedBtnClick();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // Week index 1, weekday index 0 and month index 3 give 01 00 01 03 02 00. The end's week index
    // 0 ("last") gives 00 00 01 0A 03 00.
    EXPECT_EQ(octetsAt(RepeatStart), "01 00 01 03 02 00");
    EXPECT_EQ(octetsAt(RepeatEnd), "00 00 01 0A 03 00");
}

TEST_F(TimeSettingsTest, SummerTimeCountsOnlyTheBoxesOfTheRowsShown)
{
    struct Case {
        const char* status;
        QList<bool> ticked;         // CheckBox1 to CheckBox6 after Check All
        QStringList ruleWritten;    // the second request's OIDs; empty: no second request
    };
    const Case cases[] = {
        {"annual", {true, true, false, false, true, true}, {AnnualStart, AnnualEnd}},
        {"repeating", {true, true, true, true, false, false}, {RepeatStart, RepeatEnd}},
        {"disable", {true, true, false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case restarts the simulator, so the set log and the device values begin fresh.
        startSim();
        auto* form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
        ASSERT_NE(form, nullptr);
        boxes.clear();
        form->cbxTimeStatus->setCurrentText(QLatin1String(c.status));
        form->cbxTimeStatusChange();
        // Both rules filled in: 3rd Friday of April 01:15 to 1st Monday of September 04:45,
        // or 25 March 02:00 to 28 October 03:30.
        form->cbxRepeatWeekS->setCurrentIndex(3);
        form->cbxRepeatWeekdayS->setCurrentIndex(5);
        form->cbxRepeatMonthS->setCurrentIndex(4);
        form->edtRepeatHS->setText(QStringLiteral("1"));
        form->edtRepeatMS->setText(QStringLiteral("15"));
        form->cbxRepeatWeekE->setCurrentIndex(1);
        form->cbxRepeatWeekdayE->setCurrentIndex(1);
        form->cbxRepeatMonthE->setCurrentIndex(9);
        form->edtRepeatHE->setText(QStringLiteral("4"));
        form->edtRepeatME->setText(QStringLiteral("45"));
        form->edtAnnualDayS->setText(QStringLiteral("25"));
        form->cbxAnnualMonthS->setCurrentIndex(3);
        form->edtAnnualHS->setText(QStringLiteral("2"));
        form->edtAnnualMS->setText(QStringLiteral("0"));
        form->edtAnnualDayE->setText(QStringLiteral("28"));
        form->cbxAnnualMonthE->setCurrentIndex(10);
        form->edtAnnualHE->setText(QStringLiteral("3"));
        form->edtAnnualME->setText(QStringLiteral("30"));

        // Check All ticks only the boxes of the rows the status shows. Status and offset are
        // always ticked, and disable shows no rule rows at all.
        form->CheckAllBtn->click();
        const QList<QCheckBox*> all = {form->CheckBox1, form->CheckBox2, form->CheckBox3,
                                       form->CheckBox4, form->CheckBox5, form->CheckBox6};
        QList<bool> ticked;
        for (QCheckBox* box : all)
            ticked << box->isChecked();
        EXPECT_EQ(ticked, c.ticked);
        // A box of a hidden row ticked anyway is not counted either.
        for (QCheckBox* box : all)
            box->setChecked(true);
        // With every box forced on, the first request is always status plus offset. A second
        // request carries only the shown rule, and disable gets none.
        form->SetCheckedBtn->click();
        ASSERT_TRUE(settle());

        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        const auto requests = sim->sets();
        ASSERT_EQ(requests.size(), c.ruleWritten.isEmpty() ? 1 : 2);
        EXPECT_EQ(oids(requests[0].bindings), (QStringList{SummerStatus, SummerOffset}));
        if (!c.ruleWritten.isEmpty()) {
            EXPECT_EQ(oids(requests[1].bindings), c.ruleWritten);
        }
        if (c.ruleWritten.contains(AnnualStart)) {
            EXPECT_EQ(octetsAt(AnnualStart), "19 03 02 00");
            EXPECT_EQ(octetsAt(AnnualEnd), "1C 0A 03 1E");
        }
        if (c.ruleWritten.contains(RepeatStart)) {
            // 3rd (03) Friday (weekday index 5, octet 06) of April 01:15 gives 03 00 06 04 01 0F.
            // 1st Monday of September 04:45 gives 01 00 02 09 04 2D.
            EXPECT_EQ(octetsAt(RepeatStart), "03 00 06 04 01 0F");
            EXPECT_EQ(octetsAt(RepeatEnd), "01 00 02 09 04 2D");
        }
        // The device now runs the status chosen, and the window shows it.
        EXPECT_EQ(form->cbxTimeStatus->currentText(), QLatin1String(c.status));
        form->RefreshBtnClick();
        EXPECT_EQ(form->cbxTimeStatus->currentText(), QLatin1String(c.status));
    }
}

// Summer time values of another length from the agent: shown as nothing,
// told on the status line, nothing sent.
class SummerTimeBadAgentTest : public TimeSettingsTest {
protected:
    // Copies the default profile with the repeating start's value cut from six octets to five,
    // then points the simulator at the copy. If the profile cannot be read, no arguments are given
    // and the simulator runs its default.
    QStringList simArguments() const override
    {
        QFile original(VrxSimFixture::defaultProfile());
        if (!original.open(QIODevice::ReadOnly))
            return {};
        QString text = QString::fromUtf8(original.readAll());
        text.replace(QStringLiteral("1.3.6.1.4.1.32473.12.10.12.3.0 hex rw 02:00:01:03:02:00"),
                     QStringLiteral("1.3.6.1.4.1.32473.12.10.12.3.0 hex rw 02:00:01:03:02"));
        profile.open();
        profile.write(text.toUtf8());
        profile.flush();
        return {QStringLiteral("--profile"), profile.fileName()};
    }
    // The file is a member so it lives as long as the simulator using it; it is mutable because
    // simArguments() is const.
    mutable QTemporaryFile profile;
};

TEST_F(SummerTimeBadAgentTest, ValuesOfAnotherLengthAreNotShown)
{
    auto* form = open<TfrmSummerTime>({"Basic Configuration", "Time Management", "Summer Time"});
    ASSERT_NE(form, nullptr);
    // The raw field still shows the five octets read, while the decoded hour fields stay empty and
    // the status line carries BadValuesRead.
    EXPECT_EQ(form->edt_RepeatStart->text(), "0200010302");
    EXPECT_TRUE(form->edtRepeatHS->text().isEmpty());
    EXPECT_TRUE(form->edtRepeatHE->text().isEmpty());
    EXPECT_TRUE(status().contains(QLatin1String(TfrmSummerTime::BadValuesRead))) << status().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- Time Range ----

TEST(TimeRangeDays, TheCheckedDaysJoinedByCommas)
{
    // Boxes 0..6 are Monday..Sunday. Only checked days are joined, in that order, and no boxes
    // gives an empty string.
    const auto days = [](std::initializer_list<int> checked) {
        QList<bool> boxes(7, false);
        for (int day : checked)
            boxes[day] = true;
        return TTimeRangeForm::DaysText(boxes);
    };
    EXPECT_EQ(days({0, 4}), "MON,FRI");
    EXPECT_EQ(days({1, 4}), "TUE,FRI"); // never ",TUE,FRI"
    EXPECT_EQ(days({6}), "SUN");
    EXPECT_EQ(days({0, 1, 2, 3, 4, 5, 6}), "MON,TUE,WED,THU,FRI,SAT,SUN");
    EXPECT_EQ(days({}), "");
}

TEST_F(TimeSettingsTest, TimeRangeAddEditAndDelete)
{
    auto* form = open<TTimeRangeForm>({"Layer 2", "Time Range", "Time Range Management"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    // With no row selected, Edit and Delete start disabled.
    EXPECT_FALSE(form->EditBtn->isEnabled());
    EXPECT_FALSE(form->DeleteBtn->isEnabled());

    // The checks, in order, before anything is sent.
    struct Case {
        const char* what;
        const char* name;
        bool tuesday;
        const char* start;
        const char* end;
        const char* message;
    };
    // The checks run in this order, each case breaking only the check it names. Times must be
    // two-digit hh:mm:ss with the hour below 24, so "8:00" and "24:00:00" are refused.
    const Case refused[] = {
        {"no day", "night", false, "08:00:00", "17:00:00", TTimeRangeForm::SelectWeekdays},
        {"no start", "night", true, "", "17:00:00", TTimeRangeForm::SelectStartTime},
        {"no end", "night", true, "08:00:00", "", TTimeRangeForm::SelectEndTime},
        {"no name", "", true, "08:00:00", "17:00:00", TTimeRangeForm::InputRangeName},
        {"start of another form", "night", true, "8:00", "17:00:00", TTimeRangeForm::StartTimeForm},
        {"end past midnight", "night", true, "08:00:00", "24:00:00", TTimeRangeForm::EndTimeForm},
        {"end with letters", "night", true, "08:00:00", "ab:cd:ef", TTimeRangeForm::EndTimeForm},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        form->edtName->setText(QLatin1String(c.name));
        form->CheckBox2->setChecked(c.tuesday);
        form->edtStart->setText(QLatin1String(c.start));
        form->edtEnd->setText(QLatin1String(c.end));
        form->AddBtnClick();
        EXPECT_EQ(boxes, QStringList{QLatin1String(c.message)});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // Tuesday and Friday: the days text has no leading comma.
    boxes.clear();
    form->edtName->setText(QStringLiteral("night"));
    form->CheckBox2->setChecked(true);
    form->CheckBox5->setChecked(true);
    form->edtStart->setText(QStringLiteral("22:00:00"));
    form->edtEnd->setText(QStringLiteral("06:00:00"));
    // Add sends the days text in column 2 and status 4 (createAndGo) in column 5 in one request.
    // The agent keeps the text exactly, quoted by snmpget.
    form->AddBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sim->sets().size(), 1);
    EXPECT_EQ(sim->sets()[0].value(RangeColumn + "2" + NightRow), "TUE,FRI");
    EXPECT_EQ(sim->sets()[0].value(RangeColumn + "5" + NightRow), "4");
    EXPECT_EQ(sim->snmpget(RangeColumn + "2" + NightRow), "\"TUE,FRI\"") << "kept as written";

    // Selecting the row shows its days; Edit twice writes what the boxes say.
    const auto selectNight = [&] {
        for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
            if (form->ListView1->topLevelItem(i)->text(0) == "night")
                form->ListView1->setCurrentItem(form->ListView1->topLevelItem(i));
    };
    selectNight();
    ASSERT_TRUE(form->EditBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    EXPECT_FALSE(form->edtName->isEnabled());
    QList<bool> shown;
    for (QCheckBox* box : form->DayBoxes())
        shown << box->isChecked();
    EXPECT_EQ(shown, (QList<bool>{false, true, false, false, true, false, false}));
    form->CheckBox1->setChecked(true);
    form->CheckBox2->setChecked(false);
    // A successful Edit clears the selection, disabling Edit and enabling Add again. The row must
    // therefore be selected once more before the second Edit.
    form->EditBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(form->EditBtn->isEnabled());
    EXPECT_TRUE(form->AddBtn->isEnabled());
    selectNight();
    form->CheckBox7->setChecked(true);
    form->EditBtnClick();
    ASSERT_TRUE(settle());
    auto requests = sim->sets();
    ASSERT_EQ(requests.size(), 3);
    // DayBoxes() follows CheckBox1..CheckBox7, Monday to Sunday. After ticking Monday and
    // unticking Tuesday the text is "MON,FRI"; adding Sunday gives "MON,FRI,SUN".
    EXPECT_EQ(requests[1].value(RangeColumn + "2" + NightRow), "MON,FRI");
    EXPECT_EQ(requests[2].value(RangeColumn + "2" + NightRow), "MON,FRI,SUN");

    // A days text as another switch spells it ticks the same boxes.
    const std::pair<const char*, QList<bool>> spellings[] = {
        {"Mon,Fri", {true, false, false, false, true, false, false}},
        {"sun,Wed", {false, false, true, false, false, false, true}},
        {"TUE,sat", {false, true, false, false, false, true, false}},
    };
    for (const auto& [days, ticked] : spellings) {
        SCOPED_TRACE(days);
        // The days are rewritten straight on the agent. Reading them back must match names in any
        // letter case and any order.
        snmpset(RangeColumn + "2" + NightRow, "s", QLatin1String(days));
        form->RefreshBtnClick();
        ASSERT_TRUE(settle());
        selectNight();
        QList<bool> dayBoxes;
        for (QCheckBox* box : form->DayBoxes())
            dayBoxes << box->isChecked();
        EXPECT_EQ(dayBoxes, ticked);
    }

    // Delete sends the row's status alone.
    selectNight();
    form->DeleteBtnClick();
    ASSERT_TRUE(settle());
    requests = sim->sets();
    // These direct snmpset calls are logged too. The one add, two edits, three spellings and one
    // delete make seven requests, 4 + 3.
    ASSERT_EQ(requests.size(), 4 + qsizetype(std::size(spellings)));
    EXPECT_EQ(oids(requests.last().bindings), QStringList{RangeColumn + "5" + NightRow});
    EXPECT_EQ(requests.last().value(RangeColumn + "5" + NightRow), "6");
    for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
        EXPECT_NE(form->ListView1->topLevelItem(i)->text(0), "night");
}

} // namespace

namespace {

// A refused write gives every field back its place: the next Set Checked
// sends what is checked then.
class NetworkTimeRefusedTest : public TimeSettingsTest {
protected:
    QStringList simArguments() const override
    {
        // The simulator fails every write to SNTP server 1 with commitFailed.
        return {QStringLiteral("--fail-set"), SntpServer1 + QStringLiteral("=commitFailed")};
    }
};

TEST_F(NetworkTimeRefusedTest, SetCheckedRestoresTheFlagsAfterAFailure)
{
    auto* form = open<TfrmNetwroktime>({"Basic Configuration", "Time Management", "Network Time"});
    ASSERT_NE(form, nullptr);
    form->ED_Server1IPAddress->setText(QStringLiteral("192.0.2.10"));
    form->CheckBox_Server1IP->setChecked(true);
    form->SetCheckedBtnClick();
    ASSERT_TRUE(settle());
    // The failure gives exactly one message box and leaves the server's box ticked for another
    // try. In the request's var list every entry is writable again except the one at index 1.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(form->CheckBox_Server1IP->isChecked()); // kept for another try
    for (int i = 0; i < form->Binding()->Request.varList.count(); ++i)
        EXPECT_EQ(form->Binding()->Request.varList.isWritable(i), i != 1) << i;

    // With only the state ticked, the next Set Checked sends SntpState alone. The failed server
    // flag must not carry over, and the log also holds the first, refused request.
    form->CheckAll(false);
    form->CheckBox_TimeState->setChecked(true);
    form->SetCheckedBtnClick();
    ASSERT_TRUE(settle());
    const auto requests = sim->sets();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(oids(requests[0].bindings), QStringList{SntpServer1});
    EXPECT_EQ(oids(requests[1].bindings), QStringList{SntpState});
}

} // namespace
