/*
 * Lays out the table windows' add and edit dialogs and sends OK through OnOk: the dialog accepts
 * only when no handler is set or the handler reports that the write went through.
 */
#include "windows/TableEditDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TableEditDialog::TableEditDialog(QWidget* owner) : QDialog(owner) {}

void TableEditDialog::LayOut(QFormLayout* fields, QPushButton*& ok, const char* okName, const QString& okCaption,
                             QPushButton*& cancel, const char* cancelName)
{
    ok = new QPushButton(okCaption, this);
    ok->setObjectName(QLatin1String(okName));
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QLatin1String(cancelName));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {ok, cancel}) {
        // Neither button becomes the default, so Enter in a field does not press OK.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    connect(ok, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
}

void TableEditDialog::Confirm()
{
    if (!OnOk || OnOk())
        accept();
}
