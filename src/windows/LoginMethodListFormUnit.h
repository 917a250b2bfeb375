/*
 * Declares the Login Method Control window: the messages the base shows when the list name is
 * missing or used twice, and named pointers to the name edit and to the four method-type and
 * server-group controls the base creates.
 */
#pragma once
// Login Method Control: the method lists users log in with.
#include "windows/MethodListForm.h"

class TLoginMethodListForm : public MethodListForm {
    Q_OBJECT
public:
    static constexpr char NameMissing[] = "AAC Login Method List Name must be set.";
    static constexpr char DuplicateName[] =
        "Has already a record with the same Login Method List Name. Please Change Login Method List Name.";

    explicit TLoginMethodListForm(QWidget* owner = nullptr);

    QLineEdit* ListnameEdit = nullptr;
    QComboBox* ComboBoxType1 = nullptr;
    QComboBox* ComboBoxType2 = nullptr;
    QComboBox* ComboBoxType3 = nullptr;
    QComboBox* ComboBoxType4 = nullptr;
    QLineEdit* Server1Edit = nullptr;
    QLineEdit* Server2Edit = nullptr;
    QLineEdit* Server3Edit = nullptr;
    QLineEdit* Server4Edit = nullptr;
};
