#pragma once
// The CoS bandwidth binding: a class whose maximum rate is 0 has no limit,
// and its row says so ("No Limit") instead of showing a rate of 0.
#include "mgmtlib/NmSNMPRequest2Edits.h"

class CoSBrandWidthNewRequest2Edits : public NmSNMPRequest2Edits {
public:
    static constexpr char NoLimitText[] = "No Limit";
    // The rate's position in the CoS bandwidth table.
    static constexpr int MaximumRateColumn = 2;

    using NmSNMPRequest2Edits::NmSNMPRequest2Edits;

    void RowReceived() override;
};
