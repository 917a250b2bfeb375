#pragma once
// The request of a window run from the command line, which also notes what
// a window would show without a word: values the agent does not have
// (noSuchObject, noSuchInstance, endOfMibView come back as "(NULL)"). A walk
// the agent does not advance fails in the engine itself, for every caller.
#include "mgmtlib/NmSNMPRequest.h"

#include <QSet>
#include <QString>

class VrxctlRequest : public NmSNMPRequest {
public:
    // Positions whose value the last reply did not have.
    QSet<int> missing;
    void storeReplyValue(int position, const SnmpVarBind& binding) override;
};
