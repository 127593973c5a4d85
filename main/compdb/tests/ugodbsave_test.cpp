// The holder on real SQLite and Firebird databases: connection on demand with scripted logins,
// the database choice, the GUID map over the older tables, record reads with their failure
// values, help documents and the user report forms.

#include "main/compdb/tests/holderfixture.h"

#include "libs/db/guidutil.h"
#include "main/compdb/ui/compdbdialogs.h"
#include "main/compdb/userreportforms.h"
#include "main/items/appe7description.h"
#include "main/symbols/ugoe3description.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/dialogservice.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <functional>
#include <optional>

#include <sys/stat.h>

using VX_DB::CGuidUtil;
using VXWin::CDialogService;
using VXWin::CMessageBoxService;

namespace {

class CLoginTest : public CCompDbTest
{
protected:
    void SetUp() override
    {
        CCompDbTest::SetUp();
        ASSERT_FALSE(m_sPath.isEmpty());
        InstallCompDbDialogs();
        CDialogService::Clear();
    }
    void TearDown() override
    {
        CDialogService::Clear();
        CCompDbTest::TearDown();
    }
    void Remember(const QString& sPath, const QString& sUser = QStringLiteral("OLD"),
                  const QString& sPassword = QStringLiteral("old"))
    {
        CDBConnectionSettings settings;
        settings.SetDBMSType(DBMS());
        settings.m_strDatabase = sPath;
        settings.m_strUser = sUser;
        settings.m_strPassword = sPassword;
        ASSERT_TRUE(settings.Save());
    }
    void RememberWorking() { Remember(m_sPath, User(), Password()); }
    // What the user types into the login: the working credentials, or others for the file
    // database, which has none.
    std::vector<std::pair<QString, QString>> TypedLogin() const
    {
        if (IsFirebird())
            return {{"user", User().toLower()}, {"password", Password()}, {"remember", "0"}};
        return {{"user", "new"}, {"password", "secret"}, {"remember", "0"}};
    }
    static void ChooseInServerDialog(const QString& sPath)
    {
        CDialogService::QueueAnswer(
            {QStringLiteral("Выбор базы данных"), {{"database", sPath}}, {QStringLiteral("ok")}});
    }
    QUuid RecordId(int nNumber)
    {
        return CGuidUtil::StrToGuid(
            m_pHolder->Database()
                .OpenRecordset(
                    QStringLiteral("SELECT ID FROM RECORDS WHERE NUMBER_ = %1").arg(nNumber))
                ->GetValue(0)
                .toString());
    }
    // A folder that only the named database holds tells which one the holder has open.
    void MarkDatabase(const QString& sPath, const QString& sName)
    {
        VX_DB::CDatabaseMng db(ConnectionString(sPath), GetParam());
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.ExecuteSQL(
            "INSERT INTO SGLB (ID, PARENT_ID, NAME, NUMBER_) VALUES (77, 0, ?, 77)", {sName}));
    }
    QString OpenName()
    {
        return m_pHolder->Database()
            .OpenRecordset("SELECT NAME FROM SGLB WHERE ID = 77")
            ->GetValue(0)
            .toString();
    }
};

TEST_P(CLoginTest, ConnectsOnDemandOnceAndAgainAfterTheLoopClosed)
{
    RememberWorking();
    m_pHolder->EnsureConnected(false);
    EXPECT_TRUE(m_pHolder->IsConnected());
    EXPECT_EQ(m_pHolder->FindCaption("Масса"), 7);
    EXPECT_EQ(m_pHolder->FindCaption("масса"), 0);
    m_pHolder->Close();
    m_pHolder->EnsureConnected(false); // tried already, no reopen asked
    EXPECT_FALSE(m_pHolder->IsConnected());
    m_pHolder->m_bReopen = 1;
    m_pHolder->EnsureConnected(false);
    EXPECT_TRUE(m_pHolder->IsConnected());
    EXPECT_EQ(m_pHolder->m_bReopen, 0);
    EXPECT_EQ(m_pHolder->FindCaption("ОКП"), 8);  // the captions stay
    EXPECT_TRUE(CDialogService::Shown().empty()); // silent with the stored settings
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(CLoginTest, CancelEndsTheAttemptUnconnected)
{
    Remember(PathOf("missing"), User(), Password());
    CDialogService::QueueAnswer({QStringLiteral("Voltrix"), {}, {QStringLiteral("cancel")}});
    EXPECT_FALSE(m_pHolder->Connect(false));
    EXPECT_FALSE(m_pHolder->IsConnected());
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u); // the failed open of the stored database
    EXPECT_TRUE(
        CMessageBoxService::Shown()[0].sText.startsWith("Ошибка подключения к базе данных: "));
    EXPECT_EQ(CDialogService::Shown().size(), 1u);
    EXPECT_EQ(CDialogService::PendingAnswers(), 0u);
}

