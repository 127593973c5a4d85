// 100,000 component records with a blob each copied from an SQLite file into a new table, by
// the copier's table copy and by a plain prepared QSqlQuery insert loop, into SQLite and into
// Firebird through the local engine.

#include "libs/db/copyingdatabasemng.h"
#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "libs/db/schema.h"
#include "libs/db/schemascript.h"
#include "libs/db/tests/firebirdtestenv.h"
#include "libs/db/transaction.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using VX_DB::CDatabaseMng;

constexpr int kRecords = 100000;
const char* const kSelect = "SELECT ID,TABLE_ID,NUMBER_,GROUP_,NAME,MASS,AVAILABLE,PURCHASABLE,"
                            "LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND,GRAPH_HELP "
                            "FROM RECORDS";

class CTableCopier : public VX_DB::CCopyingDatabaseMng
{
public:
    using CCopyingDatabaseMng::CCopyingDatabaseMng;
    using CCopyingDatabaseMng::CopyTable;
};

std::unique_ptr<CDatabaseMng> NewDatabase(VX_DB::DatabaseType nType, const QTemporaryDir& dir,
                                          const QString& sName)
{
    std::unique_ptr<CDatabaseMng> pDb;
    if (nType == VX_DB::DB_ACCESS) {
        const QString sPath = dir.filePath(sName + ".db");
        QFile(sPath).open(QIODevice::WriteOnly);
        pDb = std::make_unique<CDatabaseMng>(CDatabaseMng::GetAccessConnectionString(sPath, "", ""),
                                             nType);
    } else {
        const QString sPath = dir.filePath(sName + ".fdb");
        QString sError;
        if (!FirebirdTest::CreateDatabase(sPath, "SYSDBA", "bench", sError))
            return nullptr;
        pDb = std::make_unique<CDatabaseMng>(
            CDatabaseMng::GetInterbaseConnectionString("", sPath, "SYSDBA", "bench"), nType);
    }
    pDb->Open();
    pDb->ExecuteSQL(
        VX_DB::CSchemaScript::CreateTable(*VX_DB::CSchema::FindTable("RECORDS"), nType));
    return pDb;
}

CDatabaseMng& Source(const QTemporaryDir& dir)
{
    static std::unique_ptr<CDatabaseMng> s_pSource = [&] {
        auto pDb = NewDatabase(VX_DB::DB_ACCESS, dir, "source");
        VX_DB::CTransaction transaction(*pDb);
        const QByteArray blob(256, 'b');
        for (int i = 0; i < kRecords; ++i)
            pDb->ExecuteSQL("INSERT INTO RECORDS (ID,TABLE_ID,NUMBER_,GROUP_,NAME,MASS,AVAILABLE,"
                            "PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND,"
                            "GRAPH_HELP) VALUES (?,1,?,?,?,0.5,1,0,0,0,0,0,0,0,0,?)",
                            {VX_DB::CGuidUtil::GuidToStr(VX_DB::CGuidUtil::CreateGUID()), i,
                             QStringLiteral("Реле"), QStringLiteral("Реле промежуточное %1").arg(i),
                             blob});
        transaction.Commit();
        return pDb;
    }();
    return *s_pSource;
}

void CopyRecords(benchmark::State& state, VX_DB::DatabaseType nType, bool bRaw)
{
    FirebirdTest::UsePrivateLockFolder();
    static QTemporaryDir s_dir;
    CDatabaseMng& source = Source(s_dir);
    int nRun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = NewDatabase(nType, s_dir, QString("target%1_%2").arg(bRaw).arg(nRun++));
        if (!pTarget) {
            state.SkipWithError("no database");
            return;
        }
        state.ResumeTiming();
        if (bRaw) {
            QSqlQuery select(source.GetConnection());
            select.setForwardOnly(true);
            select.exec(kSelect);
            QSqlDatabase db = pTarget->GetConnection();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO RECORDS (ID,TABLE_ID,NUMBER_,GROUP_,NAME,MASS,AVAILABLE,"
                           "PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,COLOR_IND,"
                           "GRAPH_HELP) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            while (select.next()) {
                for (int i = 0; i < 16; ++i)
                    insert.bindValue(i, select.value(i));
                insert.exec();
            }
            db.commit();
        } else {
            CTableCopier copier(&source, pTarget.get(), nullptr);
            if (!copier.CopyTable(kSelect, "RECORDS"))
                state.SkipWithError("copy failed");
        }
        state.PauseTiming();
        if (pTarget->OpenRecordset("SELECT COUNT(*) FROM RECORDS")->GetValue(0).toInt() != kRecords)
            state.SkipWithError("records lost");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRecords);
}

void BM_Copy_SQLite_CopyTable(benchmark::State& s)
{
    CopyRecords(s, VX_DB::DB_ACCESS, false);
}
void BM_Copy_SQLite_QSqlQuery(benchmark::State& s)
{
    CopyRecords(s, VX_DB::DB_ACCESS, true);
}
void BM_Copy_Firebird_CopyTable(benchmark::State& s)
{
    CopyRecords(s, VX_DB::DB_INTERBASE, false);
}
void BM_Copy_Firebird_QSqlQuery(benchmark::State& s)
{
    CopyRecords(s, VX_DB::DB_INTERBASE, true);
}

BENCHMARK(BM_Copy_SQLite_CopyTable)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Copy_SQLite_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Copy_Firebird_CopyTable)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Copy_Firebird_QSqlQuery)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
