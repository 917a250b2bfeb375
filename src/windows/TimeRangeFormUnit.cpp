/*
 * Edits the device's time range table, where each row is a name, a set of weekdays, a daily start
 * and end time and a row status, listed in ListView1 and bound column by column to the edits below
 * it. The weekdays column is bound to the hidden tempText, not to the seven check boxes. A
 * selection parses tempText's comma text into the boxes, and CheckDetails writes the boxes back
 * into it just before a write. Add, Edit and Delete each send one Set through RunWrites, which
 * reads the table again when the write goes through. Add and Delete choose the row status first.
 */
#include "windows/TimeRangeFormUnit.h"

#include "data/DataTimeForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TTimeRangeForm> registered;

// Positions in the time range table.
constexpr int RangeName = 0;
constexpr int SelectDays = 1;
constexpr int StartTime = 2;
constexpr int EndTime = 3;
// RowStatus is also the one column DeleteBtnClick tells the flag guard to send.
constexpr int RowStatus = 4;

// What the days text calls each day, Monday first; a row's text is read
// without regard to case ("MON,FRI" as written, "Mon,Fri" as some
// switches spell it).
const char* const WrittenDays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
const char* const DayCaptions[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
} // namespace

// Reads at most seven flags, so extra entries are ignored and an empty list gives an empty text.
// For example, flags false,true,false,false,true,false,false give "TUE,FRI".
QString TTimeRangeForm::DaysText(const QList<bool>& checkedMondayFirst)
{
    // Only the checked days, joined by commas: no leading comma when Monday
    // is not among them.
    QStringList days;
    for (int i = 0; i < checkedMondayFirst.size() && i < 7; ++i)
        if (checkedMondayFirst[i])
            days << QLatin1String(WrittenDays[i]);
    return days.join(QLatin1Char(','));
}

// Hours may have one or two digits, while minutes and seconds need two: "9:05:00" and "23:59:59"
// pass, but "24:00:00", "12:60:00" and "12:5:00" do not.
bool TTimeRangeForm::IsDailyTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([01]?\\d|2[0-3]):[0-5]\\d:[0-5]\\d$"));
    return form.match(text).hasMatch();
}

TTimeRangeForm::TTimeRangeForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Time Range Management"));
    VRX_NAMED(ListView1, this);
    VRX_NAMED(edtName, this);
    VRX_NAMED(tempText, this);
    // tempText only carries the days column between the binding and the check boxes, so it is
    // never shown.
    tempText->hide();
    VRX_NAMED(edtStart, this);
    VRX_NAMED(edtEnd, this);
    VRX_NAMED(cbxStatus, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    EditBtn = MakeButton("EditBtn", QStringLiteral("Edit"), [this] { EditBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    CloseBtn = MakeButton("CloseBtn", QStringLiteral("Close"), [this] { close(); });

    auto* weekdays = new QGroupBox(QStringLiteral("Weekdays"), this);
    auto* dayGrid = new QGridLayout(weekdays);
    QCheckBox** boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
    // Four boxes to a row: i / 4 and i % 4 put Monday to Thursday in row 0 and Friday to Sunday in
    // row 1.
    for (int i = 0; i < 7; ++i) {
        *boxes[i] = new QCheckBox(QLatin1String(DayCaptions[i]), weekdays);
        (*boxes[i])->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        dayGrid->addWidget(*boxes[i], i / 4, i % 4);
    }
    auto* daily = new QGroupBox(QStringLiteral("Daily"), this);
    auto* dailyForm = new QFormLayout(daily);
    dailyForm->addRow(QStringLiteral("Start Time"), edtStart);
    dailyForm->addRow(QStringLiteral("End Time"), edtEnd);
    dailyForm->addRow(QString(), new QLabel(QStringLiteral("(Time hh:mm:ss )"), daily));
    auto* nameForm = new QFormLayout;
    nameForm->addRow(QStringLiteral("Range Name"), edtName);
    nameForm->addRow(QStringLiteral("Status"), cbxStatus);

    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(nameForm);
    left->addWidget(weekdays);
    left->addWidget(daily);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, EditBtn, AddBtn, DeleteBtn, CloseBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(620, 520);

    // If any step raises, the rest of the set-up, including the first read, is skipped. The catch
    // then makes the window ready so it can still be closed, and shows the error in panel 0.
    try {
        m_binding = CreateBinding(DataTimeForms::timeRangeTable, 3, 1, ListView1);
        m_binding->BindEdit(RangeName, QStringLiteral("%s"), edtName);
        m_binding->BindControl(SelectDays, tempText);
        m_binding->BindEdit(StartTime, QStringLiteral("%s"), edtStart);
        m_binding->BindEdit(EndTime, QStringLiteral("%s"), edtEnd);
        m_binding->BindDropDownList(RowStatus, cbxStatus);
        // Each get result turns all seven day boxes on, whatever its error argument holds.
        m_binding->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError&) {
            for (QCheckBox* box : DayBoxes())
                box->setEnabled(true);
        });
        // After the binding's own handler has put the row into the controls.
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { ListView1Click(); });
        EditBtn->setEnabled(false);
        DeleteBtn->setEnabled(false);
        StartRead(*m_binding);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Edit and Delete end up off whether set-up succeeded or raised, since no row is selected yet.
    EditBtn->setEnabled(false);
    DeleteBtn->setEnabled(false);
}

