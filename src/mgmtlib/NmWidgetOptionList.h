#pragma once
// Option lists shown in controls: a combo box or a radio group holds the
// names of an NmOptionList in declaration order and is selected by a text
// that may be either a name or a raw value.
#include <QString>

class NmOptionList;
class QButtonGroup;
class QComboBox;
class QGroupBox;

class NmWidgetOptionList {
public:
    // Clears the items and adds every name in order.
    static void fillComboBox(const NmOptionList& options, QComboBox* combo);
    // Selects the entry named by the text, else the entry with that value;
    // neither leaves nothing selected. Returns the position, or -1.
    static int selectInComboBox(const NmOptionList& options, QComboBox* combo, const QString& text);

    // A radio group is a group box whose radio buttons sit in one exclusive
    // button group, button ids being the option positions. Replaces the
    // buttons by one per name.
    static void fillRadioGroup(const NmOptionList& options, QGroupBox* group);
    // As selectInComboBox; nothing checked when the text matches no entry.
    static int selectRadioItem(const NmOptionList& options, QGroupBox* group, const QString& text);
    // No button of the radio group checked.
    static void clearRadioItems(QGroupBox* group);
    // The button group of a radio group (made on first use).
    static QButtonGroup* buttonGroup(QGroupBox* group);
};
