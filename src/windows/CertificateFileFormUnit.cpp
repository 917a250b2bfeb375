/*
 * Builds the certificate file window: four settings, each paired with a check box, and a read-only
 * status row, all fed by one synchronous table binding. The constructor lays out the rows and
 * buttons, and FormCreate then binds each control to its column and starts the first read. Set
 * Checked validates the IP address only when its box is ticked, leaves every unticked column out
 * of the write, sends one request and then clears all ticks. Refresh rereads and also clears the
 * ticks. Check All and Clear All act only on the rows added with a check box.
 */
#include "windows/CertificateFileFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/CheckedSettingRows.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TCertificateFileForm> registered;
}

TCertificateFileForm::TCertificateFileForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("SSL Certificate File"));
    StatusBar1 = MakeStatusBar();

    // Rows appear top to bottom in the order added below. The Show Status row is added without a
    // check box, so Check All and Clear All never touch it.
    m_rows = std::make_unique<CheckedSettingRows>(this);
    m_rows->add(QStringLiteral("IP Address"), VRX_NAMED(ED_IPAddress, this), VRX_NAMED(CheckBox_IPAddress, this));
    m_rows->add(QStringLiteral("File Path"), VRX_NAMED(ED_FilePath, this), VRX_NAMED(CheckBox_FilePath, this));
    m_rows->add(QStringLiteral("Key File Path"), VRX_NAMED(ED_KeyFilePath, this),
                VRX_NAMED(CheckBox_KeyFilePath, this));
    m_rows->add(QStringLiteral("File Control"), VRX_NAMED(Combox_FileControl, this),
                VRX_NAMED(CheckBox_FileControl, this));
    m_rows->add(QStringLiteral("Show Status"), VRX_NAMED(ED_Status, this));
    // The status is the device's answer, not a setting.
    ED_Status->setReadOnly(true);
    ED_Status->setBackgroundRole(QPalette::Button);

    Button_Refresh = MakeButton("Button_Refresh", QStringLiteral("Refresh"), [this] { Button_RefreshClick(); });
    Button_SetChecked = MakeButton("Button_SetChecked", QStringLiteral("Set Checked "), [this] { Button_SetCheckedClick(); });
    Button_CheckAll = MakeButton("Button_CheckAll", QStringLiteral("Check All"), [this] { Button_CheckAllClick(); });
    Button_ClearAll = MakeButton("Button_ClearAll", QStringLiteral("Clear All"), [this] { Button_ClearAllClick(); });
    Button_Close = MakeButton("Button_Close", QStringLiteral("Close"), [this] { Button_CloseClick(); });
    auto* left = new QVBoxLayout;
    left->addLayout(m_rows->layout());
    left->addStretch(1);
    LayOutColumns(left, ButtonColumn({Button_Refresh, Button_SetChecked, Button_CheckAll, Button_ClearAll, Button_Close}),
                  StatusBar1);
    resize(480, 240);

    // FormCreate is called last because the bindings need every edit and combo box above to exist
    // already.
    FormCreate();
}

TCertificateFileForm::~TCertificateFileForm() = default;

void TCertificateFileForm::FormCreate()
{
    try {
        m_table = CreateBinding(DataAccessProtectionForms::certificateFile, 0, 0);
        // Reads and writes finish before the call returns instead of running in the background.
        m_table->Asynchronous = false;
        m_table->BindEdit(IpAddress, QStringLiteral("%s{l16}"), ED_IPAddress);
        m_table->BindEdit(FilePath, QStringLiteral("%s{l64}"), ED_FilePath);
        m_table->BindEdit(KeyFilePath, QStringLiteral("%s{l64}"), ED_KeyFilePath);
        m_table->BindDropDownList(FileControl, Combox_FileControl);
        m_table->BindEdit(ShowStatus, QStringLiteral("%s"), ED_Status);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    StartRead(*m_table);
}

void TCertificateFileForm::Button_RefreshClick()
{
    // If there is no binding, or a read or write is still under way, the click does nothing.
    if (!m_table || m_table->Busy)
        return;
    StartRead(*m_table);
    // The ticks are cleared once the read has started, so nothing stays chosen from before it.
    m_rows->setAllChecked(false);
}

void TCertificateFileForm::Button_SetCheckedClick()
{
    if (!m_table || m_table->Busy)
        return;
    // The address is checked only when it will be written, so a bad address that is unticked does
    // not block writing the file paths.
    if (CheckBox_IPAddress->isChecked()
        && !FormInputChecks::RequireDottedQuad(ED_IPAddress, FormInputChecks::IpWording::LowerIp))
        return;
    // Collects the columns that will not be written, which are the unticked ones.
    std::vector<int> left;
    const std::pair<QCheckBox*, int> settings[] = {{CheckBox_IPAddress, IpAddress},
                                                   {CheckBox_FilePath, FilePath},
                                                   {CheckBox_KeyFilePath, KeyFilePath},
                                                   {CheckBox_FileControl, FileControl}};
    // For example, with only File Path ticked, left holds IpAddress, KeyFilePath and FileControl,
    // three of the four, and the write goes ahead.
    for (const auto& [check, column] : settings)
        if (!check->isChecked())
            left.push_back(column);
    // Nothing checked: there is nothing to tell the device.
    if (left.size() == std::size(settings))
        return;
    // After a file action the show status changes: read it again. A
    // refused write keeps its error on the status line instead.
    RunWrites(*m_table, [this, &left](NmVarFlagGuard& flags) {
        // Each unticked column is excluded from this one request through the guard that RunWrites
        // hands in.
        for (const int column : left)
            flags.exclude({column});
        return m_table->Set(true, true);
    });
    // The ticks are cleared once RunWrites returns, whatever its outcome.
    m_rows->setAllChecked(false);
}

void TCertificateFileForm::Button_CheckAllClick()
{
    m_rows->setAllChecked(true);
}

void TCertificateFileForm::Button_ClearAllClick()
{
    m_rows->setAllChecked(false);
}

void TCertificateFileForm::Button_CloseClick()
{
    close();
}
