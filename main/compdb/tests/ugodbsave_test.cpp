// The holder on a real SQLite database: connection on demand with scripted logins, the GUID
// map, record reads and the user report forms.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/compdb/ui/compdbdialogs.h"
#include "main/compdb/userreportforms.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using VX_DB::CGuidUtil;
using VXWin::CDialogService;
using VXWin::CMessageBoxService;

namespace {

class HolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallCompDbDialogs();
        CDialogService::Clear();
        CMessageBoxService::Clear();
        QString sError;
        ASSERT_TRUE(DemoComponents::CreateFileDatabase(Path(), sError)) << sError.toStdString();
    }
    void TearDown() override
    {
        CDialogService::Clear();
        CMessageBoxService::Clear();
    }
    QString Path(const char* szName = "components.db") const { return m_dir.filePath(szName); }
    void Remember(const QString& sPath)
    {
        CDBConnectionSettings settings;
        settings.SetDBMSType(2);
        settings.m_strDatabase = sPath;
        settings.m_strUser = QStringLiteral("OLD");
        settings.m_strPassword = QStringLiteral("old");
        ASSERT_TRUE(settings.Save());
    }
    static void AnswerLogin(std::vector<std::pair<QString, QString>> values, QString sButton)
    {
        CDialogService::QueueAnswer({QStringLiteral("Voltrix"), std::move(values), {sButton}});
    }
    void Exec(const QString& sSql, const QVariantList& params = {})
    {
        ASSERT_TRUE(m_holder.Database().ExecuteSQL(sSql, params)) << sSql.toStdString();
    }

    QTemporaryDir m_dir;
    CUGODBSave m_holder;
};

TEST_F(HolderTest, ConnectsOnDemandOnceAndAgainAfterTheLoopClosed)
{
    Remember(Path());
    m_holder.EnsureConnected(false);
    EXPECT_TRUE(m_holder.IsConnected());
    EXPECT_EQ(m_holder.FindCaption("Масса"), 7);
    EXPECT_EQ(m_holder.FindCaption("масса"), 0);
    m_holder.Close();
    m_holder.EnsureConnected(false); // tried already, no reopen asked
    EXPECT_FALSE(m_holder.IsConnected());
    m_holder.m_bReopen = 1;
    m_holder.EnsureConnected(false);
    EXPECT_TRUE(m_holder.IsConnected());
    EXPECT_EQ(m_holder.m_bReopen, 0);
    EXPECT_TRUE(CDialogService::Shown().empty()); // silent with the stored settings
}

TEST_F(HolderTest, CancelEndsTheAttemptUnconnected)
{
    Remember(Path("missing.db"));
    AnswerLogin({}, QStringLiteral("cancel"));
    EXPECT_FALSE(m_holder.Connect(false));
    EXPECT_FALSE(m_holder.IsConnected());
    EXPECT_EQ(CMessageBoxService::Shown().size(), 1u); // the failed open of the stored file
    EXPECT_TRUE(
        CMessageBoxService::Shown()[0].sText.startsWith("Ошибка подключения к базе данных: "));
    EXPECT_EQ(CDialogService::Shown().size(), 1u);
}

TEST_F(HolderTest, LoginWithoutRememberUsesTheNewValuesAndStoresOnlyTheChoice)
{
    Remember(Path("missing.db"));
    CDialogService::QueueAnswer({QStringLiteral("Выбор базы данных"),
                                 {{QStringLiteral("database"), Path()}},
                                 {QStringLiteral("ok")}});
    AnswerLogin({{"user", "new"}, {"password", "secret"}, {"remember", "0"}}, "База данных");
    m_holder.EnsureConnected(true);
    // "База данных" left the login open: nothing closed it, so the run reports it.
    EXPECT_FALSE(m_holder.IsConnected());

    CDialogService::Clear();
    CDialogService::QueueAnswer({QStringLiteral("Выбор базы данных"),
                                 {{QStringLiteral("database"), Path()}},
                                 {QStringLiteral("ok")}});
    CDialogService::QueueAnswer({QStringLiteral("Voltrix"),
                                 {{"user", "new"}, {"password", "secret"}, {"remember", "0"}},
                                 {QStringLiteral("База данных"), QStringLiteral("ok")}});
    m_holder.m_bReopen = 1;
    EXPECT_TRUE(m_holder.Connect(true));
    EXPECT_EQ(m_holder.m_Settings.m_strUser, "NEW");
    EXPECT_EQ(m_holder.m_Settings.m_strPassword, "secret");
    CDBConnectionSettings stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.m_strUser, "OLD");
    EXPECT_EQ(stored.m_strPassword, "old");
    EXPECT_EQ(stored.m_strDatabase, Path());
}

