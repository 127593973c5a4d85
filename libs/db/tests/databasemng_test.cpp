#include "libs/db/databasemng.h"
#include "libs/db/transaction.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using VX_DB::CDatabaseMng;
using VX_DB::CTransaction;

// A new SQLite database: an empty file is an empty database.
QString newFile(const QTemporaryDir& dir, const QString& sName = "base.db")
{
    const QString sPath = dir.filePath(sName);
    QFile file(sPath);
    file.open(QIODevice::WriteOnly);
    return sPath;
}

CDatabaseMng openFile(const QString& sPath)
{
    CDatabaseMng db(CDatabaseMng::GetAccessConnectionStringEx(sPath, "", ""), VX_DB::DB_ACCESS);
    db.Open();
    return db;
}

QByteArray randomBytes(qsizetype nSize)
{
    QByteArray bytes(nSize, Qt::Uninitialized);
    QRandomGenerator rng{quint32(nSize)};
    for (char& c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

TEST(CDatabaseMngTest, NewManagerAnswersWithoutAConnection)
{
    CDatabaseMng db;
    EXPECT_FALSE(db.IsConnected());
    EXPECT_FALSE(db.ExecuteSQL("SELECT 1"));
    EXPECT_EQ(db.OpenRecordset("SELECT 1"), nullptr);
    EXPECT_EQ(db.GetVersion(), -1);
    EXPECT_EQ(db.GetType(), VX_DB::DB_UNKNOWN);
    EXPECT_THROW(db.Open(), CVXError);
}

TEST(CDatabaseMngTest, FailedOpenLeavesAManagerThatCanOpenAgain)
{
    QTemporaryDir dir;
    CDatabaseMng db(CDatabaseMng::GetAccessConnectionString(dir.filePath("missing.db"), "", ""),
                    VX_DB::DB_ACCESS);
    EXPECT_THROW(db.Open(), CVXError);
    EXPECT_FALSE(db.IsConnected());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.db"))) << "no database made by accident";

    db.SetConnectionParam(CDatabaseMng::GetAccessConnectionString(newFile(dir), "", ""),
                          VX_DB::DB_ACCESS);
    EXPECT_TRUE(db.OpenEx());
    EXPECT_TRUE(db.IsConnected());
    db.Close();
    EXPECT_FALSE(db.IsConnected());
}

TEST(CDatabaseMngTest, ServerKindsWithoutAnOdbcDriverFailWithTheDriversWords)
{
    for (auto [sConnection, nType] :
         {std::pair{CDatabaseMng::GetSQLServerConnectionString("srv", "base", "u", "p", false),
                    VX_DB::DB_SQLSERVER},
          std::pair{CDatabaseMng::GetOracleConnectionString("TNS", "u", "p", false),
                    VX_DB::DB_ORACLE}}) {
        CDatabaseMng db(sConnection, nType);
        try {
            db.Open();
            FAIL() << "opened without a driver";
        } catch (const CVXError& error) {
            EXPECT_FALSE(error.Message().isEmpty());
            EXPECT_FALSE(error.Message().contains("p;")) << "no password in a message";
        }
        EXPECT_FALSE(db.IsConnected());
    }
}

TEST(CDatabaseMngTest, DriverErrorsCarryTheDriversDescription)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    try {
        db.ExecuteSQL("SELECT * FROM NO_SUCH_TABLE");
        FAIL() << "no error";
    } catch (const CVXError& error) {
        EXPECT_TRUE(error.Message().contains("NO_SUCH_TABLE")) << error.Message().toStdString();
    }
    EXPECT_THROW(db.OpenRecordset("SELEC 1"), CVXError);
}

TEST(CDatabaseMngTest, OutsideTextIsBoundNeverSpliced)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    db.ExecuteSQL("CREATE TABLE T (ID INT PRIMARY KEY, NAME VARCHAR(50))");
    const QString sHostile = QString::fromUtf8("x'); DROP TABLE T; -- Щит");
    db.ExecuteSQL("INSERT INTO T (ID, NAME) VALUES (?, ?)", {1, sHostile});
    const auto pRows = db.OpenRecordset("SELECT NAME FROM T WHERE NAME = ?", {sHostile});
    ASSERT_TRUE(pRows);
    ASSERT_EQ(pRows->GetRecordCount(), 1);
    EXPECT_EQ(pRows->GetValue("name").toString(), sHostile);
}