TEST_P(CLoginTest, LoginWithoutRememberUsesTheNewValuesAndStoresOnlyTheChoice)
{
    Remember(PathOf("missing"));
    ChooseInServerDialog(m_sPath);
    CDialogService::QueueAnswer({QStringLiteral("Voltrix"),
                                 TypedLogin(),
                                 {QStringLiteral("База данных"), QStringLiteral("ok")}});
    m_pHolder->m_bReopen = 1;
    EXPECT_TRUE(m_pHolder->Connect(true));
    EXPECT_EQ(CDialogService::PendingAnswers(), 0u);
    const QString sTypedUser = TypedLogin()[0].second.toUpper();
    EXPECT_EQ(m_pHolder->m_Settings.m_strUser, sTypedUser);
    EXPECT_EQ(m_pHolder->m_Settings.m_strPassword, TypedLogin()[1].second);
    CDBConnectionSettings stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.GetDBMSIndex(), DBMS());
    EXPECT_EQ(stored.m_strUser, "OLD");
    EXPECT_EQ(stored.m_strPassword, "old");
    EXPECT_EQ(stored.m_strDatabase, m_sPath);
}

TEST_P(CLoginTest, AnotherStructureVersionIsReportedAndClosed)
{
    {
        VX_DB::CDatabaseMng db(ConnectionString(m_sPath), GetParam());
        ASSERT_TRUE(db.Open());
        ASSERT_TRUE(db.ExecuteSQL("UPDATE SETTINGS SET VERSION = 12"));
    }
    RememberWorking();
    m_pHolder->EnsureConnected(false);
    EXPECT_FALSE(m_pHolder->IsConnected());
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.startsWith(
        "Версия базы данных комплектующих изделий не совпадает"));
    m_pHolder->EnsureConnected(false); // tried: no second message
    EXPECT_EQ(CMessageBoxService::Shown().size(), 1u);
}

// What the database choice does with the holder: the login before any attempt, then the
// command loop's close and the next command's silent connection.
TEST_P(CLoginTest, DatabaseChoiceSwitchesToAnotherDatabaseForTheFollowingCommands)
{
    const QString sOther = MakeDatabase(QStringLiteral("other"));
    ASSERT_FALSE(sOther.isEmpty());
    MarkDatabase(m_sPath, QStringLiteral("first"));
    MarkDatabase(sOther, QStringLiteral("other"));
    RememberWorking();
    m_pHolder->EnsureConnected(false);
    ASSERT_TRUE(m_pHolder->IsConnected());
    EXPECT_EQ(OpenName(), "first");

    ChooseInServerDialog(sOther);
    CDialogService::QueueAnswer({QStringLiteral("Voltrix"),
                                 {{"user", User()}, {"password", Password()}, {"remember", "1"}},
                                 {QStringLiteral("База данных"), QStringLiteral("ok")}});
    m_pHolder->m_bReopen = 1;
    m_pHolder->Close();
    m_pHolder->EnsureConnected(true);
    ASSERT_TRUE(m_pHolder->IsConnected());
    EXPECT_EQ(OpenName(), "other");
    EXPECT_EQ(CDialogService::PendingAnswers(), 0u);

    m_pHolder->m_bReopen = 1;
    m_pHolder->Close();
    CDialogService::Clear();
    m_pHolder->EnsureConnected(false);
    ASSERT_TRUE(m_pHolder->IsConnected());
    EXPECT_EQ(OpenName(), "other");
    EXPECT_TRUE(CDialogService::Shown().empty());
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, CLoginTest, BothDatabases(), DatabaseName);