TEST_F(HolderTest, AnotherStructureVersionIsReportedAndClosed)
{
    {
        VX_DB::CDatabaseMng db(VX_DB::CDatabaseMng::GetAccessConnectionString(Path(), {}, {}),
                               VX_DB::DB_ACCESS);
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.ExecuteSQL("UPDATE SETTINGS SET VERSION = 12"));
    }
    Remember(Path());
    EXPECT_FALSE(m_holder.Connect(false));
    EXPECT_FALSE(m_holder.IsConnected());
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.startsWith(
        "Версия базы данных комплектующих изделий не совпадает"));
}

class GuidMapTest : public HolderTest
{
protected:
    void SetUp() override
    {
        HolderTest::SetUp();
        Remember(Path());
        m_holder.EnsureConnected(false);
        ASSERT_TRUE(m_holder.IsConnected());
        // The older structures' tables, as a database converted from them holds them.
        Exec("CREATE TABLE GUID_UPDATE (TABLE_NAME VARCHAR(40), ID INT, GUID_ CHAR(32))");
        Exec("CREATE TABLE APPARATUS_VIEW (RECORD_ID CHAR(32), UGO_REFERENCE CHAR(32))");
        QString sError;
        ASSERT_TRUE(DemoComponents::FillComponents(m_holder, sError)) << sError.toStdString();
    }
    QUuid Add(const char* szTable, int nId)
    {
        const QUuid guid = QUuid::createUuid();
        Exec("INSERT INTO GUID_UPDATE VALUES (?, ?, ?)",
             {QString::fromLatin1(szTable), nId, CGuidUtil::GuidToStr(guid)});
        return guid;
    }
};

TEST_F(GuidMapTest, MissesCreationAndDuplicates)
{
    EXPECT_TRUE(m_holder.GetGUIDByID("UGO", 0, 0).isNull());
    EXPECT_TRUE(m_holder.GetGUIDByID("RECORDS", 5, 1).isNull());
    EXPECT_TRUE(m_holder.GuidMap().empty());
    const QUuid made = m_holder.GetGUIDByID("records", 5, 1);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(m_holder.GetGUIDByID("RECORDS", 5, 0), made);
    EXPECT_FALSE(m_holder.AddGuidMapEntry("RECORDS", 5, QUuid::createUuid()));
    EXPECT_EQ(m_holder.GetGUIDByID("RECORDS", 5, 0), made);
    const QUuid sheath = Add("SHEATHES", 3);
    EXPECT_EQ(m_holder.GetGUIDByID("SHEATHES", 3, 0), sheath);
    EXPECT_TRUE(m_holder.ClearGuidMap("records"));
    EXPECT_FALSE(m_holder.ClearGuidMap(""));
    EXPECT_TRUE(m_holder.GuidMap().empty());
}

TEST_F(GuidMapTest, ARecordMissEntersWhatItsApparatusOwns)
{
    const auto guidOf = [&](const char* szSql) {
        return CGuidUtil::StrToGuid(
            m_holder.Database().OpenRecordset(szSql)->GetValue(0).toString());
    };
    const QUuid record = guidOf("SELECT ID FROM RECORDS WHERE NUMBER_ = 1");
    const QUuid apparatus = guidOf(
        "SELECT a.ID FROM APPARATUS a, RECORDS r WHERE a.RECORD_ID = r.ID AND r.NUMBER_ = 1");
    const QUuid part = guidOf("SELECT ID FROM PARTS WHERE APPARATUS_ID = (SELECT a.ID FROM "
                              "APPARATUS a, RECORDS r WHERE a.RECORD_ID = r.ID AND r.NUMBER_ = 1)");
    const auto enter = [&](const char* szTable, int nId, const QUuid& guid) {
        Exec("INSERT INTO GUID_UPDATE VALUES (?, ?, ?)",
             {QString::fromLatin1(szTable), nId, CGuidUtil::GuidToStr(guid)});
    };
    enter("RECORDS", 11, record);
    enter("APPARATUS", 21, apparatus);
    enter("PARTS", 31, part);
    EXPECT_EQ(m_holder.GetGUIDByID("RECORDS", 11, 0), record);
    EXPECT_EQ(m_holder.GuidMap().size(), 3u);
    // Served from the map: the table of old numbers may go.
    Exec("DELETE FROM GUID_UPDATE");
    EXPECT_EQ(m_holder.GetGUIDByID("PARTS", 31, 0), part);
    EXPECT_EQ(m_holder.GetGUIDByID("APPARATUS", 21, 0), apparatus);
}

TEST_F(GuidMapTest, WithoutTheTableAMissIsShownAndAnswersZero)
{
    Exec("DROP TABLE GUID_UPDATE");
    EXPECT_TRUE(m_holder.GetGUIDByID("UGO", 4, 0).isNull());
    EXPECT_FALSE(CMessageBoxService::Shown().empty());
    EXPECT_FALSE(m_holder.LoadGuidMap(""));
}

