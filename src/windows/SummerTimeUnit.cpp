/*
 * Edits the device's summer-time settings: a status naming which rule applies, an offset, and one
 * rule. A repeating rule is a week, weekday, month and time; an annual rule is a day, month and
 * time. Each rule is kept on the device as start and end hex texts held in four hidden bound
 * edits. The Decode functions turn those texts into the visible fields after a read, and the
 * Encode functions turn the fields back before a write. Reads are chained from the status
 * callback, and Set Checked writes the status first and then one rule, each only for ticked boxes.
 */
#include "windows/SummerTimeUnit.h"

#include "data/DataTimeForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TfrmSummerTime> registered;

// Positions in the three descriptor tables.
constexpr int Status = 0;
constexpr int Offset = 1;
constexpr int Start = 0;
constexpr int End = 1;

// Index 0 is "none", so a month's index equals its number from 1 to 12, the value the encoders
// write.
const QStringList MonthNames = {QStringLiteral("none"), QStringLiteral("Jan"), QStringLiteral("Feb"),
                                QStringLiteral("Mar"),  QStringLiteral("Apr"), QStringLiteral("May"),
                                QStringLiteral("Jun"),  QStringLiteral("Jul"), QStringLiteral("Aug"),
                                QStringLiteral("Sep"),  QStringLiteral("Oct"), QStringLiteral("Nov"),
                                QStringLiteral("Dec")};
// The index, 0 for "last" and 1 to 4 for the rest, is what the week octet holds.
const QStringList WeekNames = {QStringLiteral("last"), QStringLiteral("1st"), QStringLiteral("2nd"),
                               QStringLiteral("3rd"), QStringLiteral("4th")};
// Sun is index 0 here, but the encoding adds one, so Sun goes out as 1 and DecodeRepeating
// subtracts it again.
const QStringList WeekdayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                                  QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                                  QStringLiteral("Sat")};
// Twelve digits are six octets: week, a two-octet weekday, month, hour and minute. Eight digits
// are four octets: day, month, hour and minute.
constexpr int RepeatDigits = 12;
constexpr int AnnualDigits = 8;
// The only offsets WriteStatus lets through; they are the same list the offset label names.
const int AllowedOffsets[] = {30, 60, 90, 120};

bool validClock(int hour, int minute)
{
    // Hours run from 0 to 23 and minutes from 0 to 59, so the -1 that numberIn gives for a blank
    // fails here.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

// A number typed into an edit; -1 when the text is none.
int numberIn(const QLineEdit* edit)
{
    bool ok = false;
    // The text is trimmed, so " 5 " reads as 5. A typed -1 cannot be told apart from no number,
    // and both fail every later range check.
    const int value = edit->text().trimmed().toInt(&ok);
    return ok ? value : -1;
}

// The octets of a hexadecimal text of the given length.
std::optional<QByteArray> octetsOf(const QString& hex, int digits)
{
    // Length is checked first: a four-digit text checked against 8 digits fails here.
    if (hex.size() != digits)
        return std::nullopt;
    const QByteArray octets = QByteArray::fromHex(hex.toLatin1());
    // The round trip refuses any text containing a character that is not a hex digit, and
    // comparing in upper case accepts letters of either case.
    if (octets.size() * 2 != digits || octets.toHex().toUpper() != hex.toUpper().toLatin1())
        return std::nullopt;
    return octets;
}
} // namespace

// Example: 1st (1), Sun (0), Mar (3) at 02:00 gives 01 0001 03 02 00, that is "010001030200". Any
// index outside its list, including -1 from a combo with no choice, gives no text.
std::optional<QString> TfrmSummerTime::EncodeRepeating(const Repeating& value)
{
    if (value.week < 0 || value.week >= WeekNames.size() || value.weekday < 0 || value.weekday >= WeekdayNames.size()
        || value.month < 0 || value.month > 12 || !validClock(value.hour, value.minute))
        return std::nullopt;
    return QString::asprintf("%02X%04X%02X%02X%02X", value.week, value.weekday + 1, value.month, value.hour,
                             value.minute);
}

