/*
 * Declares the enable method window as a method-list form with two refusal messages, a name edit,
 * four method type combos and four server-group edits. Each of these pointers stays null until the
 * constructor fetches it from the base.
 */
#pragma once
// Enable Method Control: the method lists that grant the privileged mode.
#include "windows/MethodListForm.h"

class TEnableMethodForm : public MethodListForm {
    Q_OBJECT
public:
    static constexpr char NameMissing[] = "Enable MethodList Name must be set.";
    static constexpr char DuplicateName[] =
        "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.";

    explicit TEnableMethodForm(QWidget* owner = nullptr);

    QLineEdit* NameEdit = nullptr;
    QComboBox* Type1ComboBox = nullptr;
    QComboBox* Type2ComboBox = nullptr;
    QComboBox* Type3ComboBox = nullptr;
    QComboBox* Type4ComboBox = nullptr;
    QLineEdit* ServerGroupEdit1 = nullptr;
    QLineEdit* ServerGroupEdit2 = nullptr;
    QLineEdit* ServerGroupEdit3 = nullptr;
    QLineEdit* ServerGroupEdit4 = nullptr;
};
