#include "libs/db/guidutil.h"
#include "libs/db/tests/storagedb.h"
#include "libs/db/ugodatabasemng.h"
#include "libs/shared/bitmapcompressor.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

namespace {

using VX_DB::CGuidUtil;
using VX_DB::CUGODatabaseMng;
using VXWin::CMessageBoxService;
using VXWin::EMsgResult;
using Folder = CUGODatabaseMng::CUGODBFolder;

class UgoTest : public ::testing::TestWithParam<VX_DB::DatabaseType>
{
protected:
    void SetUp() override
    {
        CMessageBoxService::Clear();
        m_pDb = NewComponentDatabase(GetParam(), m_dir, "symbols");
        ASSERT_TRUE(m_pDb);
        InsertLibraryRoots(*m_pDb);
        m_ugo = CUGODatabaseMng(m_pDb.get());
    }

    void AddFolder(int nId, int nParent, const QString& sName, int nNumber)
    {
        m_pDb->ExecuteSQL("INSERT INTO SGLB (ID,PARENT_ID,NAME,NUMBER_) VALUES (?,?,?,?)",
                          {nId, nParent, sName, nNumber});
    }

    QUuid AddSymbol(int nFolder, const QString& sName, QVariant number, int nKind = 0,
                    const QVariant& icon = QVariant(QMetaType(QMetaType::QByteArray)))
    {
        const QUuid guid = CGuidUtil::CreateGUID();
        m_pDb->ExecuteSQL(
            "INSERT INTO UGO (ID,UGO,IMAGE,SGLB_ID,NAME,NUMBER_,DESCRIPTION,ICON,TYPE_) "
            "VALUES (?,?,?,?,?,?,?,?,?)",
            {CGuidUtil::GuidToStr(guid), QByteArray("stream:") + sName.toUtf8(),
             QByteArray(20, 'p'), nFolder, sName, number, "описание", icon, nKind});
        return guid;
    }

    QString Value(const char* szSql, const QUuid& guid)
    {
        const auto pRs =
            m_pDb->OpenRecordset(QString::fromLatin1(szSql).arg(CGuidUtil::GuidToStr(guid)));
        return pRs->GetRecordCount() ? pRs->GetValue(0).toString() : QStringLiteral("<none>");
    }

    std::map<QString, int> Numbers(const char* szSql)
    {
        std::map<QString, int> numbers;
        for (auto pRs = m_pDb->OpenRecordset(szSql); !pRs->IsEOF(); pRs->MoveNext())
            numbers[pRs->GetValue(0).toString()] = pRs->GetValue(1).toInt();
        return numbers;
    }

    // An apparatus image that uses the symbol, so that the database refuses its deletion.
    void UseSymbol(const QUuid& guid)
    {
        const QString k = QString(32, u'1');
        m_pDb->ExecuteSQL(
            "INSERT INTO HIERARCHY (ID,PARENT_ID,NAME,NUMBER_,COLOR_IND) VALUES (5,0,'H',1,0)");
        m_pDb->ExecuteSQL(
            "INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,COLOR_IND) "
            "VALUES (5,5,'T',1,0,0,0,0,0)");
        m_pDb->ExecuteSQL(
            "INSERT INTO RECORDS "
            "(ID,TABLE_ID,NUMBER_,GROUP_,NAME,MASS,AVAILABLE,PURCHASABLE,LENGTH_,WIDTH,DIAMETER,"
            "HIGHT,RISE_MIN,RISE_MAX,COLOR_IND) VALUES (?,5,1,'G',?,0,0,0,0,0,0,0,0,0,0)",
            {k, QStringLiteral("Реле РП-21")});
        m_pDb->ExecuteSQL("INSERT INTO APPARATUS (ID,RECORD_ID) VALUES (?,?)", {k, k});
        m_pDb->ExecuteSQL(
            "INSERT INTO IMAGES (ID,APPARATUS_ID,UGO_REFERENCE,TYPE_) VALUES (?,?,?,0)",
            {k, k, CGuidUtil::GuidToStr(guid)});
    }