TEST(CDatabaseMngTest, BlobsRoundTripThroughTheDatabaseAndFiles)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    db.ExecuteSQL("CREATE TABLE B (ID INT PRIMARY KEY, DATA BLOB)");
    const qsizetype sizes[] = {1, 64 * 1024, 5 * 1024 * 1024};
    for (qsizetype nSize : sizes) {
        SCOPED_TRACE(nSize);
        const QByteArray bytes = randomBytes(nSize);
        QVariant value;
        ASSERT_TRUE(CDatabaseMng::SaveByteArrayToVSA(bytes, value));
        db.ExecuteSQL("INSERT INTO B (ID, DATA) VALUES (?, ?)", {int(nSize), value});
        const auto pRows = db.OpenRecordset("SELECT DATA FROM B WHERE ID = ?", {int(nSize)});
        ASSERT_EQ(pRows->GetRecordCount(), 1);
        QByteArray back;
        ASSERT_TRUE(CDatabaseMng::SaveVSAToByteArray(pRows->GetValue(0), back));
        EXPECT_EQ(back, bytes);

        const QString sPath = dir.filePath(QString("blob%1.bin").arg(nSize));
        ASSERT_TRUE(CDatabaseMng::SaveVSAToFile(pRows->GetValue(0), sPath));
        QVariant fromFile;
        ASSERT_TRUE(CDatabaseMng::SaveFileToVSA(sPath, fromFile));
        EXPECT_EQ(fromFile.toByteArray(), bytes);
    }
}

TEST(CDatabaseMngTest, BlobHelpersRefuseEmptyAndForeignValues)
{
    QTemporaryDir dir;
    const QVariant previous(QByteArray("keep"));
    QVariant value = previous;
    EXPECT_FALSE(CDatabaseMng::SaveFileToVSA(newFile(dir, "empty.bin"), value));
    EXPECT_FALSE(CDatabaseMng::SaveFileToVSA(dir.filePath("missing.bin"), value));
    EXPECT_FALSE(CDatabaseMng::SaveByteArrayToVSA(QByteArray(), value));
    EXPECT_FALSE(CDatabaseMng::SaveByteArrayToVSA(nullptr, 4, value));
    EXPECT_FALSE(CDatabaseMng::SaveByteArrayToVSA("abc", 0, value));
    EXPECT_EQ(value, previous);

    QByteArray bytes("untouched");
    for (const QVariant& foreign : {QVariant(), QVariant(42), QVariant(QString("text"))}) {
        EXPECT_FALSE(CDatabaseMng::SaveVSAToByteArray(foreign, bytes));
        EXPECT_FALSE(CDatabaseMng::SaveVSAToFile(foreign, dir.filePath("x.bin")));
    }
    EXPECT_FALSE(
        CDatabaseMng::SaveVSAToByteArray(QVariant(QMetaType(QMetaType::QByteArray)), bytes));
    EXPECT_EQ(bytes, "untouched");
    EXPECT_FALSE(CDatabaseMng::SaveVSAToFile(previous, dir.filePath("no/such/dir/x.bin")));
}

TEST(CDatabaseMngTest, VersionIsReadFromTheSettingsRow)
{
    struct Case
    {
        const char* name;
        const char* create;
        const char* insert;
        int nVersion;
    };
    const Case cases[] = {
        {"no table", nullptr, nullptr, -1},
        {"empty table", "CREATE TABLE SETTINGS (ID INT, VERSION SMALLINT, VARIANT SMALLINT)",
         nullptr, -1},
        {"no VERSION column", "CREATE TABLE SETTINGS (ID INT, VARIANT SMALLINT)",
         "INSERT INTO SETTINGS VALUES (1, 0)", -1},
        {"NULL version", "CREATE TABLE SETTINGS (ID INT, VERSION SMALLINT, VARIANT SMALLINT)",
         "INSERT INTO SETTINGS VALUES (1, NULL, 0)", -1},
        {"text version", "CREATE TABLE SETTINGS (ID INT, VERSION TEXT, VARIANT SMALLINT)",
         "INSERT INTO SETTINGS VALUES (1, 'new', 0)", -1},
        {"older structure", "CREATE TABLE SETTINGS (ID INT, VERSION SMALLINT, VARIANT SMALLINT)",
         "INSERT INTO SETTINGS VALUES (1, 12, 0)", 12},
        {"current structure", "CREATE TABLE SETTINGS (ID INT, VERSION SMALLINT, VARIANT SMALLINT)",
         "INSERT INTO SETTINGS VALUES (1, 13, 2)", 13},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const Case& c : cases) {
        CDatabaseMng db = openFile(newFile(dir, QString("v%1.db").arg(n++)));
        if (c.create)
            db.ExecuteSQL(c.create);
        if (c.insert)
            db.ExecuteSQL(c.insert);
        const int nVersion = db.GetVersion();
        EXPECT_EQ(nVersion, c.nVersion) << c.name;
        EXPECT_EQ(nVersion == VX_DB::DB_STRUCTURE_VERSION, c.nVersion == 13) << c.name;
    }
}

