/*
 * A modal dialog for one new entry: Run resets the fields and shows it, and Set checks the fields,
 * hands the write to OnSet and closes with accept only when OnSet is unset or returns true.
 */
#include "windows/NewBootpCtrlFormUnit.h"

#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewBootpCtrlForm::TNewBootpCtrlForm(QWidget* owner) : QDialog(owner)
{
    NameAfterClass(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Interface Name"), VRX_NAMED(Edit1, this));
    fields->addRow(QStringLiteral("DHCP Server IP"), VRX_NAMED(Edit2, this));
    VRX_NAMED(SetBtn, QStringLiteral("Set"), this);
    SetBtn->setAutoDefault(false);
    connect(SetBtn, &QPushButton::clicked, this, [this] { SetBtnClick(); });
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addWidget(SetBtn, 0, Qt::AlignRight);
}

int TNewBootpCtrlForm::Run(const QString& caption)
{
    setWindowTitle(caption);
    Edit1->setText(QLatin1String(DefaultInterface));
    // The interface name is fixed to DefaultInterface and cannot be edited in the dialog.
    Edit1->setEnabled(false);
    Edit2->clear();
    return exec();
}

void TNewBootpCtrlForm::SetBtnClick()
{
    if (Edit1->text().isEmpty()) {
        NmDialogs::showMessage(this, QLatin1String(InterfaceNeeded));
        return;
    }
    if (!FormInputChecks::RequireDottedQuad(Edit2, FormInputChecks::IpWording::LowerIp)) {
        NmDialogs::showMessage(this, QLatin1String(ValidIpAddress));
        return;
    }
    // When OnSet returns false the dialog stays open with the typed address kept.
    if (OnSet && !OnSet())
        return;
    Edit1->clear();
    Edit2->clear();
    accept();
}