TTimeRangeForm::~TTimeRangeForm() = default;

QList<QCheckBox*> TTimeRangeForm::DayBoxes() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
}

// Returns the detail to entering a new row: name and status are open again, no status is chosen
// (index -1), and every field and box is empty.
void TTimeRangeForm::ResetDetail()
{
    EditBtn->setEnabled(false);
    DeleteBtn->setEnabled(false);
    AddBtn->setEnabled(true);
    edtName->setEnabled(true);
    cbxStatus->setEnabled(true);
    cbxStatus->setCurrentIndex(-1);
    edtStart->clear();
    edtEnd->clear();
    edtName->clear();
    for (QCheckBox* box : DayBoxes())
        box->setChecked(false);
}

void TTimeRangeForm::ListView1Click()
{
    // A cleared selection, such as after a refresh, leaves nothing to edit or delete.
    if (ListView1->selectedItems().isEmpty()) {
        ResetDetail();
        return;
    }
    EditBtn->setEnabled(true);
    DeleteBtn->setEnabled(true);
    AddBtn->setEnabled(false);
    // While a row is selected, name and status stay locked, and Add stays off.
    edtName->setEnabled(false);
    cbxStatus->setEnabled(false);
    // The binding has already put the row's days text into tempText; parts are trimmed, so "MON,
    // sat" checks Monday and Saturday.
    QStringList days = tempText->text().split(QLatin1Char(','));
    for (QString& day : days)
        day = day.trimmed();
    const QList<QCheckBox*> boxes = DayBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(days.contains(QLatin1String(WrittenDays[i]), Qt::CaseInsensitive));
}

void TTimeRangeForm::RefreshBtnClick()
{
    // A click during a read or write is ignored without a message, unlike the write buttons.
    if (!m_binding || !Ready() || m_binding->Busy)
        return;
    StartRead(*m_binding);
}

bool TTimeRangeForm::CheckDetails()
{
    QList<bool> checked;
    for (QCheckBox* box : DayBoxes())
        checked << box->isChecked();
    // The checks run in order and stop at the first failure: a weekday, then both times present,
    // then both in hh:mm:ss form.
    if (!checked.contains(true)) {
        FormInputChecks::Refuse(CheckBox1, QLatin1String(SelectWeekdays));
        return false;
    }
    if (!FormInputChecks::RequireText(edtStart, QLatin1String(SelectStartTime))
        || !FormInputChecks::RequireText(edtEnd, QLatin1String(SelectEndTime)))
        return false;
    // Malformed times are refused here rather than by the device.
    if (!IsDailyTime(edtStart->text())) {
        FormInputChecks::Refuse(edtStart, QLatin1String(StartTimeForm));
        return false;
    }
    if (!IsDailyTime(edtEnd->text())) {
        FormInputChecks::Refuse(edtEnd, QLatin1String(EndTimeForm));
        return false;
    }
    // Only after every check passes are the boxes written into tempText, so the days column the
    // binding sends matches the boxes.
    tempText->setText(DaysText(checked));
    return true;
}

void TTimeRangeForm::AddBtnClick()
{
    if (!m_binding || RefuseWhileBusy(*m_binding))
        return;
    // The status is chosen before the checks, so a refused Add leaves CreateAndGo selected.
    cbxStatus->setCurrentIndex(StatusCreateAndGo);
    if (!FormInputChecks::RequireText(edtName, QLatin1String(InputRangeName)) || !CheckDetails())
        return;
    // The entered values are kept rather than reset; RunWrites, with readAfter left at its
    // default, reads the table again after a successful write.
    RunWrites(*m_binding, [this](NmVarFlagGuard&) { return m_binding->Set(false, true); });
}

void TTimeRangeForm::EditBtnClick()
{
    if (!m_binding || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_binding) || !CheckDetails())
        return;
    // CheckDetails has already refreshed tempText from the boxes, and the locked name keeps the
    // write on the selected row.
    if (RunWrites(*m_binding, [this](NmVarFlagGuard&) { return m_binding->Set(false, true); }))
        ResetDetail();
}

void TTimeRangeForm::DeleteBtnClick()
{
    if (!m_binding || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_binding))
        return;
    // Unlike Add and Edit, nothing is checked here, because the other columns are not sent.
    cbxStatus->setCurrentIndex(StatusDestroy);
    // The row goes: its status alone says so.
    if (RunWrites(*m_binding, [this](NmVarFlagGuard& flags) {
            flags.sendOnly({RowStatus});
            return m_binding->Set(false, true);
        }))
        ResetDetail();
}
