/*
 * Builds a borderless grid of port check boxes in a QTabWidget whose tab bar is hidden. AddUnit
 * appends one page per unit: a scroll area whose content holds hidden boxes, appended to the
 * shared PortBoxes list, with the unit's slice and widgets kept in m_units. ShowUnit,
 * UnitPortControls, BindUnitBits and CheckedCount take a 1-based unit in AddUnit order and reach
 * its boxes through unitRange. fitContent resizes a unit's content to its visible boxes after each
 * add or show, so AddUnit must come before any other per-unit call.
 */
#include "panel/PortUnitFormUnit.h"

#include "mgmtlib/NmSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QScrollArea>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TPortUitForm::TPortUitForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPortUitForm"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(ClientWidth, ClientHeight);

    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    UnitPageControl->tabBar()->hide(); // units are chosen by the window, never by a tab
    // Zero margins let the page control fill the whole form.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UnitPageControl);
}

TPortUitForm::~TPortUitForm() = default;

void TPortUitForm::AddUnit(const QString& caption, int firstPort, int boxCount, int columns)
{
    Q_UNUSED(firstPort); // captions always count from 1
    // The file is looked up in the current folder at each call, and its presence overrides the
    // caller's column count.
    if (QFileInfo(QDir::current().filePath(QLatin1String(DeviceInfoFileName))).isFile())
        columns = DeviceInfoColumns;
    // At least one column: the layout below divides by it.
    columns = std::max(columns, 1);
    // Box count kept within 0..64.
    boxCount = std::clamp(boxCount, 0, int(PortsPerUnit));
    const int unitNumber = int(m_units.size()) + 1;

    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("UnitSheet%1").arg(unitNumber));
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    Unit unit;
    // The unit's boxes start after all earlier ones: a second unit after one of 64 starts at 64.
    unit.firstBox = int(PortBoxes.size());
    unit.boxCount = boxCount;
    unit.scrollBox = new QScrollArea(sheet);
    unit.scrollBox->setObjectName(QStringLiteral("UnitScrollBox%1").arg(unitNumber));
    unit.scrollBox->setFrameShape(QFrame::NoFrame);
    // Not resizable, so the content keeps the size fitContent gives it.
    unit.scrollBox->setWidgetResizable(false);
    unit.scrollBox->setVisible(false); // until ShowUnit
    sheetLayout->addWidget(unit.scrollBox);
    unit.content = new QWidget;
    unit.content->setObjectName(QStringLiteral("UnitPorts%1").arg(unitNumber));

    // left = (i mod c) * s * 5 + 20, width = (caption length + 3) * s,
    // top = (i div c) * box height + 4, with s the font's point size.
    const int s = font().pointSize() > 0 ? font().pointSize() : 8;
    // With s = 8 and 12 columns, box i = 13 ("14") gets left (13 % 12)·40 + 20 = 60, top (13 /
    // 12)·17 + 4 = 21 and width 2·8 + 3·8 = 40.
    for (int i = 0; i < boxCount; ++i) {
        const QString boxCaption = QString::number(i + 1);
        auto* box = new QCheckBox(boxCaption, unit.content);
        box->setObjectName(QStringLiteral("PortBox%1").arg(unit.firstBox + i + 1));
        box->setGeometry((i % columns) * s * 5 + 20, (i / columns) * BoxHeight + 4,
                         int(boxCaption.size()) * s + 3 * s, BoxHeight);
        // Hidden until ShowUnit; fitContent sees no visible box yet and leaves the content 1×1.
        box->setVisible(false);
        PortBoxes.append(box);
    }
    unit.scrollBox->setWidget(unit.content);
    fitContent(unit);

    UnitPageControl->addTab(sheet, caption);
    UnitSheets.append(sheet);
    m_units.push_back(unit);
}

void TPortUitForm::ShowUnit(int unit, const QString& modelName, int portCount)
{
    // Units count from 1, in AddUnit order.
    if (unit < 1 || unit > int(m_units.size()))
        return;
    const Unit& u = m_units[std::size_t(unit - 1)];
    const int page = UnitPageControl->indexOf(UnitSheets[unit - 1]);
    // Each call appends the model name again to the caption already there.
    UnitPageControl->setTabText(page, UnitPageControl->tabText(page) + QLatin1Char(' ') + modelName);
    UnitPageControl->setCurrentIndex(page);
    u.scrollBox->setVisible(true);
    // A port count above the unit's box count shows all boxes; zero or negative shows none.
    const int shown = std::clamp(portCount, 0, u.boxCount);
    for (int i = 0; i < shown; ++i)
        PortBoxes[u.firstBox + i]->setVisible(true);
    // Refitted now that boxes are visible, so the scroll range reaches them.
    fitContent(u);
}

void TPortUitForm::ClearAll()
{
    // Covers every unit, shown boxes or not.
    for (QCheckBox* box : PortBoxes)
        box->setChecked(false);
}

QString TPortUitForm::BitNumberText(int bitCount)
{
    QStringList bits;
    // Zero or fewer bits give an empty text; 3 gives "0,1,2".
    for (int bit = 0; bit < bitCount; ++bit)
        bits.append(QString::number(bit));
    return bits.join(QLatin1Char(','));
}

bool TPortUitForm::unitRange(int unit, int& firstBox, int& boxCount) const
{
    if (unit < 1 || unit > int(m_units.size()))
        return false;
    firstBox = m_units[std::size_t(unit - 1)].firstBox;
    boxCount = m_units[std::size_t(unit - 1)].boxCount;
    return true;
}

QList<QWidget*> TPortUitForm::UnitPortControls(int unit, int count) const
{
    QList<QWidget*> controls;
    int first = 0;
    int boxes = 0;
    if (!unitRange(unit, first, boxes))
        return controls;
    // Capped at the unit's box count; a unit the grid does not have gives an empty list.
    for (int i = 0; i < std::min(count, boxes); ++i)
        controls.append(PortBoxes[first + i]);
    return controls;
}

void TPortUitForm::BindUnitBits(NmSNMPRequest2Edits& binding, int descriptorIndex, int unit, int bitCount) const
{
    const QList<QWidget*> controls = UnitPortControls(unit, bitCount);
    // The bit text follows the controls actually found, so numbers and boxes match: asking 100
    // bits of a 64-box unit binds "0,...,63" to 64 boxes.
    binding.BindBits(descriptorIndex, BitNumberText(int(controls.size())), controls);
}

int TPortUitForm::CheckedCount(int unit, int count) const
{
    int checked = 0;
    for (QWidget* control : UnitPortControls(unit, count))
        if (static_cast<QCheckBox*>(control)->isChecked())
            ++checked;
    return checked;
}

void TPortUitForm::fitContent(const Unit& unit)
{
    // The scroll range covers the boxes shown, as a scroll box's does.
    QRect bounds(0, 0, 1, 1);
    for (int i = 0; i < unit.boxCount; ++i) {
        const QCheckBox* box = PortBoxes[unit.firstBox + i];
        if (box->isVisibleTo(unit.content))
            bounds = bounds.united(box->geometry());
    }
    unit.content->resize(bounds.right() + 1, bounds.bottom() + 1);
    // The unit's scroll box asks for room for every box shown, so no scroll
    // bar of its own covers one.
    unit.scrollBox->setMinimumSize(unit.content->size());
    // The page control's hint is held by the grid's layout: renewed, the
    // grid's own hint follows before the grid is first shown.
    UnitPageControl->updateGeometry();
}