// Connected through the stored settings, with the demo's components and the older structures'
// tables, as a database converted from them holds them.
class CGuidMapTest : public CLoginTest
{
protected:
    void SetUp() override
    {
        CLoginTest::SetUp();
        RememberWorking();
        m_pHolder->EnsureConnected(false);
        ASSERT_TRUE(m_pHolder->IsConnected());
        Exec("CREATE TABLE GUID_UPDATE (TABLE_NAME VARCHAR(40), ID INT, GUID_ CHAR(32))");
        Exec("CREATE TABLE APPARATUS_VIEW (RECORD_ID CHAR(32), UGO_REFERENCE CHAR(32))");
        QString sError;
        ASSERT_TRUE(DemoComponents::FillComponents(*m_pHolder, sError)) << sError.toStdString();
    }
    void Enter(const char* szTable, int nId, const QUuid& guid)
    {
        Exec("INSERT INTO GUID_UPDATE VALUES (?, ?, ?)",
             {QString::fromLatin1(szTable), nId, CGuidUtil::GuidToStr(guid)});
    }
    QUuid GuidOf(const QString& sSql)
    {
        const auto pRows = m_pHolder->Database().OpenRecordset(sSql);
        EXPECT_GT(pRows->GetRecordCount(), 0) << sSql.toStdString();
        return CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
    }
    QUuid ApparatusOf(int nRecord)
    {
        return GuidOf(QStringLiteral("SELECT a.ID FROM APPARATUS a, RECORDS r WHERE a.RECORD_ID "
                                     "= r.ID AND r.NUMBER_ = %1")
                          .arg(nRecord));
    }
    static QString Id(const QUuid& guid) { return CGuidUtil::GuidToStr(guid); }
};

