/*
 * Builds the ARP window's add and edit dialog and shows it modally in one of two modes. The
 * constructor lays out six labelled rows, an unlabelled hidden row status box and the Add and
 * Cancel buttons. Run sets the caption and the OK text, and enables or locks the fields that name
 * an entry, before exec.
 */
#include "windows/ARPAddEditUnit.h"

#include "generator/NamedControl.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TARPAddEdit::TARPAddEdit(QWidget* owner) : TableEditDialog(owner)
{
    NameAfterClass(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Interface Index"), VRX_NAMED(IndexEdit, this));
    fields->addRow(QStringLiteral("IP Type"), VRX_NAMED(IpTypeComb, this));
    fields->addRow(QStringLiteral("IP Address"), VRX_NAMED(IPEdit, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(MACEdit, this));
    fields->addRow(QStringLiteral("Type"), VRX_NAMED(TypeComb, this));
    fields->addRow(QStringLiteral("State"), VRX_NAMED(StateComb, this));
    StateComb->setEnabled(false); // the device's to tell
    // Made outside the form layout, so it gets no label row.
    VRX_NAMED(RowStatus, this);
    RowStatus->hide();
    LayOut(fields, OkBtn, "OkBtn", QStringLiteral("Add"), CancelBtn, "CancelBtn");
}

int TARPAddEdit::Run(const QString& caption, bool adding)
{
    setWindowTitle(caption);
    // Each Run overwrites the OK text, so the constructor's "Add" holds only until the first call.
    OkBtn->setText(adding ? QStringLiteral("Add") : QStringLiteral("Set"));
    // An entry is named by its interface and address: fixed once it exists.
    for (QWidget* index : {static_cast<QWidget*>(IndexEdit), static_cast<QWidget*>(IpTypeComb),
                           static_cast<QWidget*>(IPEdit)})
        index->setEnabled(adding);
    // Blocks until the dialog closes and returns exec's result code.
    return exec();
}