TEST_F(GuidMapTest, RecordReadsLinksAndValues)
{
    const QUuid record =
        CGuidUtil::StrToGuid(m_holder.Database()
                                 .OpenRecordset("SELECT ID FROM RECORDS WHERE NUMBER_ = 1")
                                 ->GetValue(0)
                                 .toString());
    const QUuid other =
        CGuidUtil::StrToGuid(m_holder.Database()
                                 .OpenRecordset("SELECT ID FROM RECORDS WHERE NUMBER_ = 2")
                                 ->GetValue(0)
                                 .toString());
    EXPECT_EQ(m_holder.GetRecordName(record), "КМИ-11210 25А 230В 1НО");
    EXPECT_EQ(m_holder.GetRecordClass(record), 1);
    EXPECT_EQ(m_holder.GetRecordClass(QUuid::createUuid()), -1);
    QString sValue;
    ASSERT_TRUE(m_holder.GetRecordValue(record, "Масса", sValue));
    EXPECT_EQ(sValue, "0.100000");
    EXPECT_FALSE(m_holder.GetRecordValue(record, "Ток", sValue));
    EXPECT_EQ(sValue, "Empty");
    Exec("INSERT INTO TECHCOLUM_NAMES (ID, NAME) VALUES (1, 'Ток')");
    Exec("INSERT INTO TECHCOLUMS (ID, TABLE_ID, COLUMN_NAME_ID, ININFO, ISEQUAL, FROMLIST) VALUES "
         "(1, 1, 1, 0, 0, 0)");
    Exec("INSERT INTO TECHVALUES (ID, COLUMN_ID, RECORD_ID, VALUE_) VALUES (1, 1, ?, '25 А')",
         {CGuidUtil::GuidToStr(record)});
    ASSERT_TRUE(m_holder.GetRecordValue(record, "Ток", sValue));
    EXPECT_EQ(sValue, "25 А");

    // Two table links and one record link: the tables first, in the order of the rows here.
    const QString sFrom = CGuidUtil::GuidToStr(record);
    for (const auto& [sTo, nWhere] : {std::pair{QStringLiteral("3"), 1},
                                      {QStringLiteral("2"), 1},
                                      {CGuidUtil::GuidToStr(other), 0}})
        Exec("INSERT INTO LINKS (ID, RECORD_FROM_ID, TO_ID, WHERE_TO, QUANTITY) VALUES (?,?,?,?,2)",
             {CGuidUtil::GuidToStr(QUuid::createUuid()), sFrom, sTo, nWhere});
    const auto links = m_holder.ReadLinks(record);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].name, "Клеммы");
    EXPECT_EQ(links[1].name, "Сигнальная арматура");
    EXPECT_EQ(links[2].name, "Кнопка КЕ-011 черная 1НО ТУ 16-642.015 ");
    EXPECT_EQ(links[2].whereTo, 0);
    EXPECT_EQ(links[2].quantity, 2);

    QStringList names;
    ASSERT_TRUE(m_holder.ReadCharacteristicNames(names));
    EXPECT_EQ(names.size(), 9);
    EXPECT_EQ(names.back(), "Ток");
    std::vector<CSymbolRef> symbols;
    EXPECT_FALSE(m_holder.ListSymbolsByType(3, symbols));
    ASSERT_TRUE(m_holder.ListSymbolsByType(0, symbols));
    EXPECT_EQ(symbols.size(), 8u);
}

TEST_F(GuidMapTest, UserReportFormsListAndExport)
{
    CUserReportForms forms(&m_holder.Database());
    std::vector<std::pair<QString, QUuid>> list;
    ASSERT_TRUE(forms.GetList(list));
    EXPECT_TRUE(list.empty());
    const QUuid a = QUuid::fromString(QStringLiteral("{20000000-0000-0000-0000-000000000000}"));
    const QUuid b = QUuid::fromString(QStringLiteral("{10000000-0000-0000-0000-000000000000}"));
    Exec("INSERT INTO REPORT_CATALOG (ID, PARENT_ID, NAME, NUMBER_) VALUES (0, 0, 'Формы', 0)");
    for (const QUuid& guid : {a, b})
        Exec("INSERT INTO REPORT_FORMS (ID, NAME, XML_FILE, CATALOG_ID, NUMBER_) VALUES (?, "
             "'Форма', ?, 0, 0)",
             {CGuidUtil::GuidToStr(guid), guid == a ? QByteArray("<form/>") : QByteArray("")});
    ASSERT_TRUE(forms.GetList(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, b); // by identifier, not by name
    EXPECT_TRUE(forms.Exists(a));
    EXPECT_FALSE(forms.Exists(QUuid()));
    QByteArray buffer;
    const QString sOut = Path("form.xml");
    EXPECT_TRUE(forms.ExportXml(a, sOut, buffer));
    QFile file(sOut);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<form/>");
    EXPECT_FALSE(forms.ExportXml(b, Path("empty.xml"), buffer));
    EXPECT_FALSE(QFile::exists(Path("empty.xml")));
    EXPECT_FALSE(forms.ExportXml(QUuid::createUuid(), Path("none.xml"), buffer));
    EXPECT_FALSE(QFile::exists(Path("none.xml")));
    EXPECT_FALSE(forms.ExportXml(QUuid(), sOut, buffer));
}

} // namespace