TEST_P(CGuidMapTest, MissesCreationAndDuplicates)
{
    EXPECT_TRUE(m_pHolder->GetGUIDByID("UGO", 0, 0).isNull());
    EXPECT_TRUE(m_pHolder->GetGUIDByID("RECORDS", 5, 1).isNull());
    EXPECT_TRUE(m_pHolder->GuidMap().empty());
    const QUuid made = m_pHolder->GetGUIDByID("records", 5, 1);
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(m_pHolder->GetGUIDByID("RECORDS", 5, 0), made);
    EXPECT_FALSE(m_pHolder->AddGuidMapEntry("RECORDS", 5, QUuid::createUuid()));
    EXPECT_EQ(m_pHolder->GetGUIDByID("RECORDS", 5, 0), made);
    // A made identifier lives in the map only.
    const QUuid clamp = m_pHolder->GetGUIDByID("CLAMPS", 9, 1);
    EXPECT_FALSE(clamp.isNull());
    EXPECT_EQ(m_pHolder->GetGUIDByID("CLAMPS", 9, 0), clamp);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM GUID_UPDATE"), 0);
    EXPECT_TRUE(m_pHolder->GetGUIDByID("CLAMPS", 0, 1).isNull()); // no number, nothing made

    const QUuid sheath = QUuid::createUuid();
    Enter("SHEATHES", 3, sheath);
    EXPECT_EQ(m_pHolder->GetGUIDByID("SHEATHES", 3, 0), sheath);
    EXPECT_TRUE(m_pHolder->ClearGuidMap("records"));
    EXPECT_FALSE(m_pHolder->ClearGuidMap("records"));
    EXPECT_EQ(m_pHolder->GetGUIDByID("SHEATHES", 3, 0), sheath);
    EXPECT_FALSE(m_pHolder->ClearGuidMap(""));
    EXPECT_TRUE(m_pHolder->GuidMap().empty());
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(CGuidMapTest, ARecordMissEntersEverythingItsApparatusOwns)
{
    const QUuid record = GuidOf("SELECT ID FROM RECORDS WHERE NUMBER_ = 1");
    const QUuid apparatus = ApparatusOf(1);
    const QUuid part = GuidOf("SELECT ID FROM PARTS WHERE APPARATUS_ID = '" + Id(apparatus) + "'");
    const QUuid clamp = GuidOf("SELECT ID FROM CLAMPS WHERE PART_ID = '" + Id(part) + "'");
    const QUuid viewSymbol = GuidOf("SELECT ID FROM UGO WHERE NAME = 'Лампа сигнальная'");
    Exec("INSERT INTO APPARATUS_VIEW VALUES (?, ?)", {Id(apparatus), Id(viewSymbol)});
    // Older structures kept the pictures under the part. Today's keys allow that for a part
    // that shares its identifier with another apparatus: the push button's pictures.
    const QUuid oldPart = ApparatusOf(2);
    Exec("INSERT INTO PARTS (ID, APPARATUS_ID, NAME, TYPE_) VALUES (?, ?, 'old', 0)",
         {Id(oldPart), Id(apparatus)});
    const QUuid image = GuidOf("SELECT ID FROM IMAGES WHERE APPARATUS_ID = '" + Id(oldPart) + "'");
    const QUuid imageSymbol =
        GuidOf("SELECT UGO_REFERENCE FROM IMAGES WHERE ID = '" + Id(image) + "'");
    const QUuid reference = QUuid::createUuid();
    Exec("INSERT INTO CLAMPS_REFERENCES (ID, IMAGE_ID, UGOCLAMP_ID) VALUES (?, ?, 1)",
         {Id(reference), Id(image)});
    const QUuid link = QUuid::createUuid();
    Exec("INSERT INTO LINKS (ID, RECORD_FROM_ID, TO_ID, WHERE_TO, QUANTITY) VALUES (?,?,'2',1,1)",
         {Id(link), Id(record)});

    const std::vector<std::tuple<const char*, int, QUuid>> kOld = {
        {"RECORDS", 11, record}, {"APPARATUS", 21, apparatus}, {"UGO", 41, viewSymbol},
        {"PARTS", 31, part},     {"PARTS", 32, oldPart},       {"CLAMPS", 51, clamp},
        {"IMAGES", 61, image},   {"UGO", 42, imageSymbol},     {"CLAMPS_REFERENCES", 71, reference},
        {"LINKS", 81, link}};
    for (const auto& [szTable, nId, guid] : kOld)
        Enter(szTable, nId, guid);
    EXPECT_EQ(m_pHolder->GetGUIDByID("RECORDS", 11, 0), record);
    EXPECT_EQ(m_pHolder->GuidMap().size(), kOld.size());
    // Served from the map: the table of old numbers may go.
    Exec("DELETE FROM GUID_UPDATE");
    for (const auto& [szTable, nId, guid] : kOld)
        EXPECT_EQ(m_pHolder->GetGUIDByID(QString::fromLatin1(szTable), nId, 0), guid)
            << szTable << ' ' << nId;
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

// Each kind's own miss enters the kind's row and what it owns.
TEST_P(CGuidMapTest, KindMissesEnterTheirDependents)
{
    const QUuid record = GuidOf("SELECT ID FROM RECORDS WHERE NUMBER_ = 6");
    const QUuid symbol = GuidOf("SELECT ID FROM UGO WHERE NAME = 'Клемма'");
    const QUuid cable =
        GuidOf("SELECT c.ID FROM CABLES c, RECORDS r WHERE c.RECORD_ID = r.ID AND r.NUMBER_ = 7");
    const QUuid core = QUuid::createUuid();
    Exec("INSERT INTO CABLECONTENT (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
         "(?, ?, ?, 0, '1')",
         {Id(core), Id(cable), Id(cable)});
    const QUuid other = QUuid::createUuid();
    Exec("INSERT INTO OTHER_PRODUCES (ID, RECORD_ID, UGO_REFERENCE) VALUES (?, ?, ?)",
         {Id(other), Id(record), Id(symbol)});
    const QUuid fastener = QUuid::createUuid();
    Exec("INSERT INTO FASTENERS (ID, RECORD_ID, DIAMETER_MIN, DIAMETER_MAX) VALUES (?, ?, 1, 2)",
         {Id(fastener), Id(record)});
    const QUuid fastenerSymbol = GuidOf("SELECT ID FROM UGO WHERE NAME = 'Кнопка НО'");
    Exec("INSERT INTO FASTENER_IMAGES (ID, FASTENER_ID, UGO_REFERENCE) VALUES (1, ?, ?)",
         {Id(fastener), Id(fastenerSymbol)});
    Enter("CABLES", 1, cable);
    Enter("CABLECONTENT", 2, core);
    Enter("OTHER_PRODUCES", 3, other);
    Enter("UGO", 4, symbol);
    Enter("FASTENERS", 5, fastener);
    Enter("UGO", 6, fastenerSymbol);

    EXPECT_EQ(m_pHolder->GetGUIDByID("CABLES", 1, 0), cable);
    EXPECT_EQ(m_pHolder->GetGUIDByID("OTHER_PRODUCES", 3, 0), other);
    EXPECT_EQ(m_pHolder->GetGUIDByID("FASTENERS", 5, 0), fastener);
    EXPECT_EQ(m_pHolder->GuidMap().size(), 6u);
    Exec("DELETE FROM GUID_UPDATE");
    EXPECT_EQ(m_pHolder->GetGUIDByID("CABLECONTENT", 2, 0), core);
    EXPECT_EQ(m_pHolder->GetGUIDByID("UGO", 4, 0), symbol);
    EXPECT_EQ(m_pHolder->GetGUIDByID("UGO", 6, 0), fastenerSymbol);
    EXPECT_TRUE(m_pHolder->GetGUIDByID("LUGS", 7, 0).isNull());
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(CGuidMapTest, LoadGuidMapAppendsWithoutTheDuplicateTest)
{
    const QUuid first = QUuid::createUuid();
    Exec("INSERT INTO GUID_UPDATE VALUES ('ugo', 1, ?)", {Id(first)});
    Exec("INSERT INTO GUID_UPDATE VALUES ('UGO', 1, ?)", {Id(QUuid::createUuid())});
    Enter("PARTS", 2, QUuid::createUuid());
    ASSERT_TRUE(m_pHolder->LoadGuidMap("UGO"));
    EXPECT_EQ(m_pHolder->GuidMap().size(), 1u); // only the rows spelt as asked
    ASSERT_TRUE(m_pHolder->LoadGuidMap(""));
    EXPECT_EQ(m_pHolder->GuidMap().size(), 4u);
    EXPECT_EQ(m_pHolder->GuidMap()[1].strTable, "UGO");
    Exec("DELETE FROM GUID_UPDATE");
    EXPECT_FALSE(m_pHolder->GetGUIDByID("UGO", 1, 0).isNull());
}

TEST_P(CGuidMapTest, WithoutTheTableAMissIsShownAndAnswersZero)
{
    Exec("DROP TABLE GUID_UPDATE");
    EXPECT_TRUE(m_pHolder->GetGUIDByID("UGO", 0, 0).isNull());
    EXPECT_TRUE(CMessageBoxService::Shown().empty()); // no statement for number 0
    EXPECT_TRUE(m_pHolder->GetGUIDByID("UGO", 4, 0).isNull());
    EXPECT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_FALSE(m_pHolder->GetGUIDByID("UGO", 4, 1).isNull()); // made when asked
    EXPECT_FALSE(m_pHolder->LoadGuidMap(""));
}

TEST_P(CGuidMapTest, RecordReadsLinksAndValues)
{
    const QUuid record = RecordId(1);
    EXPECT_EQ(m_pHolder->GetRecordName(record), "КМИ-11210 25А 230В 1НО");
    EXPECT_EQ(m_pHolder->GetRecordClass(record), 1);
    EXPECT_EQ(m_pHolder->GetTableClass(3), 3);
    QString sValue;
    ASSERT_TRUE(m_pHolder->GetRecordValue(record, "Масса", sValue));
    EXPECT_EQ(sValue, "0.100000");
    EXPECT_FALSE(m_pHolder->GetRecordValue(record, "Ток", sValue));
    EXPECT_EQ(sValue, "Empty");
    Exec("INSERT INTO TECHCOLUM_NAMES (ID, NAME) VALUES (1, 'Ток')");
    Exec("INSERT INTO TECHCOLUMS (ID, TABLE_ID, COLUMN_NAME_ID, ININFO, ISEQUAL, FROMLIST) VALUES "
         "(1, 1, 1, 0, 0, 0)");
    Exec("INSERT INTO TECHVALUES (ID, COLUMN_ID, RECORD_ID, VALUE_) VALUES (1, 1, ?, '25 А')",
         {Id(record)});
    ASSERT_TRUE(m_pHolder->GetRecordValue(record, "Ток", sValue));
    EXPECT_EQ(sValue, "25 А");
    // A metal column only: the value with six decimals.
    Exec("INSERT INTO METALS (ID, NAME) VALUES (1, 'Медь')");
    Exec("INSERT INTO METALSCOLUMNS (ID, TABLE_ID, METAL_NAME_ID, ININFO, ISEQUAL, FROMLIST) "
         "VALUES (1, 1, 1, 0, 0, 0)");
    Exec("INSERT INTO METALVALUES (ID, COLUMN_ID, RECORD_ID, VALUE_) VALUES (1, 1, ?, 0.25)",
         {Id(record)});
    ASSERT_TRUE(m_pHolder->GetRecordValue(record, "Медь", sValue));
    EXPECT_EQ(sValue, "0.250000");

    QStringList names;
    ASSERT_TRUE(m_pHolder->ReadCharacteristicNames(names));
    EXPECT_TRUE(names.contains("Ток"));
    EXPECT_TRUE(names.contains("Медь"));
    if (!IsFirebird()) {
        EXPECT_EQ(names.size(), 10);
        EXPECT_EQ(names.mid(8), QStringList({"Медь", "Ток"}));
    }

    std::vector<CSymbolRef> symbols;
    EXPECT_FALSE(m_pHolder->ListSymbolsByType(3, symbols));
    ASSERT_TRUE(m_pHolder->ListSymbolsByType(0, symbols));
    EXPECT_EQ(symbols.size(), 8u);
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

// Two table links and two record links: the tables first, by name on a server database and in
// the order of their rows on the file database; the records by group and name.
TEST_P(CGuidMapTest, LinksComeTablesFirstInTheirOrder)
{
    const QUuid record = RecordId(1);
    Exec("UPDATE RECORDS SET GOST = NULL, DOCUMENT_NAME = NULL WHERE NUMBER_ = 4");
    for (const auto& [sTo, nWhere] : {std::pair{QStringLiteral("2"), 1},
                                      {QStringLiteral("3"), 1},
                                      {Id(RecordId(4)), 0},
                                      {Id(RecordId(2)), 0}})
        Exec("INSERT INTO LINKS (ID, RECORD_FROM_ID, TO_ID, WHERE_TO, QUANTITY) VALUES (?,?,?,?,2)",
             {Id(QUuid::createUuid()), Id(record), sTo, nWhere});
    const auto links = m_pHolder->ReadLinks(record);
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
    ASSERT_EQ(links.size(), 4u);
    const QStringList tables = IsFirebird() ? QStringList{"Клеммы", "Сигнальная арматура"}
                                            : QStringList{"Сигнальная арматура", "Клеммы"};
    EXPECT_EQ(links[0].name, tables[0]);
    EXPECT_EQ(links[1].name, tables[1]);
    EXPECT_EQ(links[IsFirebird() ? 0 : 1].nClass, 3);
    EXPECT_EQ(links[0].whereTo, 1);
    EXPECT_EQ(links[2].name, "Кнопка КЕ-011 черная 1НО ТУ 16-642.015 ");
    EXPECT_EQ(links[3].name,
              "Реле промежуточное РП-21-003 220В  "); // no GOST, no document: the blanks stay
    EXPECT_EQ(links[3].whereTo, 0);
    EXPECT_EQ(links[3].quantity, 2);
    EXPECT_EQ(links[3].toId, Id(RecordId(4)));
}

TEST_P(CGuidMapTest, HelpDocumentsOfTheTableComeFirst)
{
    const QUuid record = RecordId(1);
    std::vector<CTextHelpItem> items{{5, "old"}};
    EXPECT_EQ(m_pHolder->ReadTextHelpList(record, items), 0);
    EXPECT_TRUE(items.empty());
    Exec("INSERT INTO TEXTHELP (ID, RECORD_ID, NAME) VALUES (2, ?, 'Паспорт')", {Id(record)});
    Exec("INSERT INTO TEXTHELP (ID, RECORD_ID, NAME) VALUES (1, ?, 'Схема')", {Id(record)});
    EXPECT_EQ(m_pHolder->ReadTextHelpList(record, items), 0);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].strName, "Схема");
    Exec("INSERT INTO TEXTHELP_TB (ID, TABLE_ID, NAME) VALUES (9, 1, 'Каталог')");
    EXPECT_EQ(m_pHolder->ReadTextHelpList(record, items), 1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].nId, 9);
    EXPECT_EQ(items[0].strName, " * Каталог");
    EXPECT_EQ(items[2].strName, "Паспорт");
    EXPECT_EQ(m_pHolder->ReadTextHelpList(QUuid::createUuid(), items), 0);
    EXPECT_TRUE(items.empty());
}

struct SReadCase
{
    const char* szName;
    std::function<int(CUGODBSave&, const QUuid&)> read;
    int nMissing; // the answer for an identifier without a row
    int nFailed;  // the answer when the statement fails
};

const std::vector<SReadCase>& ReadCases()
{
    static const std::vector<SReadCase> kCases = {
        {"GetRecordName", [](auto& h, auto& id) { return int(h.GetRecordName(id).isEmpty()); }, 1,
         1},
        {"GetRecordClass", [](auto& h, auto& id) { return h.GetRecordClass(id); }, -1, -1},
        {"GetTableClass", [](auto& h, auto&) { return h.GetTableClass(999); }, -1, -1},
        {"GetRecordValue of a field",
         [](auto& h, auto& id) {
             QString s = "kept";
             return int(h.GetRecordValue(id, "Масса", s)) + (s == "kept" ? 2 : 0);
         },
         2, 2},
        {"GetRecordValue of a characteristic",
         [](auto& h, auto& id) {
             QString s = "kept";
             return int(h.GetRecordValue(id, "Ток", s)) + (s == "Empty" ? 2 : 0);
         },
         2, 0},
        {"ReadLinks", [](auto& h, auto& id) { return int(h.ReadLinks(id).size()); }, 0, 0},
        {"ReadTextHelpList",
         [](auto& h, auto& id) {
             std::vector<CTextHelpItem> items{{1, "old"}};
             return h.ReadTextHelpList(id, items) * 10 + int(items.size());
         },
         0, -10},
        {"ShowTextHelpPdf", [](auto& h, auto&) { return int(h.ShowTextHelpPdf(999, true)); }, 1, 0},
        {"LoadUGO",
         [](auto& h, auto& id) {
             CUGOE3Description symbol;
             return h.LoadUGO(id, symbol);
         },
         7, 1},
        {"LoadE7UGO",
         [](auto& h, auto& id) {
             CAppE7Description view;
             return h.LoadE7UGO(id, view);
         },
         9, 1},
        {"GetSymbolDescription",
         [](auto& h, auto& id) {
             QString s = "kept";
             return int(h.GetSymbolDescription(id, s)) + (s == "kept" ? 2 : 0);
         },
         2, 2},
        {"LoadSymbolImage", [](auto& h, auto& id) { return int(h.LoadSymbolImage(id).size()); }, 0,
         0},
        {"LoadSymbolIcon",
         [](auto& h, auto& id) {
             QImage icon;
             return int(h.LoadSymbolIcon(id, icon)) + (icon.isNull() ? 2 : 0);
         },
         3, 2},
        {"GetSymbolType", [](auto& h, auto& id) { return h.GetSymbolType(id); }, -1, -1},
        {"IsSymbolInImages", [](auto& h, auto& id) { return int(h.IsSymbolInImages(id)); }, 0, 0},
        {"GetSymbolPath",
         [](auto& h, auto& id) {
             QString s = "kept";
             return int(h.GetSymbolPath(id, s)) + (s == "\\" ? 2 : 0);
         },
         2, 2},
    };
    return kCases;
}

TEST_P(CGuidMapTest, EachReadAnswersItsFailureValue)
{
    const QUuid missing = QUuid::createUuid();
    for (const SReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.szName);
        CMessageBoxService::Clear();
        EXPECT_EQ(c.read(*m_pHolder, missing), c.nMissing);
        EXPECT_TRUE(CMessageBoxService::Shown().empty());
    }
    // A failing statement: each read shows the error once and answers its failure value.
    m_pHolder->Close();
    for (const SReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.szName);
        CMessageBoxService::Clear();
        EXPECT_EQ(c.read(*m_pHolder, missing), c.nFailed);
        EXPECT_EQ(CMessageBoxService::Shown().size(), 1u);
    }
    std::vector<CReportFormItem> forms{{"old", {}}};
    EXPECT_FALSE(m_pHolder->ReadReportForms(forms));
    EXPECT_TRUE(forms.empty());
    QStringList names{"old"};
    EXPECT_FALSE(m_pHolder->ReadCharacteristicNames(names));
    std::vector<CSymbolRef> symbols;
    EXPECT_FALSE(m_pHolder->ListSymbolsByType(0, symbols));
}