    QTemporaryDir m_dir;
    std::unique_ptr<VX_DB::CDatabaseMng> m_pDb;
    CUGODatabaseMng m_ugo{nullptr};
};

TEST_P(UgoTest, TreeLoadsDepthFirstInTheSortMode)
{
    AddFolder(1, 0, "B", 1);
    AddFolder(2, 0, "A", 2);
    AddFolder(3, 1, "B1", 1);
    AddSymbol(1, "Реле", 2);
    AddSymbol(1, "Ключ", 1);
    Folder root;
    m_ugo.GetUGODB(root);
    EXPECT_EQ(root.m_strName, "Библиотека УГО");
    ASSERT_EQ(root.m_listFolders.size(), 2u);
    EXPECT_EQ(root.m_listFolders.front()->m_strName, "B");
    const Folder& b = *root.m_listFolders.front();
    ASSERT_EQ(b.m_listFolders.size(), 1u);
    EXPECT_EQ(b.m_listFolders.front()->m_strName, "B1");
    ASSERT_EQ(b.m_listUGO.size(), 2u);
    EXPECT_EQ(b.m_listUGO.front().m_strName, "Ключ");

    Folder byName;
    m_ugo.SetSort(0);
    m_ugo.GetUGODB(byName);
    EXPECT_EQ(byName.m_listFolders.front()->m_strName, "A");
    EXPECT_EQ(byName.m_listFolders.back()->m_listUGO.front().m_strName, "Ключ");
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(UgoTest, TreeNeedsExactlyOneRoot)
{
    m_pDb->ExecuteSQL("DELETE FROM SGLB");
    Folder root;
    root.m_strName = "прежний";
    m_ugo.GetUGODB(root);
    EXPECT_EQ(m_ugo.TreeFromDB(), 0);
    EXPECT_EQ(root.m_strName, "прежний");
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
}

TEST_P(UgoTest, CreateRenameAndDeleteFolders)
{
    QString sName;
    EXPECT_EQ(m_ugo.CreateDir(0, sName), 1u);
    EXPECT_EQ(sName, "Новый каталог");
    EXPECT_EQ(m_ugo.CreateDir(0, sName), 0u);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText, "Каталог 'Новый каталог' уже существует!");
    QString sQuoted = "Д'Артаньян";
    EXPECT_EQ(m_ugo.CreateDir(1, sQuoted), 2u);
    EXPECT_EQ(m_ugo.RenameDir(2, "Д'Артаньян", 1), 0); // its own name clashes too
    EXPECT_EQ(m_ugo.RenameDir(2, "Арамис", 1), 1);
    EXPECT_EQ(m_ugo.DeleteDir(0), 0); // the root stays
    EXPECT_EQ(m_ugo.DeleteDir(1), 1);
    EXPECT_EQ(m_pDb->OpenRecordset("SELECT ID FROM SGLB")->GetRecordCount(), 1);
}

TEST_P(UgoTest, DeleteDirWithAUsedSymbolDeepDown)
{
    AddFolder(1, 0, "L1", 1);
    AddFolder(2, 1, "L2", 1);
    AddFolder(3, 2, "L3", 1);
    AddFolder(4, 2, "L3 другой", 2);
    UseSymbol(AddSymbol(3, "Занятый", 1));
    CMessageBoxService::QueueAnswer(EMsgResult::Ok);
    EXPECT_EQ(m_ugo.DeleteDir(1), 2);
    EXPECT_EQ(m_pDb->OpenRecordset("SELECT ID FROM SGLB WHERE ID>0")->GetRecordCount(), 3);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.startsWith("Удаление каталога невозможно!\n"));
    CMessageBoxService::QueueAnswer(EMsgResult::Cancel);
    EXPECT_EQ(m_ugo.DeleteDir(1), 0);
}

