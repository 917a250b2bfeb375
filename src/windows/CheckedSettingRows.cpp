/*
 * Lays out rows of a label, a control and an optional check box in a three-column grid, and keeps
 * the check boxes so they can be ticked, cleared or tested together.
 */
#include "windows/CheckedSettingRows.h"

#include "panel/TBasicFormUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

CheckedSettingRows::CheckedSettingRows(QWidget* window) : m_window(window), m_layout(new QGridLayout) {}

void CheckedSettingRows::add(const QString& label, QWidget* control, QCheckBox* check)
{
    // Each call takes the next grid row, so rows appear in call order.
    const int row = m_rows++;
    m_layout->addWidget(new QLabel(label, m_window), row, 0);
    m_layout->addWidget(control, row, 1);
    if (check) {
        m_layout->addWidget(check, row, 2);
        m_checks << check;
    }
}

void CheckedSettingRows::setAllChecked(bool checked) const
{
    for (QCheckBox* check : m_checks)
        check->setChecked(checked);
}

bool CheckedSettingRows::anyChecked() const
{
    return TBasicForm::AnyChecked(m_checks);
}
