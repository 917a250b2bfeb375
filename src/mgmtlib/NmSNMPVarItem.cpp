/*
 * Builds run-time descriptors by copying each text field of a static record into an owned QString
 * while keeping the option list pointer shared, and tells the two value markers apart from real
 * value texts.
 */
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace {
QString copyText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}
} // namespace

NmSNMPVarItem::NmSNMPVarItem(const NmSNMPVarDescriptor& record)
    : oid(copyText(record.oid)),
      label(copyText(record.label)),
      syntax(record.syntax),
      flags(record.flags),
      options(record.options),
      readExpression(copyText(record.readExpression)),
      writeExpression(copyText(record.writeExpression)),
      spare(copyText(record.spare)),
      value(copyText(record.initialValue)),
      instanceOid(copyText(record.initialInstanceOid))
{
}

bool NmSNMPVarItem::isMarker(QStringView text)
{
    return text == nullMarker() || text == notDoneMarker();
}
