/*
 * Registers the Login Method Control window and gives MethodListForm everything specific to
 * logins: the login method list table, the labels, the two messages and the object names of the
 * controls. The constructor then copies the controls the base created under those names into its
 * own named fields.
 */
#include "windows/LoginMethodListFormUnit.h"

#include "data/DataAuthenticationForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLoginMethodListForm> registered;

MethodListForm::Texts loginTexts()
{
    // The order must follow the Texts fields: table, name label, the two messages, type labels,
    // server labels, row-status label, name-edit name, then combo and edit names. Each four-entry
    // list is indexed by method 0 to 3.
    return {DataAuthenticationForms::loginMethodListTable,
            "AAC Login Method List Name",
            TLoginMethodListForm::NameMissing,
            TLoginMethodListForm::DuplicateName,
            {QStringLiteral("Method1 Type"), QStringLiteral("Method2 Type"), QStringLiteral("Method3 Type"),
             QStringLiteral("Method4 Type")},
            {QStringLiteral("Method1 ServerGroup"), QStringLiteral("Method2 ServerGroup"),
             QStringLiteral("Method3 ServerGroup"), QStringLiteral("Method4 ServerGroup")},
            "Method List RowStatus",
            "ListnameEdit",
            {QStringLiteral("ComboBoxType1"), QStringLiteral("ComboBoxType2"), QStringLiteral("ComboBoxType3"),
             QStringLiteral("ComboBoxType4")},
            {QStringLiteral("Server1Edit"), QStringLiteral("Server2Edit"), QStringLiteral("Server3Edit"),
             QStringLiteral("Server4Edit")}};
}
} // namespace

TLoginMethodListForm::TLoginMethodListForm(QWidget* owner) : MethodListForm(owner, loginTexts())
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Login Method Control"));
    ListnameEdit = NameControl();
    // TypeControl(m) and ServerControl(m) return the base's controls for method m, so
    // ComboBoxTypeN and ServerNEdit match method N-1.
    ComboBoxType1 = TypeControl(0);
    ComboBoxType2 = TypeControl(1);
    ComboBoxType3 = TypeControl(2);
    ComboBoxType4 = TypeControl(3);
    Server1Edit = ServerControl(0);
    Server2Edit = ServerControl(1);
    Server3Edit = ServerControl(2);
    Server4Edit = ServerControl(3);
}