// Example: 15 Jun at 14:30 gives 0F 06 0E 1E, that is "0F060E1E". Day 31 in April fails because
// DaysOfMonth(4) is 30.
std::optional<QString> TfrmSummerTime::EncodeAnnual(const Annual& value)
{
    if (value.month < 0 || value.month > 12 || !validClock(value.hour, value.minute))
        return std::nullopt;
    // A real month has days 1 to its last; "none" has only day 0.
    const int firstDay = value.month == 0 ? 0 : 1;
    if (value.day < firstDay || value.day > DaysOfMonth(value.month))
        return std::nullopt;
    return QString::asprintf("%02X%02X%02X%02X", value.day, value.month, value.hour, value.minute);
}

// Octets 1 and 2 form the weekday plus one, so "010001030200" gives week 1, weekday 0, month 3 and
// 2:00. EncodeRepeating then serves only as the range check, so a stored weekday of 8, or one of 0
// (which becomes -1), is refused.
std::optional<TfrmSummerTime::Repeating> TfrmSummerTime::DecodeRepeating(const QString& hex)
{
    const auto octets = octetsOf(hex, RepeatDigits);
    if (!octets)
        return std::nullopt;
    // Going through unsigned char keeps each octet between 0 and 255, never negative.
    const auto at = [&octets](int i) { return int(static_cast<unsigned char>(octets->at(i))); };
    const Repeating value{at(0), (at(1) << 8 | at(2)) - 1, at(3), at(4), at(5)};
    if (!EncodeRepeating(value))
        return std::nullopt;
    return value;
}

std::optional<TfrmSummerTime::Annual> TfrmSummerTime::DecodeAnnual(const QString& hex)
{
    const auto octets = octetsOf(hex, AnnualDigits);
    if (!octets)
        return std::nullopt;
    const auto at = [&octets](int i) { return int(static_cast<unsigned char>(octets->at(i))); };
    const Annual value{at(0), at(1), at(2), at(3)};
    // Octets cannot be negative, so only upper bounds are tested, and the day is checked against
    // 31 alone, not against its month.
    if (value.month > 12 || !validClock(value.hour, value.minute) || value.day > 31)
        return std::nullopt;
    return value;
}

// February always has 28 days here, and any number outside 1 to 12 other than 0 gets 31.
int TfrmSummerTime::DaysOfMonth(int month)
{
    switch (month) {
    case 0:
        return 0;
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

TfrmSummerTime::TfrmSummerTime(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Summer Time"));
    BuildLayout();
    // If a binding throws, the pointers after it stay null and the error goes to the status line.
    try {
        m_status = CreateBinding(DataTimeForms::summerTimeStatus, 0, 0);
        m_status->BindDropDownList(Status, cbxTimeStatus);
        m_status->BindEdit(Offset, QStringLiteral("%i{n30x120l3}"), edtTimeOffset);
        m_repeating = CreateBinding(DataTimeForms::summerTimeRepeating, 0, 0);
        m_repeating->BindEdit(Start, QStringLiteral("%s"), edt_RepeatStart);
        m_repeating->BindEdit(End, QStringLiteral("%s"), edt_RepeatEnd);
        m_annual = CreateBinding(DataTimeForms::summerTimeAnnual, 0, 0);
        m_annual->BindEdit(Start, QStringLiteral("%s"), edt_AnnualStart);
        m_annual->BindEdit(End, QStringLiteral("%s"), edt_AnnualEnd);
        // The reads go through the event loop, one after the other: the
        // rule read follows the status that says which rule there is.
        m_status->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError& result) {
            // A failed status read leaves both rules unread.
            if (result.code == 0)
                StatusRead();
        });
        m_repeating->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError& result) {
            if (result.code == 0)
                ShowRepeating();
        });
        m_annual->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError& result) {
            if (result.code == 0)
                ShowAnnual();
        });
        // Only a user's choice fires activated; after a read, StatusRead calls the same function
        // itself.
        connect(cbxTimeStatus, &QComboBox::activated, this, [this] { cbxTimeStatusChange(); });
        ReadAll();
    } catch (const NmException& error) {
        StatusPanel()->setText(error.message());
    }
    // The window is marked ready here whether or not a read started or an exception was caught.
    Bindings()->setReady(true);
}

