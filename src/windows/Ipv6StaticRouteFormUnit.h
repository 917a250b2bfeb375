#pragma once
// IPv6 static routes: each named by destination, prefix length, interface
// and next hop. "Add Default" opens TIpv6StaticRouteEditForm for a new
// default route; Delete destroys the selected route. Reads and writes are
// synchronous.
#include "windows/TableEditorForm.h"

class TIpv6StaticRouteEditForm;

class TIpv6StaticRouteForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char ChooseItemFirst[] = "Choose the item first.";
    enum Column { Destination = 0, PrefixLength = 1, InterfaceName = 2, NextHop = 3, Metric = 4, Protocol = 5, Status = 6 };
    // Position of destroy in the dialog's status combo (the full row-status list).
    static constexpr int StatusDestroy = 5;

    explicit TIpv6StaticRouteForm(QWidget* owner = nullptr);
    ~TIpv6StaticRouteForm() override;

    QTreeWidget* LV_Ipv6StaticRouteEntry = nullptr;
    QPushButton* AddDefaultBtn = nullptr;
    QLabel* ST_Count = nullptr;
    // The add dialog, made with the window and freed with it.
    TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm = nullptr;

    void RefreshBtnClick();
    void AddDefaultBtnClick();
    void DeleteBtnClick();

private:
    bool WriteNewRoute();
};