TEST_P(UgoTest, DeleteAndRenameSymbols)
{
    AddFolder(1, 0, "F", 1);
    const QUuid used = AddSymbol(1, "Занятый", 1);
    const QUuid other = AddSymbol(1, "Другой", 2);
    UseSymbol(used);
    EXPECT_EQ(m_ugo.DeleteUGO(used), 0);
    ASSERT_EQ(CMessageBoxService::Shown().size(), 1u);
    EXPECT_TRUE(CMessageBoxService::Shown()[0].sText.endsWith("\nАппараты: Реле РП-21."));
    EXPECT_EQ(m_ugo.DeleteUGO(CGuidUtil::CreateGUID()), 1);
    EXPECT_EQ(m_ugo.RenameUGO(other, "Другой", 1), 1);
    EXPECT_EQ(m_ugo.RenameUGO(other, "Занятый", 1), 0);
    EXPECT_EQ(m_ugo.UpdateDescription(other, "новое"), 1);
    QByteArray picture;
    QString sDescription;
    EXPECT_EQ(m_ugo.LoadImageA(other, picture, sDescription), 20u);
    EXPECT_EQ(sDescription, "новое");
    m_pDb->ExecuteSQL("UPDATE UGO SET IMAGE=? WHERE ID=?",
                      {QByteArray(10, 'x'), CGuidUtil::GuidToStr(other)});
    EXPECT_EQ(m_ugo.LoadImageA(other, picture, sDescription), 0u);
    EXPECT_TRUE(picture.isEmpty());
    EXPECT_EQ(sDescription, "новое");
}

TEST_P(UgoTest, CopyIntoItsOwnFolderFindsAFreeName)
{
    AddFolder(1, 0, "F", 1);
    const QUuid source = AddSymbol(1, "Реле", 1);
    AddSymbol(1, "Копия Реле", 2);
    const QUuid copy = m_ugo.CopyUGO(source, 1, 0);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy, source);
    EXPECT_EQ(Value("SELECT NAME FROM UGO WHERE ID='%1'", copy), "Копия (1) Реле");
    EXPECT_EQ(Value("SELECT NUMBER_ FROM UGO WHERE ID='%1'", copy), "3");
    EXPECT_EQ(Value("SELECT UGO FROM UGO WHERE ID='%1'", copy), "stream:Реле");
    EXPECT_EQ(m_ugo.CopyUGO(source, 1, 1), source); // a move where it is changes nothing
    AddFolder(2, 0, "Пустой", 2);
    const QUuid moved = m_ugo.CopyUGO(copy, 2, 1);
    EXPECT_EQ(moved, copy);
    EXPECT_EQ(Value("SELECT NUMBER_ FROM UGO WHERE ID='%1'", moved), "1");
    EXPECT_TRUE(m_ugo.CopyUGO(CGuidUtil::CreateGUID(), 1, 0).isNull());
    EXPECT_EQ(CMessageBoxService::Shown().back().sText, "Источник УГО отсутствует в БД!");
}

TEST_P(UgoTest, ReplacementAnsweredNoAndYes)
{
    AddFolder(1, 0, "F", 1);
    AddFolder(2, 0, "G", 2);
    const QUuid source = AddSymbol(1, "Реле", 1);
    AddSymbol(2, "Первый", 1);
    const QUuid existing = AddSymbol(2, "Реле", 7);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    EXPECT_EQ(m_ugo.CopyUGO(source, 2, 0), existing);
    EXPECT_EQ(CMessageBoxService::Shown()[0].sCaption, "Подтверждение");
    EXPECT_EQ(CMessageBoxService::Shown()[0].sText,
              "УГО 'Реле' уже есть в указанном каталоге!\nЗаменить существующее УГО ?");
    EXPECT_EQ(m_pDb->OpenRecordset("SELECT ID FROM UGO")->GetRecordCount(), 3);

    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    EXPECT_EQ(m_ugo.CopyUGO(source, 2, 0), existing);
    EXPECT_EQ(Value("SELECT NUMBER_ FROM UGO WHERE ID='%1'", existing), "7");
    EXPECT_EQ(Value("SELECT IMAGE FROM UGO WHERE ID='%1'", existing), QString(20, u'p'));
    EXPECT_EQ(Value("SELECT SGLB_ID FROM UGO WHERE ID='%1'", source), "1");

    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    EXPECT_EQ(m_ugo.CopyUGO(source, 2, 1), existing);
    EXPECT_EQ(Value("SELECT NAME FROM UGO WHERE ID='%1'", source), "<none>");
    EXPECT_EQ(Value("SELECT SGLB_ID FROM UGO WHERE ID='%1'", existing), "2");
}

