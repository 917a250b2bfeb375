#pragma once
// The dialog of the IPv6 static route window that adds a default route.
// Its controls are bound to the table window's binding; its Set button
// checks the next hop and the metric and hands the write to the window.
#include "windows/TableEditDialog.h"

class QComboBox;
class QLineEdit;

class TIpv6StaticRouteEditForm : public TableEditDialog {
    Q_OBJECT
public:
    static constexpr char NextHopNeeded[] = "Please Set Next Hop Address";
    static constexpr char DuplicateAddress[] = "Duplicate IP address, Please input a valid Next Hop";
    static constexpr char MetricRange[] = "Metric should between 1-65535";
    static constexpr int MetricMinimum = 1;
    static constexpr int MetricMaximum = 65535;
    // The destination of a default route: the unspecified address.
    static constexpr char DefaultDestination[] = "00000000000000000000000000000000";
    // Position of createAndGo in cbxStatus (the full row-status list).
    static constexpr int StatusCreateAndGo = 3;

    explicit TIpv6StaticRouteEditForm(QWidget* owner);

    QLineEdit* edtDst = nullptr;
    QLineEdit* edtPrefix = nullptr;
    QLineEdit* edtInterface = nullptr;
    QLineEdit* edtNextHop = nullptr;
    QLineEdit* edtMetric = nullptr;
    QLineEdit* edtProtocol = nullptr;
    QComboBox* cbxStatus = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnCancel = nullptr;

    // Shows the dialog ready for a new default route.
    int RunAddDefault(const QString& caption);

protected:
    // The next hop and metric are checked before the write is handed on.
    void Confirm() override;
};