TfrmSummerTime::~TfrmSummerTime() = default;

// The widgets are stored in column order, so BuildLayout places them and cbxTimeStatusChange shows
// or hides them as one row. The item lists are added in the order their indexes are encoded.
TfrmSummerTime::Row TfrmSummerTime::MakeRepeatingRow(const QString& caption, QComboBox*& week, QComboBox*& weekday,
                                                     QComboBox*& month, QLineEdit*& hour, QLineEdit*& minute,
                                                     QCheckBox* check)
{
    Row row;
    row.check = check;
    row.widgets << new QLabel(caption, this) << week << weekday << month << hour << new QLabel(QStringLiteral(":"), this)
                << minute << check;
    week->addItems(WeekNames);
    weekday->addItems(WeekdayNames);
    month->addItems(MonthNames);
    return row;
}

TfrmSummerTime::Row TfrmSummerTime::MakeAnnualRow(const QString& caption, QLineEdit*& day, QComboBox*& month,
                                                  QLineEdit*& hour, QLineEdit*& minute, QCheckBox* check)
{
    Row row;
    row.check = check;
    row.widgets << new QLabel(caption, this) << day << month << hour << new QLabel(QStringLiteral(":"), this) << minute
                << check;
    month->addItems(MonthNames);
    return row;
}