TEST_P(UgoTest, UsedSymbolIsNotReplacedAndNothingChanges)
{
    AddFolder(1, 0, "F", 1);
    AddFolder(2, 0, "G", 2);
    const QUuid source = AddSymbol(1, "Реле", 1);
    const QUuid existing = AddSymbol(2, "Реле", 1);
    UseSymbol(existing);
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    EXPECT_TRUE(m_ugo.CopyUGO(source, 2, 1).isNull());
    EXPECT_EQ(CMessageBoxService::Shown().back().sText,
              "УГО Реле заменить нельзя\r\nт.к. оно используется в MTR!");
    EXPECT_EQ(Value("SELECT SGLB_ID FROM UGO WHERE ID='%1'", source), "1");
    EXPECT_EQ(Value("SELECT SGLB_ID FROM UGO WHERE ID='%1'", existing), "2");
}

TEST_P(UgoTest, SameNamedSymbolWithoutAPlaceEndsTheCopySilently)
{
    AddFolder(1, 0, "F", 1);
    AddFolder(2, 0, "G", 2);
    const QUuid source = AddSymbol(1, "Реле", 1);
    const QUuid existing = AddSymbol(2, "Реле", 1);
    m_pDb->ExecuteSQL("UPDATE UGO SET NUMBER_=NULL WHERE ID=?", {CGuidUtil::GuidToStr(existing)});
    EXPECT_TRUE(m_ugo.CopyUGO(source, 2, 1).isNull());
    EXPECT_EQ(Value("SELECT NAME FROM UGO WHERE ID='%1'", existing), "Реле");
    EXPECT_TRUE(CMessageBoxService::Shown().empty()); // a place that cannot be read: silent
}

TEST_P(UgoTest, OrderOfSiblings)
{
    AddFolder(1, 0, "A", 1);
    AddFolder(2, 0, "B", 2);
    AddFolder(3, 0, "C", 3);
    EXPECT_EQ(m_ugo.SortSGLB(0, 1, 0), 0); // the first one up
    EXPECT_EQ(m_ugo.SortSGLB(0, 3, 1), 0); // the last one down
    EXPECT_EQ(m_ugo.SortSGLB(0, 3, 2), 1);
    const char* szFolders = "SELECT NAME,NUMBER_ FROM SGLB WHERE ID>0";
    EXPECT_EQ(Numbers(szFolders), (std::map<QString, int>{{"C", 1}, {"A", 2}, {"B", 3}}));
    m_pDb->ExecuteSQL("UPDATE SGLB SET NUMBER_=ID WHERE ID>0");
    EXPECT_EQ(m_ugo.SortSGLB(0, 1, 3), 1);
    EXPECT_EQ(Numbers(szFolders), (std::map<QString, int>{{"A", 4}, {"B", 2}, {"C", 3}}));

    const QUuid a = AddSymbol(1, "a", 1);
    const QUuid b = AddSymbol(1, "b", 2);
    EXPECT_EQ(m_ugo.SortUGO(1, b, 0), 1);
    EXPECT_EQ(Numbers("SELECT NAME,NUMBER_ FROM UGO"),
              (std::map<QString, int>{{"a", 2}, {"b", 1}}));
    EXPECT_EQ(m_ugo.SortUGO(1, a, 7), 0);
    EXPECT_EQ(m_ugo.SortUGO(1, CGuidUtil::CreateGUID(), 0), 0);
    EXPECT_EQ(CMessageBoxService::Shown().back().sText, "УГО было удалено из библиотеки!");
}

