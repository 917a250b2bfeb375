#pragma once
// The request of a window run from the command line, which also notes what
// a window would show without a word: values the agent does not have
// (noSuchObject, noSuchInstance, endOfMibView come back as "(NULL)") and a
// walk that ended because the agent stopped advancing.
#include "mgmtlib/NmSNMPRequest.h"

#include <QSet>
#include <QString>

class VrxctlRequest : public NmSNMPRequest {
public:
    // Positions whose value the last reply did not have.
    QSet<int> missing;
    // The OID at which the agent answered with the instance it had sent
    // before, or one before it; empty while the walk advanced.
    QString stuckAt;

    void storeReplyValue(int position, const SnmpVarBind& binding) override;
    bool columnEnded(const QString& columnOid, const QString& lastInstanceOid, const QString& receivedOid) override;
};
