// 100,000 component records with a blob each, written in one transaction and read back one by
// one by identifier: through CDatabaseMng, and the same work through plain QSqlQuery.
// Runs on an SQLite file and on a Firebird database through the local engine.

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "libs/db/transaction.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <vector>

namespace {

using VX_DB::CDatabaseMng;

constexpr int kRecords = 100000;
const char* const kCreate =
    "CREATE TABLE RECORDS (ID CHAR(32) NOT NULL PRIMARY KEY, TABLE_ID INTEGER NOT NULL, "
    "NAME VARCHAR(512) NOT NULL, MASS DOUBLE PRECISION NOT NULL, GRAPH_HELP BLOB)";
const char* const kInsert =
    "INSERT INTO RECORDS (ID, TABLE_ID, NAME, MASS, GRAPH_HELP) VALUES (?, ?, ?, ?, ?)";
const char* const kSelect = "SELECT TABLE_ID, NAME, MASS, GRAPH_HELP FROM RECORDS WHERE ID = ?";

const std::vector<QString>& Identifiers()
{
    static const std::vector<QString> ids = [] {
        std::vector<QString> v;
        for (int i = 0; i < kRecords; ++i)
            v.push_back(VX_DB::CGuidUtil::GuidToStr(VX_DB::CGuidUtil::CreateGUID()));
        return v;
    }();
    return ids;
}

const QByteArray kBlob(256, 'b');

// A new empty database of the kind; null when it cannot be made.
std::unique_ptr<CDatabaseMng> NewDatabase(VX_DB::DatabaseType nType, const QTemporaryDir& dir,
                                          int nRun)
{
    if (nType == VX_DB::DB_ACCESS) {
        const QString sPath = dir.filePath(QString("bench%1.db").arg(nRun));
        QFile(sPath).open(QIODevice::WriteOnly);
        auto pDb = std::make_unique<CDatabaseMng>(
            CDatabaseMng::GetAccessConnectionStringEx(sPath, "", ""), nType);
        pDb->Open();
        return pDb;
    }
    const QString sPath = dir.filePath(QString("bench%1.fdb").arg(nRun));
    QString sError;
    if (!FirebirdTest::CreateDatabase(sPath, "SYSDBA", "bench", sError))
        return nullptr;
    auto pDb = std::make_unique<CDatabaseMng>(
        CDatabaseMng::GetInterbaseConnectionString("", sPath, "SYSDBA", "bench"), nType);
    pDb->Open();
    return pDb;
}

void WriteAndRead(benchmark::State& state, VX_DB::DatabaseType nType, bool bRaw)
{
    FirebirdTest::UsePrivateLockFolder();
    QTemporaryDir dir;
    const auto& ids = Identifiers();
    int nRun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pDb = NewDatabase(nType, dir, nRun++);
        if (!pDb) {
            state.SkipWithError("no database");
            return;
        }
        pDb->ExecuteSQL(kCreate);
        state.ResumeTiming();
        double dMass = 0;
        if (bRaw) {
            QSqlDatabase db = pDb->GetConnection();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(kInsert);
            for (int i = 0; i < kRecords; ++i) {
                insert.addBindValue(ids[size_t(i)]);
                insert.addBindValue(i % 50);
                insert.addBindValue(QStringLiteral("Реле промежуточное"));
                insert.addBindValue(0.25);
                insert.addBindValue(kBlob);
                insert.exec();
            }
            db.commit();
            QSqlQuery select(db);
            select.setForwardOnly(true);
            select.prepare(kSelect);
            for (int i = 0; i < kRecords; ++i) {
                select.addBindValue(ids[size_t(i)]);
                select.exec();
                if (select.next())
                    dMass += select.value(2).toDouble() + select.value(3).toByteArray().size();
            }
        } else {
            {
                VX_DB::CTransaction transaction(*pDb);
                for (int i = 0; i < kRecords; ++i)
                    pDb->ExecuteSQL(kInsert, {ids[size_t(i)], i % 50,
                                              QStringLiteral("Реле промежуточное"), 0.25, kBlob});
                transaction.Commit();
            }
            // One reading transaction, as the plain query reads in the one it starts.
            VX_DB::CTransaction transaction(*pDb);
            for (int i = 0; i < kRecords; ++i) {
                const auto pRows = pDb->OpenRecordset(kSelect, {ids[size_t(i)]});
                if (!pRows->IsEOF())
                    dMass += pRows->GetValue("MASS").toDouble() +
                             pRows->GetValue("GRAPH_HELP").toByteArray().size();
            }
            transaction.Commit();
        }
        benchmark::DoNotOptimize(dMass);
        if (dMass != kRecords * (0.25 + kBlob.size()))
            state.SkipWithError("records lost");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRecords * 2);
}

void BM_SQLite_CDatabaseMng(benchmark::State& s)
{
    WriteAndRead(s, VX_DB::DB_ACCESS, false);
}
void BM_SQLite_QSqlQuery(benchmark::State& s)
{
    WriteAndRead(s, VX_DB::DB_ACCESS, true);
}
void BM_Firebird_CDatabaseMng(benchmark::State& s)
{
    WriteAndRead(s, VX_DB::DB_INTERBASE, false);
}
void BM_Firebird_QSqlQuery(benchmark::State& s)
{
    WriteAndRead(s, VX_DB::DB_INTERBASE, true);
}

BENCHMARK(BM_SQLite_CDatabaseMng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SQLite_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Firebird_CDatabaseMng)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Firebird_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
