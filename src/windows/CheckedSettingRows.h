#pragma once
// The field rows of a window that writes only the settings whose check box
// is ticked: each row a label, its control and, for a setting the window
// writes, the check box that chooses it. Check All / Clear All and the
// state of the write button go through here.
#include <QList>

class QCheckBox;
class QGridLayout;
class QString;
class QWidget;

class CheckedSettingRows {
public:
    // The labels are made on the window; the layout is for the window's own.
    explicit CheckedSettingRows(QWidget* window);

    QGridLayout* layout() const { return m_layout; }
    // The next row; a row without a check box is shown, never written.
    void add(const QString& label, QWidget* control, QCheckBox* check = nullptr);
    void setAllChecked(bool checked) const;
    bool anyChecked() const;

private:
    QWidget* m_window;
    QGridLayout* m_layout;
    QList<QCheckBox*> m_checks;
    int m_rows = 0;
};