TEST(CDatabaseMngTest, TransactionRollsBackUnlessCommitted)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    db.ExecuteSQL("CREATE TABLE T (ID INT PRIMARY KEY)");
    auto count = [&] { return db.OpenRecordset("SELECT ID FROM T")->GetRecordCount(); };

    try {
        CTransaction transaction(db);
        db.ExecuteSQL("INSERT INTO T VALUES (1)");
        db.ExecuteSQL("INSERT INTO T VALUES (1)"); // duplicate key: throws before Commit
        transaction.Commit();
    } catch (const CVXError&) {
    }
    EXPECT_EQ(count(), 0);
    {
        CTransaction transaction(db);
        db.ExecuteSQL("INSERT INTO T VALUES (2)");
    }
    EXPECT_EQ(count(), 0);
    {
        CTransaction transaction(db);
        db.ExecuteSQL("INSERT INTO T VALUES (3)");
        transaction.Commit();
    }
    EXPECT_EQ(count(), 1);
    CDatabaseMng closed;
    EXPECT_THROW(CTransaction{closed}, CVXError);
}

TEST(CDatabaseMngTest, CopiesShareOneConnection)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    CDatabaseMng copy(db);
    EXPECT_TRUE(copy.IsConnected());
    EXPECT_EQ(copy.GetConnectionString(), db.GetConnectionString());
    {
        CTransaction transaction(db);
        db.ExecuteSQL("CREATE TABLE T (ID INT)");
        // Same connection: the copy sees the uncommitted table.
        EXPECT_TRUE(copy.ExecuteSQL("INSERT INTO T VALUES (1)"));
        transaction.Commit();
    }
    copy.Close();
    EXPECT_FALSE(copy.IsConnected());
    EXPECT_FALSE(db.IsConnected());
}

TEST(CDatabaseMngTest, RecordsetMovesBothWaysOverACountedSnapshot)
{
    QTemporaryDir dir;
    CDatabaseMng db = openFile(newFile(dir));
    db.ExecuteSQL("CREATE TABLE T (ID INT, NAME TEXT)");
    for (int i = 1; i <= 3; ++i)
        db.ExecuteSQL("INSERT INTO T VALUES (?, ?)", {i, QVariant()});
    auto pRows = db.OpenRecordset("SELECT ID, NAME FROM T ORDER BY ID");
    ASSERT_EQ(pRows->GetRecordCount(), 3);
    int nSum = 0;
    for (; !pRows->IsEOF(); pRows->MoveNext())
        nSum += pRows->GetValue("ID").toInt();
    EXPECT_EQ(nSum, 6);
    EXPECT_THROW(pRows->GetValue(0), CVXError);
    pRows->MoveLast();
    EXPECT_EQ(pRows->GetValue(0).toInt(), 3);
    EXPECT_TRUE(pRows->GetValue("NAME").isNull());
    pRows->MovePrevious();
    pRows->MovePrevious();
    pRows->MovePrevious();
    EXPECT_TRUE(pRows->IsBOF());
    EXPECT_THROW(pRows->GetValue(0), CVXError);
    pRows->MoveFirst();
    EXPECT_THROW(pRows->GetValue("MISSING"), CVXError);
    EXPECT_EQ(pRows->GetFieldCount(), 2);
}

} // namespace
