#pragma once
// The module's request engine against one vrx-sim shared by a test suite:
// a descriptor table is read as a window reads it, and what did not come
// back is reported.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPError.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "support/EngineSessionSuite.h"
#include "support/VrxSimFixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class EngineOnSim : public EngineSessionSuite {
protected:
    static void SetUpTestSuite()
    {
        EngineSessionSuite::SetUpTestSuite();
        sim = std::make_unique<VrxSimFixture>();
        started = sim->start();
    }
    static void TearDownTestSuite()
    {
        sim.reset();
        EngineSessionSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_TRUE(started) << sim->output().toStdString();
        pointDefaultDeviceAtVrxSim(sim->port());
    }

    struct ReadResult {
        int rows = 0;
        QStringList errors;    // reported errors and values that did not come
        QStringList firstRow;  // the texts of the first row's readable columns
    };

    // Reads the table as its window does: one get for a scalar group, a
    // walk for a table (at most 100 rows). A single-instance list is read at
    // `instanceSuffix`, the row its window names.
    static ReadResult readTable(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                                const QString& instanceSuffix = {})
    {
        ReadResult result;
        try {
            readTableInto(table, listKind, indexCount, instanceSuffix, result);
        } catch (const NmException& e) {
            result.errors << QStringLiteral("exception: ") + e.message();
        }
        return result;
    }

private:
    static void readTableInto(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                              const QString& instanceSuffix, ReadResult& result)
    {
        NmSNMPRequest request;
        request.copyDefaultDevice();
        request.varList = NmSNMPVarList(table, std::uint8_t(listKind), indexCount);
        request.varList.setInstanceSuffix(instanceSuffix);
        request.onError = [&](const NmSNMPError& error) {
            result.errors << QStringLiteral("error %1: %2").arg(error.code).arg(error.message);
        };
        const auto checkRow = [&] {
            ++result.rows;
            for (int i = 0; i < request.varList.count(); ++i) {
                const NmSNMPVarItem& d = request.varList.at(i);
                if (!request.varList.isReadable(i))
                    continue;
                if (result.rows == 1)
                    result.firstRow << d.value;
                const bool textual = d.syntax == NmSyntax::DisplayString || d.syntax == NmSyntax::OctetString;
                if (d.value == QLatin1String("(NOTDONE)") || (!textual && d.value.isEmpty()))
                    result.errors << QStringLiteral("%1 (%2): '%3'").arg(d.label, d.oid, d.value);
            }
        };
        bool ok = false;
        bool more = request.read(ok, true);
        if (ok)
            checkRow();
        for (int guard = 0; more && guard < 100; ++guard) {
            more = request.read(ok, false);
            if (ok && more)
                checkRow();
        }
    }

protected:

    static inline std::unique_ptr<VrxSimFixture> sim;
    static inline bool started = false;
};

