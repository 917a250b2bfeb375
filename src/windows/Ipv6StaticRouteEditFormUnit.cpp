/*
 * Provides the add-default-route dialog, whose edits the route window binds to its table.
 * RunAddDefault fills the fixed default destination and prefix 0, empties the other fields, locks
 * the status at createAndGo and shows the dialog modally. Confirm checks the next hop and metric,
 * and only then lets TableEditDialog::Confirm hand the write on.
 */
#include "windows/Ipv6StaticRouteEditFormUnit.h"

#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "panel/ScreenGrowth.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(QWidget* owner) : TableEditDialog(owner)
{
    NameAfterClass(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Destination"), VRX_NAMED(edtDst, this));
    fields->addRow(QStringLiteral("Prefix Length"), VRX_NAMED(edtPrefix, this));
    fields->addRow(QStringLiteral("Interface Name"), VRX_NAMED(edtInterface, this));
    fields->addRow(QStringLiteral("Next Hop"), VRX_NAMED(edtNextHop, this));
    fields->addRow(QStringLiteral("Metric"), VRX_NAMED(edtMetric, this));
    fields->addRow(QStringLiteral("Protocol"), VRX_NAMED(edtProtocol, this));
    fields->addRow(QStringLiteral("Status"), VRX_NAMED(cbxStatus, this));
    // The protocol is shown from the table but never typed.
    edtProtocol->setReadOnly(true);
    LayOut(fields, btnSet, "btnSet", QStringLiteral("Set"), btnCancel, "btnCancel");
    resize(420, 300);
    ScreenGrowth::GrowUnlessAtBaseDensity(this);
}

// Destination, prefix and status are disabled, so every route added here is a default route with
// createAndGo. The return value is exec()'s result.
int TIpv6StaticRouteEditForm::RunAddDefault(const QString& caption)
{
    setWindowTitle(caption);
    edtDst->setText(QLatin1String(DefaultDestination));
    edtPrefix->setText(QStringLiteral("0"));
    edtDst->setEnabled(false);
    edtPrefix->setEnabled(false);
    for (QLineEdit* edit : {edtInterface, edtNextHop, edtMetric, edtProtocol})
        edit->clear();
    cbxStatus->setCurrentIndex(StatusCreateAndGo);
    cbxStatus->setEnabled(false);
    return exec();
}

// The checks run in order: next hop present, next hop in IPv6 hex form, next hop different from
// the destination, then metric. The first failure refuses and returns without calling the base
// Confirm.
void TIpv6StaticRouteEditForm::Confirm()
{
    if (edtNextHop->text().isEmpty()) {
        FormInputChecks::Refuse(edtNextHop, QLatin1String(NextHopNeeded));
        return;
    }
    if (!FormInputChecks::RequireIpv6Hex(edtNextHop))
        return;
    // The same address in either case is the same address.
    if (edtNextHop->text().compare(edtDst->text(), Qt::CaseInsensitive) == 0) {
        FormInputChecks::Refuse(edtNextHop, QLatin1String(DuplicateAddress));
        return;
    }
    // An empty metric is allowed; the route window then leaves that column out. A value such as 0,
    // 70000 or "ten" is refused.
    if (!edtMetric->text().isEmpty()) {
        bool number = false;
        const int metric = edtMetric->text().toInt(&number);
        if (!number || metric < MetricMinimum || metric > MetricMaximum) {
            FormInputChecks::Refuse(edtMetric, QLatin1String(MetricRange));
            return;
        }
    }
    TableEditDialog::Confirm();
}