TEST_P(UgoTest, PasteFolders)
{
    AddFolder(1, 0, "Папка", 1);
    AddFolder(2, 1, "Внутри", 4);
    AddFolder(3, 0, "Другая", 2);
    AddFolder(4, 3, "Папка", 1);
    AddSymbol(2, "Реле", 1);
    Folder root;
    m_ugo.GetUGODB(root);
    EXPECT_EQ(m_ugo.CopySGLB(0, 1, 0), 1);
    EXPECT_EQ(m_ugo.CopySGLB(0, 1, 0), 1);
    EXPECT_EQ(Numbers("SELECT NAME,NUMBER_ FROM SGLB WHERE PARENT_ID=0 AND ID>0"),
              (std::map<QString, int>{
                  {"Папка", 1}, {"Другая", 2}, {"Копия Папка", 3}, {"Копия (1) Папка", 4}}));
    // The copy's subfolder keeps its number and its symbol.
    const auto pInner = m_pDb->OpenRecordset(
        "SELECT S.NUMBER_, U.NAME FROM SGLB S, SGLB P, UGO U WHERE S.PARENT_ID=P.ID AND "
        "P.NAME=? AND U.SGLB_ID=S.ID",
        {QStringLiteral("Копия Папка")});
    ASSERT_EQ(pInner->GetRecordCount(), 1);
    EXPECT_EQ(pInner->GetValue(0).toInt(), 4);
    EXPECT_EQ(pInner->GetValue(1).toString(), "Реле");

    CMessageBoxService::Clear();
    EXPECT_EQ(m_ugo.CopySGLB(3, 1, 0), 0);
    EXPECT_EQ(CMessageBoxService::Shown().back().sText, "Каталог 'Папка' уже существует!");
    EXPECT_EQ(m_ugo.CopySGLB(0, 1, 1), 0); // cut into its own parent
    EXPECT_EQ(m_ugo.CopySGLB(1, 1, 1), 0); // into itself
    EXPECT_EQ(m_ugo.CopySGLB(2, 1, 1), 0); // below itself
    EXPECT_EQ(Value("SELECT PARENT_ID FROM SGLB WHERE ID=1 AND '%1'<>''", QUuid()), "0");
    EXPECT_EQ(m_ugo.CopySGLB(3, 2, 1), 1);
    EXPECT_EQ(Value("SELECT PARENT_ID FROM SGLB WHERE ID=2 AND '%1'<>''", QUuid()), "3");
}

TEST_P(UgoTest, SortModeAndIconsInSortOrder)
{
    m_pDb->ExecuteSQL("UPDATE SETTINGS SET SORT_UGO=3");
    EXPECT_EQ(m_ugo.GetSortUGOFromDB(), 1);
    m_ugo.SetSort(0);
    EXPECT_EQ(m_ugo.UpdateSortToDB(), 1);
    EXPECT_EQ(m_ugo.GetSortUGOFromDB(), 0);
    m_ugo.SetSort(1);

    AddFolder(1, 0, "F", 1);
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    CBitmapCompressor packed;
    ASSERT_TRUE(packed.StoreBitmap(red));
    const QUuid withIcon = AddSymbol(1, "в", 2);
    EXPECT_EQ(m_ugo.IconToDB(&packed, withIcon, 1), 1);
    AddSymbol(1, "а", 1, 0);
    AddSymbol(1, "б", 3, 1); // kind 1 has no picture
    AddSymbol(1, "г", 4, 0, QByteArray("not a bitmap"));
    QList<QImage> images{QImage(1, 1, QImage::Format_RGB32)};
    ASSERT_EQ(m_ugo.LoadIcons(1, &images), 1);
    ASSERT_EQ(images.size(), 3);
    const QImage fallback = CUGODatabaseMng::DefaultIcon(0);
    ASSERT_FALSE(fallback.isNull());
    EXPECT_EQ(fallback.size(), QSize(32, 32));
    EXPECT_EQ(images[0], fallback);
    EXPECT_EQ(images[1].pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(images[2], fallback);
    EXPECT_EQ(qAlpha(fallback.pixel(0, 0)), 0); // white is the mask colour
    CBitmapCompressor empty;
    EXPECT_EQ(m_ugo.IconToDB(&empty, withIcon, 1), 0);
    QList<QImage> untouched{QImage(2, 2, QImage::Format_RGB32)};
    EXPECT_EQ(m_ugo.LoadIcons(5, &untouched), 1);
    EXPECT_EQ(untouched.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UgoTest, ::testing::ValuesIn(TestedKinds()));

} // namespace
