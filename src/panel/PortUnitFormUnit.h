#pragma once
// The port selection grid: a borderless form embedded by windows that edit
// a port list. Each unit of the switch gets a page (its tab hidden) with a
// scroll box of one check box per port slot; a window binds the boxes bit
// by bit to a port-list variable (box n shows bit n, port 1 being the most
// significant bit of the first octet). Only the model's ports are shown,
// but every slot stays bound, so bits of hidden ports are kept on a write.
#include "panel/StackPortNumber.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class NmSNMPRequest2Edits;
class QCheckBox;
class QScrollArea;
class QTabWidget;

class TPortUitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 543;
    static constexpr int ClientHeight = 252;
    static constexpr int PortsPerUnit = StackPortNumber::PortsPerUnit; // port slots of one unit
    static constexpr int BoxHeight = 17;
    // A file of this name in the current folder, whatever it holds, makes
    // the grid wrap after 10 columns.
    static constexpr char DeviceInfoFileName[] = "DeviceInfo.ini";
    static constexpr int DeviceInfoColumns = 10;

    explicit TPortUitForm(QWidget* parent = nullptr);
    ~TPortUitForm() override;

    // Adds a page for a unit with boxCount port boxes (at most 64), hidden
    // until ShowUnit. Box captions count from 1 whatever the first port is.
    void AddUnit(const QString& caption, int firstPort, int boxCount, int columns);
    // Appends " " + model to the unit's caption (unit from 1), shows its
    // page and the first portCount boxes of the unit. A unit the grid does
    // not have is ignored.
    void ShowUnit(int unit, const QString& modelName, int portCount);
    // Unchecks every port box.
    void ClearAll();

    // "0,1,...,bitCount-1": the bit-number text that binds bitCount boxes.
    static QString BitNumberText(int bitCount = PortsPerUnit);
    // The unit's boxes (shown or not) as bindable controls, in port order.
    QList<QWidget*> UnitPortControls(int unit = 1, int count = PortsPerUnit) const;
    // Binds the unit's first bitCount boxes to bits 0 .. bitCount-1 of the
    // descriptor's value.
    void BindUnitBits(NmSNMPRequest2Edits& binding, int descriptorIndex, int unit = 1, int bitCount = PortsPerUnit) const;
    // How many of the unit's first count boxes are checked.
    int CheckedCount(int unit = 1, int count = PortsPerUnit) const;

    QTabWidget* UnitPageControl = nullptr;
    QList<QCheckBox*> PortBoxes; // all units' boxes, in unit and port order
    QList<QWidget*> UnitSheets;  // one page per unit, in unit order

protected:
    // Where the unit's boxes start in PortBoxes and how many it has; false
    // for a unit the grid does not have.
    bool unitRange(int unit, int& firstBox, int& boxCount) const;

private:
    struct Unit {
        int firstBox = 0;
        int boxCount = 0;
        QScrollArea* scrollBox = nullptr;
        QWidget* content = nullptr;
    };
    void fitContent(const Unit& unit);

    std::vector<Unit> m_units;
};
