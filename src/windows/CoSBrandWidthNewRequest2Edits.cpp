/*
 * In each received row, rewrites a maximum rate of "0" as "No Limit" before the base class handles
 * the row.
 */
#include "windows/CoSBrandWidthNewRequest2Edits.h"

void CoSBrandWidthNewRequest2Edits::RowReceived()
{
    if (MaximumRateColumn < Request.varList.count()) {
        NmSNMPVarItem& rate = Request.varList[MaximumRateColumn];
        if (rate.value == QLatin1String("0"))
            rate.value = QLatin1String(NoLimitText);
    }
    NmSNMPRequest2Edits::RowReceived();
}
