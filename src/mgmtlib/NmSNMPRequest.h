#pragma once
// The request engine: turns a variable list into gets, get-next walks and
// sets, synchronously or with replies delivered later by the event pump,
// and the replies back into the list's value texts.
//
// Table walks go one row per step: the caller starts with the first-step
// switch on and repeats with it off while the result is true; each true
// result with ok set leaves one complete row in the value texts. Behind
// the steps, SNMPv2c and v3 agents are asked with GETBULK (many rows per
// request, queued) and SNMPv1 agents with get-next; both give the same
// rows. Columns are aligned to the row as snmptable aligns them: a column
// without a cell in a row (a hole) or past its end shows "(NOTDONE)"; the
// walk ends when every column has ended (for SNMPv1, when the agent
// answers noSuchName to the request's own OIDs).
#include "mgmtlib/NmSNMPDevice.h"
#include "mgmtlib/NmSNMPError.h"
#include "mgmtlib/NmSNMPScope.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmSNMPVarList.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NmSNMPWalk;
class SnmpPdu;
class SnmpTarget;
class SnmpVarBind;

class NmSNMPRequest {
public:
    using ErrorCallback = std::function<void(const NmSNMPError& error)>;
    // Gets the caller's reply data, the reply's record and the variable list.
    using ReplyFunction = std::function<void(void* replyData, const NmSNMPError& reply, NmSNMPVarList& list)>;

    static constexpr QChar ReferenceMark = QLatin1Char('$');
    static constexpr int DestructorWaitMs = 6000;

    // Fields, in their defined order.
    ErrorCallback onError;               // every error a read reports, every failed asynchronous send
    bool nextInstance = false;           // read a single-instance list with get-next
    std::int32_t timeout = 100;          // hundredths of a second (from the default device)
    std::int32_t retries = 1;
    NmSNMPDevice device;                 // device, scope and security from the default device
    NmSNMPScope scope;
    NmSNMPSecurity security;
    NmSNMPVarList varList;
    QString rowCondition;                // tested for every row read; empty accepts all
    bool active = true;                  // false: every operation returns at once, sends nothing
    // Walk tables of SNMPv2c/v3 agents with GETBULK; off keeps get-next
    // for an agent that mishandles GETBULK (SNMPv1 always uses get-next).
    bool bulkWalk = true;

    NmSNMPRequest();
    NmSNMPRequest(const NmSNMPRequest&) = delete;
    NmSNMPRequest& operator=(const NmSNMPRequest&) = delete;

    std::int32_t pendingReplyCount() const { return m_pendingReplies; }
    std::uint64_t errorCount() const { return m_errorCount; }

    // Seeds device, scope, security and timeout from the default device.
    void copyDefaultDevice();

    // One synchronous read step; returns whether more rows may follow.
    // Raises NmException for -509 ... -514.
    bool read(bool& ok, bool firstStep);
    // One asynchronous read step: the reply function runs later from the
    // event pump; when its record is not finished, the caller sends the
    // next step with firstStep off.
    void readAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool firstStep);
    // A synchronous write of the writable descriptors, or only of the
    // positions in selection ("0,2") when it is not empty. Errors go into
    // error, not to the error callback. With readBack the reply's values are
    // stored as a read stores them and the result says whether a row came.
    bool write(bool& ok, NmSNMPError& error, bool readBack, const QString& selection);
    void writeAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool readBack,
                    const QString& selection);

    // The row condition, or a given condition text, through slot 6.
    bool testRowCondition();
    bool testCondition(const QString& condition);

    // Virtual operations, in their fixed slot order (0-7).
    virtual QString substituteReferences(const QString& expression, QChar mark, bool quote);
    virtual QString decodeIndexColumn(int position, const QString& indexText);
    virtual QString encodeIndexColumn(int position);
    virtual void storeReplyValue(int position, const SnmpVarBind& binding);
    virtual void loadRequestValue(int position, SnmpVarBind& binding);
    virtual void computeValue(int position, bool afterRead);
    virtual bool evaluateCondition(const QString& condition);
    virtual bool columnEnded(const QString& columnOid, const QString& lastInstanceOid, const QString& receivedOid);

    // Clears the active flag and waits (processing events) while replies are
    // pending, at most DestructorWaitMs; replies arriving later are dropped.
    virtual ~NmSNMPRequest();
    // For an owner that has waited for the replies already: stops the
    // request, and its destructor drops what is still pending at once.
    void dropPendingReplies()
    {
        active = false;
        m_dropPendingReplies = true;
    }

    // Base OID of a descriptor (OID + "." + instance suffix when set) and
    // the row index text from the index columns' value texts.
    QString baseOid(int position) const;
    QString rowIndexText();

