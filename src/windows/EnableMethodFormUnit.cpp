/*
 * Registers the enable method window and gives the shared method-list form this window's table,
 * captions, refusal messages and control names. The constructor then asks that base for the name
 * edit, the four method type combos and the four server-group edits, and keeps them in the class's
 * named fields. Apart from these texts and names, the window behaves as the base form does.
 */
#include "windows/EnableMethodFormUnit.h"

#include "data/DataAuthenticationForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
// Built during static initialisation at program start, this registrar is what lets a menu command
// find and open the window.
const FormRegistrar<TEnableMethodForm> registered;

MethodListForm::Texts enableTexts()
{
    // Each four-entry list is in method order, so index 0 of every list describes method 1. The
    // constructor's TypeControl(0..3) and ServerControl(0..3) calls use the same indices.
    return {DataAuthenticationForms::enableMethodListTable,
            "Enable MethodList Name",
            TEnableMethodForm::NameMissing,
            TEnableMethodForm::DuplicateName,
            {QStringLiteral("Enable Method1 Type"), QStringLiteral("Enable Method2 Type"),
             QStringLiteral("Enable Method3Type"), QStringLiteral("Enable Method4 Type")},
            {QStringLiteral("Enable Method1 ServerGroup"), QStringLiteral("Enable Method2 ServerGroup"),
             QStringLiteral("Enable Method3 ServerGroup"), QStringLiteral("Enable Method4 ServerGroup")},
            "Enable MethodList RowStatus",
            "NameEdit",
            {QStringLiteral("Type1ComboBox"), QStringLiteral("Type2ComboBox"), QStringLiteral("Type3ComboBox"),
             QStringLiteral("Type4ComboBox")},
            {QStringLiteral("ServerGroupEdit1"), QStringLiteral("ServerGroupEdit2"), QStringLiteral("ServerGroupEdit3"),
             QStringLiteral("ServerGroupEdit4")}};
}
} // namespace

TEnableMethodForm::TEnableMethodForm(QWidget* owner) : MethodListForm(owner, enableTexts())
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Enable Method"));
    // The base form owns these controls. The fields only point at them, under names that other
    // code can reach them by.
    NameEdit = NameControl();
    Type1ComboBox = TypeControl(0);
    Type2ComboBox = TypeControl(1);
    Type3ComboBox = TypeControl(2);
    Type4ComboBox = TypeControl(3);
    ServerGroupEdit1 = ServerControl(0);
    ServerGroupEdit2 = ServerControl(1);
    ServerGroupEdit3 = ServerControl(2);
    ServerGroupEdit4 = ServerControl(3);
}