void TfrmSummerTime::BuildLayout()
{
    VRX_NAMED(cbxTimeStatus, this);
    VRX_NAMED(CheckBox1, this);
    VRX_NAMED(edtTimeOffset, this);
    VRX_NAMED(CheckBox2, this);
    // These hold the raw hex texts; the constructor binds them to the rule tables.
    for (QLineEdit** hidden : {&edt_RepeatStart, &edt_RepeatEnd, &edt_AnnualStart, &edt_AnnualEnd}) {
        *hidden = new QLineEdit(this);
        (*hidden)->hide();
    }
    edt_RepeatStart->setObjectName(QStringLiteral("edt_RepeatStart"));
    edt_RepeatEnd->setObjectName(QStringLiteral("edt_RepeatEnd"));
    edt_AnnualStart->setObjectName(QStringLiteral("edt_AnnualStart"));
    edt_AnnualEnd->setObjectName(QStringLiteral("edt_AnnualEnd"));
    VRX_NAMED(cbxRepeatWeekS, this);
    VRX_NAMED(cbxRepeatWeekdayS, this);
    VRX_NAMED(cbxRepeatMonthS, this);
    VRX_NAMED(edtRepeatHS, this);
    VRX_NAMED(edtRepeatMS, this);
    VRX_NAMED(CheckBox3, this);
    VRX_NAMED(cbxRepeatWeekE, this);
    VRX_NAMED(cbxRepeatWeekdayE, this);
    VRX_NAMED(cbxRepeatMonthE, this);
    VRX_NAMED(edtRepeatHE, this);
    VRX_NAMED(edtRepeatME, this);
    VRX_NAMED(CheckBox4, this);
    VRX_NAMED(edtAnnualDayS, this);
    VRX_NAMED(cbxAnnualMonthS, this);
    VRX_NAMED(edtAnnualHS, this);
    VRX_NAMED(edtAnnualMS, this);
    VRX_NAMED(CheckBox5, this);
    VRX_NAMED(edtAnnualDayE, this);
    VRX_NAMED(cbxAnnualMonthE, this);
    VRX_NAMED(edtAnnualHE, this);
    VRX_NAMED(edtAnnualME, this);
    VRX_NAMED(CheckBox6, this);
    m_repeatStartRow = MakeRepeatingRow(QStringLiteral("Repeat Summer Time Start"), cbxRepeatWeekS, cbxRepeatWeekdayS,
                                        cbxRepeatMonthS, edtRepeatHS, edtRepeatMS, CheckBox3);
    m_repeatEndRow = MakeRepeatingRow(QStringLiteral("Repeat Summer Time End"), cbxRepeatWeekE, cbxRepeatWeekdayE,
                                      cbxRepeatMonthE, edtRepeatHE, edtRepeatME, CheckBox4);
    m_annualStartRow = MakeAnnualRow(QStringLiteral("Annual Summer Time Start"), edtAnnualDayS, cbxAnnualMonthS,
                                     edtAnnualHS, edtAnnualMS, CheckBox5);
    m_annualEndRow = MakeAnnualRow(QStringLiteral("Annual Summer Time End"), edtAnnualDayE, cbxAnnualMonthE,
                                   edtAnnualHE, edtAnnualME, CheckBox6);

    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetCheckedBtn = MakeButton("SetCheckedBtn", QStringLiteral("Set Checked"), [this] { SetCheckedBtnClick(); });
    CheckAllBtn = MakeButton("CheckAllBtn", QStringLiteral("Check All"), [this] { CheckAll(true); });
    ClearChecksBtn = MakeButton("ClearChecksBtn", QStringLiteral("Clear Checks"), [this] { CheckAll(false); });
    CloseBtn = MakeButton("CloseBtn", QStringLiteral("Close"), [this] { close(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Time Status"), this), 0, 0);
    grid->addWidget(cbxTimeStatus, 0, 1, 1, 3);
    grid->addWidget(CheckBox1, 0, 7);
    grid->addWidget(new QLabel(QStringLiteral("Time Offset [30,60,90,120]"), this), 1, 0);
    grid->addWidget(edtTimeOffset, 1, 1, 1, 3);
    grid->addWidget(CheckBox2, 1, 7);
    int line = 2;
    // The check box goes in grid column 7, under CheckBox1 and CheckBox2. A repeating row has
    // eight widgets, filling columns 0 to 6 and then 7. An annual row has seven, filling 0 to 5
    // and then 7, so column 6 stays empty.
    for (const Row* row : {&m_repeatStartRow, &m_repeatEndRow, &m_annualStartRow, &m_annualEndRow}) {
        const int fields = int(row->widgets.size());
        for (int i = 0; i < fields; ++i)
            grid->addWidget(row->widgets[i], line, i == fields - 1 ? 7 : i);
        ++line;
    }
    // The rows take grid rows 2 to 5, so grid row 6 takes the spare height.
    grid->setRowStretch(line, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, SetCheckedBtn, CheckAllBtn, ClearChecksBtn, CloseBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(grid, buttons, StatusBar1);
    resize(720, 300);
}

// "disable", or any other text, hides all four rows. Every row box is cleared, so no tick survives
// a change of status.
void TfrmSummerTime::cbxTimeStatusChange()
{
    const QString status = cbxTimeStatus->currentText();
    const bool repeating = status == QLatin1String("repeating");
    const bool annual = status == QLatin1String("annual");
    for (Row* row : {&m_repeatStartRow, &m_repeatEndRow, &m_annualStartRow, &m_annualEndRow}) {
        const bool shown = (row == &m_repeatStartRow || row == &m_repeatEndRow) ? repeating : annual;
        for (QWidget* widget : row->widgets)
            widget->setVisible(shown);
        row->check->setChecked(false);
    }
}

void TfrmSummerTime::ReadAll()
{
    // Only the status is read here; the matching rule is read from its callback.
    m_status->Request.active = true;
    m_status->Get(); // a failure is on the status line
}

void TfrmSummerTime::StatusRead()
{
    // Visibility must follow the status just read, because Ticked and CheckAll go by whether a
    // row's box is hidden.
    cbxTimeStatusChange();
    const QString status = cbxTimeStatus->currentText();
    if (status == QLatin1String("disable"))
        return;
    try {
        if (status == QLatin1String("repeating")) {
            m_repeating->Request.active = true;
            m_repeating->Get();
        } else if (status == QLatin1String("annual")) {
            m_annual->Request.active = true;
            m_annual->Get();
        } else {
            // The status text is none the window knows, so no rule is read.
            NmDialogs::showMessage(this, QLatin1String(StatusError));
        }
    } catch (const NmException& error) {
        StatusPanel()->setText(error.message());
    }
}

void TfrmSummerTime::ShowRepeating()
{
    const auto start = DecodeRepeating(edt_RepeatStart->text());
    const auto end = DecodeRepeating(edt_RepeatEnd->text());
    // Values the window cannot show leave the fields as they were.
    if (!start || !end) {
        m_repeating->ShowStatus(QLatin1String(BadValuesRead));
        return;
    }
    const auto show = [](const Repeating& value, QComboBox* week, QComboBox* weekday, QComboBox* month,
                         QLineEdit* hour, QLineEdit* minute) {
        // The decoded numbers are combo indexes, so the weekday is already back to 0 for Sun.
        week->setCurrentIndex(value.week);
        weekday->setCurrentIndex(value.weekday);
        month->setCurrentIndex(value.month);
        hour->setText(QString::number(value.hour));
        minute->setText(QString::number(value.minute));
    };
    show(*start, cbxRepeatWeekS, cbxRepeatWeekdayS, cbxRepeatMonthS, edtRepeatHS, edtRepeatMS);
    show(*end, cbxRepeatWeekE, cbxRepeatWeekdayE, cbxRepeatMonthE, edtRepeatHE, edtRepeatME);
}

void TfrmSummerTime::ShowAnnual()
{
    const auto start = DecodeAnnual(edt_AnnualStart->text());
    const auto end = DecodeAnnual(edt_AnnualEnd->text());
    if (!start || !end) {
        m_annual->ShowStatus(QLatin1String(BadValuesRead));
        return;
    }
    const auto show = [](const Annual& value, QLineEdit* day, QComboBox* month, QLineEdit* hour, QLineEdit* minute) {
        day->setText(QString::number(value.day));
        month->setCurrentIndex(value.month);
        hour->setText(QString::number(value.hour));
        minute->setText(QString::number(value.minute));
    };
    show(*start, edtAnnualDayS, cbxAnnualMonthS, edtAnnualHS, edtAnnualMS);
    show(*end, edtAnnualDayE, cbxAnnualMonthE, edtAnnualHE, edtAnnualME);
}

// Refused while any binding is busy, not only the status, because a rule read may still be
// running.
void TfrmSummerTime::RefreshBtnClick()
{
    if (!m_status || Bindings()->anyBusy())
        return;
    try {
        ReadAll();
    } catch (const NmException& error) {
        StatusPanel()->setText(error.message());
    }
}

bool TfrmSummerTime::Ticked(const Row& row)
{
    // A row hidden by cbxTimeStatusChange has its box hidden too, so it never counts, ticked or
    // not.
    return !row.check->isHidden() && row.check->isChecked();
}

void TfrmSummerTime::CheckAll(bool checked)
{
    // The status and offset boxes follow the button whatever the status.
    CheckBox1->setChecked(checked);
    CheckBox2->setChecked(checked);
    // A hidden row's box is only ever cleared.
    for (const Row* row : {&m_repeatStartRow, &m_repeatEndRow, &m_annualStartRow, &m_annualEndRow})
        row->check->setChecked(checked && !row->check->isHidden());
}

TfrmSummerTime::Repeating TfrmSummerTime::RepeatingFields(QComboBox* week, QComboBox* weekday, QComboBox* month,
                                                          QLineEdit* hour, QLineEdit* minute) const
{
    // A blank or non-numeric hour or minute becomes -1, which EncodeRepeating refuses.
    return {week->currentIndex(), weekday->currentIndex(), month->currentIndex(), numberIn(hour), numberIn(minute)};
}

TfrmSummerTime::Annual TfrmSummerTime::AnnualFields(QLineEdit* day, QComboBox* month, QLineEdit* hour,
                                                    QLineEdit* minute) const
{
    return {numberIn(day), month->currentIndex(), numberIn(hour), numberIn(minute)};
}

bool TfrmSummerTime::WriteStatus()
{
    // The offset is checked only when it is to be written. With CheckBox2 ticked, 45 or a blank
    // (-1) is refused, and the status is not written either.
    if (CheckBox2->isChecked()) {
        const int offset = numberIn(edtTimeOffset);
        if (std::find(std::begin(AllowedOffsets), std::end(AllowedOffsets), offset) == std::end(AllowedOffsets)) {
            NmDialogs::showMessage(this, QLatin1String(OffsetError));
            return false;
        }
    }
    return RunWrites(
        *m_status,
        [this](NmVarFlagGuard& flags) {
            // Unticked columns are left out, so ticking only CheckBox1 sends the status without
            // the offset.
            if (!CheckBox1->isChecked())
                flags.exclude({Status});
            if (!CheckBox2->isChecked())
                flags.exclude({Offset});
            return m_status->Set(false, true);
        },
        false);
}

bool TfrmSummerTime::WriteAnnual()
{
    // Start and end are written together, so ticking only one of them is refused.
    if (!Ticked(m_annualStartRow) || !Ticked(m_annualEndRow)) {
        NmDialogs::showMessage(this, QLatin1String(AnnualTogether));
        return false;
    }
    const auto start = EncodeAnnual(AnnualFields(edtAnnualDayS, cbxAnnualMonthS, edtAnnualHS, edtAnnualMS));
    const auto end = EncodeAnnual(AnnualFields(edtAnnualDayE, cbxAnnualMonthE, edtAnnualHE, edtAnnualME));
    if (!start || !end) {
        NmDialogs::showMessage(this, QLatin1String(TimeError));
        return false;
    }
    // The bound hidden edits must hold the encoded texts before the write, because they are what
    // Set sends.
    edt_AnnualStart->setText(*start);
    edt_AnnualEnd->setText(*end);
    return RunWrites(*m_annual, [this](NmVarFlagGuard&) { return m_annual->Set(false, true); }, false);
}

bool TfrmSummerTime::WriteRepeating()
{
    if (!Ticked(m_repeatStartRow) || !Ticked(m_repeatEndRow)) {
        NmDialogs::showMessage(this, QLatin1String(RepeatTogether));
        return false;
    }
    const auto start = EncodeRepeating(
        RepeatingFields(cbxRepeatWeekS, cbxRepeatWeekdayS, cbxRepeatMonthS, edtRepeatHS, edtRepeatMS));
    const auto end = EncodeRepeating(
        RepeatingFields(cbxRepeatWeekE, cbxRepeatWeekdayE, cbxRepeatMonthE, edtRepeatHE, edtRepeatME));
    if (!start || !end) {
        NmDialogs::showMessage(this, QLatin1String(TimeError));
        return false;
    }
    // As in WriteAnnual, the bound edits get the texts before the write.
    edt_RepeatStart->setText(*start);
    edt_RepeatEnd->setText(*end);
    return RunWrites(*m_repeating, [this](NmVarFlagGuard&) { return m_repeating->Set(false, true); }, false);
}

void TfrmSummerTime::SetCheckedBtnClick()
{
    if (!m_status || RefuseWhileBusy(*m_status))
        return;
    // If the status is refused or its write fails, no rule is written.
    if ((CheckBox1->isChecked() || CheckBox2->isChecked()) && !WriteStatus())
        return;
    const bool repeatChecked = Ticked(m_repeatStartRow) || Ticked(m_repeatEndRow);
    // With no rule box ticked, the status was all there was to write.
    if (!repeatChecked && !Ticked(m_annualStartRow) && !Ticked(m_annualEndRow))
        return;
    // The annual boxes count only when no repeating box is checked.
    if (repeatChecked)
        WriteRepeating();
    else
        WriteAnnual();
}