private:
    enum class Step { First, Next, Write };
    struct StepOutcome {
        bool ok = true;
        bool moreRows = false;
        bool finished = false;
        int code = 0;
    };

    void buildPdu(SnmpPdu& pdu, Step step);
    void applySelection(const QString& selection);
    // Applies the selection and write expressions and builds the write's
    // target and PDU; on an exception the list is put back from saved.
    void prepareWrite(const QString& selection, const NmSNMPVarList& saved, SnmpTarget& target, SnmpPdu& pdu,
                      std::vector<int>& positions);
    void decodeRowIndex(const QString& indexText);
    // Read steps 4-5 on a reply whose n-th binding belongs to positions[n];
    // code is the mapped status. Without walkRules (write read-back) no
    // column counts as ended.
    StepOutcome processReply(const SnmpPdu& reply, const std::vector<int>& positions, int code, bool asynchronous,
                             bool walkRules);
    void report(int code);
    bool sendAsync(int operation, const SnmpTarget& target, const SnmpPdu& pdu, std::vector<int> positions,
                   bool processReplyValues, bool isWrite, ReplyFunction replyFunction, void* replyData);
    void handleReply(int reason, int status, const SnmpPdu& reply, const QString& peer,
                     const std::vector<int>& positions, bool processReplyValues, bool isWrite,
                     const ReplyFunction& replyFunction, void* replyData);

    // ---- table walks ----
    enum class FetchOutcome { Done, Retry, Failed };
    // Starts the walk of the readable columns afresh, or after the
    // columns' instance OIDs when a later step finds no walk of this list.
    void startWalk(bool fresh);
    bool walkMatchesList() const;
    bool walkStep(bool& ok, bool firstStep);
    void walkStepAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool firstStep);
    bool useBulk() const;
    // The request for the given walk columns: GETBULK or get-next.
    void buildFetch(SnmpPdu& pdu, const std::vector<int>& columns, bool bulk) const;
    // What a fetch's reply means: queued answers (Done), a smaller or plainer
    // request to send again for the columns left (Retry), or an error.
    FetchOutcome settleFetch(int& code, const SnmpPdu& reply, std::vector<int>& columns, bool bulk);
    // Puts the walk's next row into the value texts; false when it ended.
    bool takeRow(bool& ok);
    int sendFetchAsync(const std::vector<int>& columns);
    void handleFetchReply(int reason, int status, const SnmpPdu& reply, const QString& peer,
                          std::vector<int> columns, bool bulk);
    void postRow();
    void deliverQueuedRows();
    void deliverRow();
    void deliverWalkRecord(NmSNMPError record);
    NmSNMPError walkRecord(int code) const;

    std::unique_ptr<NmSNMPWalk> m_walk;
    std::vector<int> m_walkPositions;  // list position of each walk column
    std::uint64_t m_walkGeneration = 0; // replies of an older walk are dropped
    int m_bulkBudget = 0;               // bindings asked per GETBULK
    int m_bulkCeiling = 0;              // below the budget the agent found too big
    bool m_bulkRefused = false;         // the agent failed GETBULK: get-next from now on
    bool m_walkEndedByV1 = false;
    bool m_fetchInFlight = false;
    bool m_rowWanted = false;
    bool m_prefetchFailed = false;
    bool m_deliveringRows = false; // inside deliverQueuedRows
    bool m_rowAskedInBatch = false; // a caller asked for a queued row there
    std::optional<NmSNMPError> m_walkFailure; // of a request sent ahead, for the next step
    ReplyFunction m_rowReply;
    void* m_rowData = nullptr;
    QString m_walkPeer;

    std::int32_t m_pendingReplies = 0;
    bool m_dropPendingReplies = false;
    std::uint64_t m_errorCount = 0;
    // Shared with the callbacks handed to the protocol session, so a reply
    // that arrives after the request is gone finds it gone.
    std::shared_ptr<NmSNMPRequest*> m_self;
};
