/*
 * Reads and writes the device's SSL state, cipher-suite octet and cache time-out through one table
 * binding. The octet is bound to a hidden line edit. After each successful read, and after a
 * write, ShowCiphers decodes that text into the four suite combo boxes; btnSetClick encodes the
 * boxes back into the edit just before writing. DecodeCiphers and EncodeCiphers are static and
 * touch no widgets.
 */
#include "windows/SSLManagementFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TSSLManagementForm> registered;

// These indexes match the order of the two items that the constructor adds to each suite box.
constexpr int Disabled = 0; // positions in a suite's combo box
constexpr int Enabled = 1;
// Mask i belongs to SuiteNames[i] and to box i of SuiteBoxes().
constexpr int SuiteBits[4] = {8, 4, 2, 1};
} // namespace

TSSLManagementForm::TSSLManagementForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("SSL Management"));
    StatusBar1 = MakeStatusBar();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("SSL Status"), VRX_NAMED(cbxSSLVersion, this));
    fields->addRow(QStringLiteral("Cache Time Out"), VRX_NAMED(edtCacheTimeOut, this));
    VRX_NAMED(edtciphersuites, this);
    edtciphersuites->hide();
    auto* suites = new QGroupBox(QStringLiteral("Cipher Suites"), this);
    auto* suiteFields = new QFormLayout(suites);
    VRX_NAMED(cbxciphersuites1, suites);
    VRX_NAMED(cbxciphersuites2, suites);
    VRX_NAMED(cbxciphersuites3, suites);
    VRX_NAMED(cbxciphersuites4, suites);
    const auto boxes = SuiteBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        // Index -1 leaves the box blank until a read fills it, and btnSetClick refuses to write
        // while any suite box is blank.
        boxes[i]->setCurrentIndex(-1);
        suiteFields->addRow(QLatin1String(SuiteNames[i]), boxes[i]);
    }

    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnSet = MakeButton("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnGet, btnSet, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(suites);
    left->addStretch(1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(480, 300);

    FormCreate();
}

TSSLManagementForm::~TSSLManagementForm() = default;

std::array<QComboBox*, 4> TSSLManagementForm::SuiteBoxes() const
{
    return {cbxciphersuites1, cbxciphersuites2, cbxciphersuites3, cbxciphersuites4};
}

void TSSLManagementForm::FormCreate()
{
    try {
        m_table = CreateBinding(DataAccessProtectionForms::sslManagement, 0, 0);
        m_table->BindDropDownList(StatusAdmin, cbxSSLVersion);
        m_table->BindEdit(CipherSuites, QStringLiteral("%s{l2}"), edtciphersuites);
        m_table->BindEdit(CacheTimeout, QStringLiteral("%i{n60x86400l5}"), edtCacheTimeOut);
        // ShowCiphers runs only when the read succeeded, so a failed read leaves the suite boxes
        // as they were.
        m_table->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError& record) {
            if (record.code == 0)
                ShowCiphers();
        });
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    // The first read starts only when every binding was set up; the catch block returns before
    // this line.
    StartRead(*m_table);
}

bool TSSLManagementForm::DecodeCiphers(const QString& octetText, std::array<bool, 4>& enabled)
{
    // For any other length the array is left untouched and false comes back, so ShowCiphers keeps
    // the boxes unchanged.
    if (octetText.size() != 2)
        return false;
    bool digit = false;
    // Only the first digit counts and the second is ignored; a first character that is not
    // hexadecimal reads as 0, which shows all four suites disabled. For example, "A0" gives 10 = 8
    // + 2, which enables suites one and three.
    int value = QString(octetText.at(0).toUpper()).toInt(&digit, 16);
    if (!digit)
        value = 0;
    for (std::size_t i = 0; i < enabled.size(); ++i)
        enabled[i] = (value & SuiteBits[i]) != 0;
    return true;
}

QString TSSLManagementForm::EncodeCiphers(const std::array<bool, 4>& enabled)
{
    // For example, {true, false, false, true} sums to 8 + 1 = 9, giving "90"; all four give "F0",
    // and none gives "00".
    int value = 0;
    for (std::size_t i = 0; i < enabled.size(); ++i)
        value += enabled[i] ? SuiteBits[i] : 0;
    // Only the high four bits carry suites; the low ones are written as 0.
    return QString::number(value, 16).toUpper() + QLatin1Char('0');
}

void TSSLManagementForm::ShowCiphers()
{
    std::array<bool, 4> enabled{};
    if (!DecodeCiphers(edtciphersuites->text(), enabled))
        return;
    const auto boxes = SuiteBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setCurrentIndex(enabled[i] ? Enabled : Disabled);
}

void TSSLManagementForm::btnGetClick()
{
    if (!m_table || m_table->Busy || !Ready())
        return;
    StartRead(*m_table);
}

void TSSLManagementForm::btnSetClick()
{
    if (!m_table)
        return;
    // Every field must hold a value, because the octet is rebuilt from all four suite boxes
    // together.
    bool anyEmpty = cbxSSLVersion->currentText().isEmpty() || edtCacheTimeOut->text().isEmpty();
    for (QComboBox* box : SuiteBoxes())
        anyEmpty = anyEmpty || box->currentText().isEmpty();
    if (anyEmpty) {
        NmDialogs::show(this, NmDialogs::Kind::Warning, QLatin1String(SomeItemsEmpty));
        btnSet->setFocus();
        return;
    }
    // The busy check comes only after the input check, so an incomplete form is reported even
    // while a read runs.
    if (RefuseWhileBusy(*m_table))
        return;
    std::array<bool, 4> enabled{};
    const auto boxes = SuiteBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        enabled[i] = boxes[i]->currentIndex() == Enabled;
    // The encoded octet goes into the bound hidden edit before the write, so the binding sends it
    // together with the other two scalars.
    edtciphersuites->setText(EncodeCiphers(enabled));
    // The write's answer carries the values the device took: show them.
    if (RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(true, true); }, false))
        ShowCiphers();
}