TEST_P(CGuidMapTest, UserReportFormsListAndExport)
{
    CUserReportForms forms(&m_pHolder->Database());
    std::vector<std::pair<QString, QUuid>> list;
    ASSERT_TRUE(forms.GetList(list));
    EXPECT_TRUE(list.empty());
    const QUuid a = QUuid::fromString(QStringLiteral("{20000000-0000-0000-0000-000000000000}"));
    const QUuid b = QUuid::fromString(QStringLiteral("{10000000-0000-0000-0000-000000000000}"));
    Exec("INSERT INTO REPORT_CATALOG (ID, PARENT_ID, NAME, NUMBER_) VALUES (0, 0, 'Формы', 0)");
    for (const QUuid& guid : {a, b})
        Exec("INSERT INTO REPORT_FORMS (ID, NAME, XML_FILE, CATALOG_ID, NUMBER_) VALUES (?, ?, ?, "
             "0, 0)",
             {Id(guid), guid == a ? QStringLiteral("А форма") : QStringLiteral("Б форма"),
              guid == a ? QByteArray("<form>Щ</form>") : QByteArray("")});
    ASSERT_TRUE(forms.GetList(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, b); // by identifier, not by name
    EXPECT_EQ(list[0].first, "Б форма");
    std::vector<CReportFormItem> items;
    ASSERT_TRUE(m_pHolder->ReadReportForms(items));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_TRUE(forms.Exists(a));
    EXPECT_FALSE(forms.Exists(QUuid()));
    EXPECT_FALSE(forms.Exists(QUuid::createUuid()));
    QByteArray buffer;
    const QString sOut = m_dir.filePath("form.xml");
    EXPECT_TRUE(forms.ExportXml(a, sOut, buffer));
    QFile file(sOut);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<form>Щ</form>"));
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
    EXPECT_FALSE(forms.ExportXml(b, m_dir.filePath("empty.xml"), buffer));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("empty.xml")));
    EXPECT_FALSE(forms.ExportXml(QUuid::createUuid(), m_dir.filePath("none.xml"), buffer));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("none.xml")));
    EXPECT_TRUE(Shown("Ошибка. Не найден пользовательский отчет!"));
    EXPECT_FALSE(forms.ExportXml(QUuid(), sOut, buffer));
}

