/*
 * Packet content mask window for CPU interface filtering, built on AccessProfileMaskForm. The
 * Traits give the table, the row status column and its createAndGo position, and the list and
 * button names. The constructor binds Edit1 as the key, the five offset edits in Offsets() order,
 * and the row status combo. CheckAdd refuses a bad add, and ChooseColumns leaves each empty offset
 * out of the write.
 */
#include "windows/CPUUserMaskInfoFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
const FormRegistrar<TCPUUserMaskInfoForm> registered;

using C = TCPUUserMaskInfoForm;

AccessProfileMaskForm::Traits userMaskTraits()
{
    // Traits carry the table, the row status column and createAndGo's combo position, and the
    // control names are filled in next.
    AccessProfileMaskForm::Traits traits{DataAccessProfileForms::cpuPacketContentMaskTable, C::RowStatus,
                                         C::StatusCreateAndGo, 2, {}};
    traits.names = {"LV_CPUUserMask", "GetButton", "AddButton", "DeleteButton", "btn_Close"};
    return traits;
}

} // namespace

TCPUUserMaskInfoForm::TCPUUserMaskInfoForm(QWidget* owner) : AccessProfileMaskForm(owner, userMaskTraits())
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Packet Content Mask (CPU Interface Filtering)"));
    VRX_NAMED(Edit1, this);
    // Edit1 is the row key.
    BindKey(Edit1, QStringLiteral("%i{n1x3}"));
    AddField(QStringLiteral("Mask Entry ID"), Edit1);
    VRX_NAMED(Edit5, this);
    VRX_NAMED(Edit3, this);
    VRX_NAMED(Edit4, this);
    VRX_NAMED(Edit6, this);
    VRX_NAMED(Edit7, this);
    // Labels come from each offset's octet range. For example, Edit3 is labelled "Filtered Port(s)
    // [16 to 31]".
    for (const Offset& offset : Offsets())
        AddField(QStringLiteral("Filtered Port(s) [%1 to %2]").arg(offset.first).arg(offset.last),
                 BindMaskEdit(offset.edit, offset.column, QStringLiteral("%s{l32}")));
    BindRowStatus(VRX_NAMED(ComboBox1, this), StatusCreateAndGo);
    AddField(QStringLiteral("Mask Row Status"), ComboBox1);
    FinishOpening();
}

TCPUUserMaskInfoForm::~TCPUUserMaskInfoForm() = default;

std::vector<TCPUUserMaskInfoForm::Offset> TCPUUserMaskInfoForm::Offsets() const
{
    // Pairs each edit with its column and 16-octet range. Edit order follows the octets, not the
    // edit names.
    return {{Edit5, Offset0To15, 0, 15},
            {Edit3, Offset16To31, 16, 31},
            {Edit4, Offset32To47, 32, 47},
            {Edit6, Offset48To63, 48, 63},
            {Edit7, Offset64To79, 64, 79}};
}

QString TCPUUserMaskInfoForm::InvalidOffsetMessage(int first, int last)
{
    return QStringLiteral("Filtered Port(s) [%1 to %2] can not contain invalid character(s).").arg(first).arg(last);
}

bool TCPUUserMaskInfoForm::CheckAdd()
{
    // The checks run in order: an empty ID, an ID already listed, a wrong row status, then each
    // offset. The first failure is refused.
    if (Edit1->text().isEmpty())
        return Refuse(Edit1, QLatin1String(IdMustBeSet));
    if (KeyListed())
        return Refuse(Edit1, QLatin1String(IdMustDiffer));
    // An add must use createAndGo. Any other status is refused.
    if (ComboBox1->currentIndex() != StatusCreateAndGo)
        return Refuse(ComboBox1, QLatin1String(MustBeCreateAndGo));
    for (const Offset& offset : Offsets()) {
        // For example, "0A1" is refused as odd, "0A1B" is two octets, and 34 digits exceed
        // OffsetDigits.
        const QString text = offset.edit->text();
        // Whole octets only: an odd digit would be sent as an octet of its own.
        if (text.size() > OffsetDigits || text.size() % 2 != 0 || !NmHexText::isHexDigits(text))
            return Refuse(offset.edit, InvalidOffsetMessage(offset.first, offset.last));
    }
    return true;
}

void TCPUUserMaskInfoForm::ChooseColumns(NmVarFlagGuard& flags)
{
    // An empty offset edit's column is left out of the write, so only filled windows are sent.
    for (const Offset& offset : Offsets())
        ExcludeWhenEmpty(flags, offset.edit, offset.column);
}
