// vrx-sim against Net-SNMP's snmpd over loopback: get-next requests per
// second that each agent answers, one variable per request, walking tables
// of the same size: vrx-sim's dot1qTpFdbTable filled with N entries and N
// objects that snmpd serves through `override` lines. snmpd's own MIB-II
// (its real, host-backed objects) is walked for comparison too. Printed as
// rates and ratios; the best of three rounds counts.
//
//   bench_sim [N]      N requests per walk (default 3000)
#include "support/SnmpdFixture.h"
#include "support/VrxSimFixture.h"

#include <QCoreApplication>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 3;

struct Walk {
    bool ok = false;
    double seconds = 0;
    std::string error;
    double rate(int steps) const { return ok && seconds > 0 ? steps / seconds : 0.0; }
};

std::vector<oid> parseOid(const char* text)
{
    oid buffer[MAX_OID_LEN];
    size_t length = MAX_OID_LEN;
    if (!read_objid(text, buffer, &length))
        return {};
    return std::vector<oid>(buffer, buffer + length);
}

// `steps` get-next requests from `start`, each asking for the OID the last
// answer named; past the end of the subtree it starts again at `start`.
Walk walk(std::uint16_t port, const char* community, const std::vector<oid>& start, int steps)
{
    Walk result;
    netsnmp_session settings;
    snmp_sess_init(&settings);
    const std::string peer = "udp:127.0.0.1:" + std::to_string(port);
    settings.peername = const_cast<char*>(peer.c_str());
    settings.version = SNMP_VERSION_2c;
    settings.community = reinterpret_cast<u_char*>(const_cast<char*>(community));
    settings.community_len = std::strlen(community);
    settings.timeout = 2000000;
    settings.retries = 2;
    void* session = snmp_sess_open(&settings);
    if (!session) {
        result.error = "cannot open a session to " + peer;
        return result;
    }
    std::vector<oid> cursor = start;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        netsnmp_pdu* request = snmp_pdu_create(SNMP_MSG_GETNEXT);
        snmp_add_null_var(request, cursor.data(), cursor.size());
        netsnmp_pdu* response = nullptr;
        const int status = snmp_sess_synch_response(session, request, &response);
        if (status != STAT_SUCCESS || !response || response->errstat != SNMP_ERR_NOERROR || !response->variables) {
            result.error = "request " + std::to_string(i) + " to " + peer + " failed: "
                           + (status == STAT_TIMEOUT ? std::string("time-out")
                              : status != STAT_SUCCESS ? std::string("session error")
                              : response ? snmp_errstring(int(response->errstat)) : "no answer");
            char name[512];
            snprint_objid(name, sizeof name, cursor.data(), cursor.size());
            result.error += std::string(" (after ") + name + ")";
            if (response)
                snmp_free_pdu(response);
            snmp_sess_close(session);
            return result;
        }
        const netsnmp_variable_list* answer = response->variables;
        const bool inside = answer->type != SNMP_ENDOFMIBVIEW && answer->name_length >= start.size()
                            && std::equal(start.begin(), start.end(), answer->name);
        if (inside)
            cursor.assign(answer->name, answer->name + answer->name_length);
        else
            cursor = start;
        snmp_free_pdu(response);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    result.ok = true;
    snmp_sess_close(session);
    return result;
}

// The best of a few rounds after a warm-up walk.
Walk bestWalk(std::uint16_t port, const char* community, const std::vector<oid>& start, int steps)
{
    Walk best = walk(port, community, start, std::min(steps, 200));
    if (!best.ok)
        return best;
    best = Walk();
    for (int round = 0; round < Rounds; ++round) {
        const Walk one = walk(port, community, start, steps);
        if (!one.ok)
            return one;
        if (!best.ok || one.seconds < best.seconds)
            best = one;
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(10, std::atoi(argv[1])) : 3000;

    // This process is a plain client: no MIB files, no configuration.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "/nonexistent", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    init_snmp("bench_sim");

    VrxSimFixture sim({QStringLiteral("--fdb-entries"), QString::number(steps)});
    if (!sim.start()) {
        std::fprintf(stderr, "vrx-sim did not start:\n%s\n", qPrintable(sim.output()));
        return 1;
    }
    // snmpd would log each request to a pipe nobody reads during the walks.
    QStringList overrides = {QStringLiteral("dontLogTCPWrappersConnects yes")};
    for (int i = 1; i <= steps; ++i)
        overrides << QStringLiteral("override .1.3.6.1.4.1.99999.1.2.%1 integer %1").arg(i);
    SnmpdFixture snmpd;
    if (!snmpd.start(overrides)) {
        std::fprintf(stderr, "snmpd did not start:\n%s\n", qPrintable(snmpd.output()));
        return 1;
    }

    const Walk simTable = bestWalk(sim.port(), VrxSimFixture::ReadCommunity,
                                   parseOid(".1.3.6.1.2.1.17.7.1.2.2.1.2"), steps);
    const Walk snmpdTable = bestWalk(snmpd.port(), SnmpdFixture::ReadCommunity, parseOid(".1.3.6.1.4.1.99999.1.2"), steps);
    const Walk snmpdMib2 = bestWalk(snmpd.port(), SnmpdFixture::ReadCommunity, parseOid(".1.3.6.1.2.1"), steps);
    for (const Walk* w : {&simTable, &snmpdTable, &snmpdMib2})
        if (!w->ok) {
            std::fprintf(stderr, "a walk failed: %s\n", w->error.c_str());
            return 1;
        }

    std::printf("get-next over loopback, one variable per request, %d requests per walk, best of %d rounds\n", steps,
                Rounds);
    std::printf("  vrx-sim  dot1qTpFdbTable, %d entries        %10.0f requests/s\n", steps, simTable.rate(steps));
    std::printf("  snmpd    %d override objects              %10.0f requests/s\n", steps, snmpdTable.rate(steps));
    std::printf("  snmpd    its own MIB-II (1.3.6.1.2.1)         %10.0f requests/s\n", snmpdMib2.rate(steps));
    std::printf("ratio vrx-sim / snmpd, tables of the same size: %.2f\n",
                simTable.rate(steps) / snmpdTable.rate(steps));
    std::printf("ratio vrx-sim / snmpd, its own MIB-II:          %.2f\n", simTable.rate(steps) / snmpdMib2.rate(steps));
    return 0;
}