// Records what the viewer would be asked to open.
class CViewerProbe : public QObject
{
    Q_OBJECT
public:
    std::vector<QUrl> m_opened;
public slots:
    void Open(const QUrl& url) { m_opened.push_back(url); }
};

int Mode(const QString& sPath)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(sPath).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

TEST_P(CGuidMapTest, HelpDocumentGoesToAPrivateFolderAndOpensOnlyInteractively)
{
    Exec("INSERT INTO TEXTHELP_TB (ID, TABLE_ID, NAME, PDF_FILE) VALUES (9, 1, 'Каталог', ?)",
         {QByteArray("%PDF-1.4 one")});
    Exec("INSERT INTO TEXTHELP (ID, RECORD_ID, NAME, PDF_FILE) VALUES (3, ?, 'Паспорт', ?)",
         {Id(RecordId(1)), QByteArray("%PDF-1.4 two")});
    // Whatever a shared temporary folder would get lands here.
    QTemporaryDir shared;
    const std::optional<QByteArray> oldTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    CViewerProbe viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "Open");
    const auto restore = qScopeGuard([&] {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        VXWin::SetBatchMode(false);
        if (oldTemp)
            qputenv("TMPDIR", *oldTemp);
        else
            qunsetenv("TMPDIR");
    });

    VXWin::SetBatchMode(false);
    ASSERT_TRUE(m_pHolder->ShowTextHelpPdf(9, true));
    ASSERT_EQ(viewer.m_opened.size(), 1u);
    const QString sFile = viewer.m_opened[0].toLocalFile();
    const QString sFolder = QFileInfo(sFile).absolutePath();
    EXPECT_EQ(Mode(sFolder), 0700);
    QFile written(sFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "%PDF-1.4 one");
    written.close();
    EXPECT_TRUE(QDir(shared.path()).isEmpty());

    // A folder left open to others is closed again before the next document goes in.
    ASSERT_TRUE(QFile::setPermissions(sFolder, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    VXWin::SetBatchMode(true);
    ASSERT_TRUE(m_pHolder->ShowTextHelpPdf(3, false));
    EXPECT_EQ(viewer.m_opened.size(), 1u); // nothing opened in batch mode
    EXPECT_EQ(Mode(sFolder), 0700);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "%PDF-1.4 two");
    written.close();
    EXPECT_TRUE(QDir(shared.path()).isEmpty());
    EXPECT_TRUE(CMessageBoxService::Shown().empty());

    // A copy that cannot be replaced: the warning, and still no viewer.
    ASSERT_TRUE(QFile::remove(sFile));
    ASSERT_TRUE(QDir().mkdir(sFile));
    EXPECT_TRUE(m_pHolder->ShowTextHelpPdf(9, true));
    EXPECT_TRUE(Shown("Нельзя просмотреть информацию из БД!"));
    EXPECT_EQ(viewer.m_opened.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Databases, CGuidMapTest, BothDatabases(), DatabaseName);

} // namespace

#include "ugodbsave_test.moc"
