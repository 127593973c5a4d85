// The selection dialog's record list of 20,000 records with 5 metal and 10 characteristic
// columns on an SQLite file: the rows as the rules read them, the whole list filled in the
// dialog, and beside them one plain query joining the same values.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "main/compdb/selmtrapparrules.h"
#include "main/compdb/ui/selmtrappar.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 20000;
constexpr int kMetals = 5;
constexpr int kChars = 10;
constexpr int kTable = 1;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The database once per run: one table of every column, every value present.
VX_DB::CDatabaseMng& Database()
{
    static VX_DB::CDatabaseMng db = [] {
        const QString sPath = Folder().filePath(QStringLiteral("bench.db"));
        QString sError;
        if (!DemoComponents::CreateFileDatabase(sPath, sError))
            qFatal("%s", qPrintable(sError));
        VX_DB::CDatabaseMng database(VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                                     VX_DB::DB_ACCESS);
        database.Open();
        VX_DB::CTransaction transaction(database);
        database.ExecuteSQL(QStringLiteral("INSERT INTO HIERARCHY (ID,PARENT_ID,NAME,NUMBER_,"
                                           "COLOR_IND) VALUES (1,1,'Каталог',0,-1)"));
        database.ExecuteSQL(QStringLiteral("INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,"
                                           "ISEQUAL,FROMLIST,UNIT,COLOR_IND) VALUES "
                                           "(1,1,'Аппараты',1,511,0,0,0,-1)"));
        database.ExecuteSQL(
            QStringLiteral("INSERT INTO SUPPLIER (ID,NAME) VALUES (1,'Поставщик')"));
        for (int i = 1; i <= kMetals; ++i) {
            database.ExecuteSQL(QStringLiteral("INSERT INTO METALS (ID,NAME) VALUES (?,?)"),
                                {i, QStringLiteral("Металл %1").arg(i)});
            database.ExecuteSQL(QStringLiteral("INSERT INTO METALSCOLUMNS (ID,TABLE_ID,"
                                               "METAL_NAME_ID,ININFO,ISEQUAL,FROMLIST) VALUES "
                                               "(?,1,?,1,0,0)"),
                                {i, i});
        }
        for (int i = 1; i <= kChars; ++i) {
            database.ExecuteSQL(
                QStringLiteral("INSERT INTO TECHCOLUM_NAMES (ID,NAME) VALUES (?,?)"),
                {i, QStringLiteral("Параметр %1").arg(i)});
            database.ExecuteSQL(QStringLiteral("INSERT INTO TECHCOLUMS (ID,TABLE_ID,"
                                               "COLUMN_NAME_ID,ININFO,ISEQUAL,FROMLIST) VALUES "
                                               "(?,1,?,1,0,0)"),
                                {i, i});
        }
        int nMetalValue = 0;
        int nCharValue = 0;
        for (int n = 0; n < kRecords; ++n) {
            const QString sId = VX_DB::CGuidUtil::GuidToStr(VX_DB::CGuidUtil::CreateGUID());
            database.ExecuteSQL(
                QStringLiteral("INSERT INTO RECORDS (ID,TABLE_ID,NUMBER_,GROUP_,NAME,GOST,"
                               "DOCUMENT_NAME,DOCUMENT_FORM,OKP,SUPPLIER_ID,KIND,MASS,AVAILABLE,"
                               "PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,RISE_MIN,RISE_MAX,"
                               "COLOR_IND) VALUES (?,1,?,?,?,?,?,?,?,1,?,?,1,1,0,0,0,0,0,0,-1)"),
                {sId, n, QStringLiteral("Группа %1").arg(n % 50),
                 QStringLiteral("Изделие %1").arg(n), QStringLiteral("ГОСТ %1").arg(n % 7),
                 QStringLiteral("ТУ %1").arg(n), QStringLiteral("А4"), QString::number(n), n % 8,
                 n * 0.001});
            for (int i = 1; i <= kMetals; ++i)
                database.ExecuteSQL(QStringLiteral("INSERT INTO METALVALUES (ID,COLUMN_ID,"
                                                   "RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
                                    {++nMetalValue, i, sId, i * 0.5});
            for (int i = 1; i <= kChars; ++i)
                database.ExecuteSQL(QStringLiteral("INSERT INTO TECHVALUES (ID,COLUMN_ID,"
                                                   "RECORD_ID,VALUE_) VALUES (?,?,?,?)"),
                                    {++nCharValue, i, sId, QStringLiteral("%1 В").arg(n % 400)});
        }
        transaction.Commit();
        return database;
    }();
    return db;
}

void BM_ReadRecordRows(benchmark::State& state)
{
    SSelMTRApparValues values;
    values.mode = 1;
    CSelMTRApparRules rules(values, &Database(), nullptr);
    SRecordColumns columns;
    rules.SetupRecordColumns(kTable, columns);
    for (auto _ : state) {
        std::vector<SRecordRow> rows;
        bool bFailed = false;
        rules.ReadRecordRows(kTable, columns, rows, bFailed);
        if (rows.size() != std::size_t(kRecords) || bFailed)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadRecordRows)->Unit(benchmark::kMillisecond);

void BM_FillRecordList(benchmark::State& state)
{
    CSelMTRAppar dialog(&Database(), nullptr, 1, false);
    dialog.m_values.tableId = kTable;
    dialog.OnInitDialog();
    if (!dialog.SelectCatalogPath(QStringLiteral("/Аппараты/")))
        state.SkipWithError("no table");
    for (auto _ : state)
        dialog.FillRecordList(kTable);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FillRecordList)->Unit(benchmark::kMillisecond);

// The same values by one plain join: each record with its supplier and every metal and
// characteristic value, one result row per value.
void BM_PlainJoin(benchmark::State& state)
{
    QSqlDatabase connection = Database().GetConnection();
    for (auto _ : state) {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        query.exec(QStringLiteral(
            "SELECT R.ID, R.AVAILABLE, R.GROUP_, R.NAME, R.GOST, R.DOCUMENT_NAME, "
            "R.DOCUMENT_FORM, R.OKP, S.NAME, R.KIND, R.MASS, V.COLUMN_ID, V.VALUE_ FROM Records R "
            "JOIN Supplier S ON S.ID = R.SUPPLIER_ID LEFT JOIN (SELECT RECORD_ID, COLUMN_ID, "
            "VALUE_ FROM MetalValues UNION ALL SELECT RECORD_ID, COLUMN_ID + 1000, VALUE_ FROM "
            "TechValues) V ON V.RECORD_ID = R.ID WHERE R.TABLE_ID = 1 ORDER BY R.ID"));
        std::vector<QVariant> values;
        values.reserve(std::size_t(kRecords) * 15 * 13);
        while (query.next())
            for (int i = 0; i < 13; ++i)
                values.push_back(query.value(i));
        if (values.size() != std::size_t(kRecords) * (kMetals + kChars) * 13)
            state.SkipWithError("values missing");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PlainJoin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.filePath(QStringLiteral("state"))));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
