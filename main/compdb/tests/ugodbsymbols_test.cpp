// Symbol saves, folders and trees on SQLite and on Firebird.

#include "main/compdb/tests/holderfixture.h"

#include "libs/db/guidutil.h"
#include "main/items/appe7description.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textobject.h"

using VX_DB::CGuidUtil;

namespace {

// A symbol whose stream is exactly nBytes long: clamp points add 20 bytes each, the characters
// of a text one byte each.
CUGOE3Description SymbolOfSize(const QString& sName, std::size_t nBytes)
{
    CUGOE3Description symbol;
    symbol.SetName(sName);
    auto pText = std::make_unique<CTextObject>();
    pText->m_points = {CDPoint(0, 0)};
    pText->m_lines = {{CTextItem{QString(), QString(), 0}}};
    CTextObject* pPadding = pText.get();
    symbol.m_Graphics.AddObject(std::move(pText));
    omemstream base;
    symbol.Write(base);
    const std::size_t nNeed = nBytes - base.size();
    for (std::size_t i = 0; i < nNeed / 20; ++i)
        symbol.AddClampPoint(double(i), 0, std::uint32_t(i));
    pPadding->m_lines[0][0].sText = QString(qsizetype(nNeed % 20), u'x');
    return symbol;
}

std::size_t StreamSize(const CUGOE3Description& symbol)
{
    omemstream out;
    symbol.Write(out);
    return out.size();
}

TEST_P(CHolderTest, NewSymbolsAreNumberedAfterTheLastOfTheirFolder)
{
    const int nFolder = m_pHolder->CreateFolder(0, "Реле");
    ASSERT_GT(nFolder, 0);
    for (int i = 1; i <= 2; ++i) {
        CUGOE3Description symbol;
        symbol.SetName(QStringLiteral("УГО %1").arg(i));
        ASSERT_EQ(m_pHolder->SaveUGO(nFolder, symbol, {}, 0, nullptr), 1);
        EXPECT_FALSE(symbol.GetGUID().isNull());
    }
    EXPECT_EQ(Count(QStringLiteral("Select Max(NUMBER_) From UGO Where SGLB_ID = %1").arg(nFolder)),
              2);
    EXPECT_EQ(m_pHolder->GetNextSymbolNumber(nFolder), 3);
    EXPECT_EQ(m_pHolder->GetNextSymbolNumber(nFolder + 100), 1);
}

TEST_P(CHolderTest, ReplacementKeepsNameNumberIconAndPictureWithoutLeftoverRows)
{
    const int nFolder = m_pHolder->CreateFolder(0, "Контакты");
    CUGOE3Description other;
    other.SetName("Другой");
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, other, {}, 0, nullptr), 1);
    CUGOE3Description first;
    first.SetName("Контакт 'НО'"); // an apostrophe goes in as a bound value
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, first, QByteArray("picture"), 0, nullptr), 1);
    const QString sId = CGuidUtil::GuidToStr(first.GetGUID());
    ASSERT_TRUE(m_pHolder->Database().ExecuteSQL("UPDATE UGO SET ICON = ? WHERE ID = ?",
                                                 {QByteArray("icon"), sId}));

    CUGOE3Description again;
    again.SetName(first.GetName());
    again.AddClampPoint(1, 2, 3);
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, again, {}, 0, nullptr), 1);
    EXPECT_EQ(again.GetGUID(), first.GetGUID());
    EXPECT_EQ(Count("Select Count(*) From UGO"), 2); // replaced in place, nothing left over
    const auto pRow = m_pHolder->Database().OpenRecordset(
        "Select NAME, NUMBER_, ICON, IMAGE, TYPE_ From UGO Where ID = ?", {sId});
    ASSERT_EQ(pRow->GetRecordCount(), 1);
    EXPECT_EQ(pRow->GetValue(0).toString(), "Контакт 'НО'");
    EXPECT_EQ(pRow->GetValue(1).toInt(), 2);
    EXPECT_EQ(pRow->GetValue(2).toByteArray(), "icon");
    EXPECT_EQ(pRow->GetValue(3).toByteArray(), "picture"); // kept: no new picture given
    EXPECT_EQ(pRow->GetValue(4).toInt(), 0);

    CUGOE3Description read;
    ASSERT_EQ(m_pHolder->LoadUGO(first.GetGUID(), read), 0);
    EXPECT_EQ(read.GetName(), "Контакт 'НО'");
    ASSERT_EQ(read.m_ClampPoints.size(), 1u);
    EXPECT_EQ(read.m_ClampPoints[0].id, 3u);

    // Under an identifier that no longer exists: a new row with a new identifier.
    const QUuid gone = QUuid::createUuid();
    CUGOE3Description lost;
    lost.SetName("Новый");
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, lost, {}, 0, &gone), 1);
    EXPECT_NE(lost.GetGUID(), gone);
    EXPECT_EQ(Count("Select Count(*) From UGO"), 3);
}

TEST_P(CHolderTest, StreamLimitsOfBothKinds)
{
    const int nFolder = m_pHolder->CreateFolder(0, "Большие");
    CUGOE3Description fits = SymbolOfSize("fits", CUGODBSave::kMaxSymbolStream);
    ASSERT_EQ(StreamSize(fits), CUGODBSave::kMaxSymbolStream);
    EXPECT_EQ(m_pHolder->SaveUGO(nFolder, fits, {}, 0, nullptr), 1);
    const QUuid kept = QUuid::createUuid();
    CUGOE3Description tooLarge = SymbolOfSize("large", CUGODBSave::kMaxSymbolStream + 20);
    tooLarge.SetGUID(kept);
    EXPECT_EQ(m_pHolder->SaveUGO(nFolder, tooLarge, {}, 0, nullptr), 0);
    EXPECT_EQ(tooLarge.GetGUID(), kept); // a failed save leaves the identifier
    EXPECT_TRUE(Shown("Нельзя сохранить УГО!"));
    EXPECT_EQ(Count("Select Count(*) From UGO Where NAME = 'large'"), 0);

    CAppE7Description view;
    view.SetName("view");
    omemstream base;
    view.Write(base);
    view.m_Views.emplace_back(1);
    auto pText = std::make_unique<CTextObject>();
    pText->m_points = {CDPoint(0, 0)};
    pText->m_lines = {{CTextItem{QString(), QString(), 0}}};
    CTextObject* pPadding = pText.get();
    view.m_Views[0].AddObject(std::move(pText));
    omemstream one;
    view.Write(one);
    pPadding->m_lines[0][0].sText =
        QString(qsizetype(CUGODBSave::kMaxViewStream - one.size()), u'x');
    EXPECT_EQ(m_pHolder->SaveAppE7(nFolder, view, {}, 2, nullptr), 1);
    pPadding->m_lines[0][0].sText += u'x';
    view.SetName("view2");
    EXPECT_EQ(m_pHolder->SaveAppE7(nFolder, view, {}, 2, nullptr), 0);
    CAppE7Description read;
    ASSERT_EQ(m_pHolder->LoadE7UGO(
                  CGuidUtil::StrToGuid(m_pHolder->Database()
                                           .OpenRecordset("Select ID From UGO Where NAME = 'view'")
                                           ->GetValue(0)
                                           .toString()),
                  read),
              0);
    ASSERT_EQ(read.m_Views.size(), 1u);
}

TEST_P(CHolderTest, StreamThatDoesNotReadIsReportedNotDone)
{
    const QString sId = CGuidUtil::GuidToStr(QUuid::createUuid());
    ASSERT_TRUE(m_pHolder->Database().ExecuteSQL(
        "INSERT INTO UGO (ID, UGO, SGLB_ID, NAME, TYPE_) VALUES (?, ?, 0, 'broken', 0)",
        {sId, QByteArray("\x04\0\0\0short", 9)}));
    CUGOE3Description symbol;
    EXPECT_EQ(m_pHolder->LoadUGO(CGuidUtil::StrToGuid(sId), symbol), 7);
    EXPECT_EQ(symbol.GetName(), "broken");
    CAppE7Description view;
    EXPECT_EQ(m_pHolder->LoadE7UGO(CGuidUtil::StrToGuid(sId), view), 9);
    EXPECT_EQ(m_pHolder->LoadUGO(QUuid::createUuid(), symbol), 7);
}

TEST_P(CHolderTest, FoldersTreesAndPaths)
{
    CUGODBSave& h = *m_pHolder;
    const int nB = h.CreateFolder(0, "Б");
    const int nA = h.CreateFolder(0, "А");
    const int nDeep = h.CreateFolderPath(nA, {"1", "2", "3"});
    ASSERT_GT(nDeep, 0);
    EXPECT_EQ(h.CreateFolder(0, "А"), -1); // the same name under the same parent
    EXPECT_GT(h.CreateFolder(nB, "А"), 0); // allowed under another parent
    EXPECT_EQ(h.CreateFolderPath(0, {"А", "Новая"}), -1);
    EXPECT_EQ(Count("Select Count(*) From SGLB Where NAME = 'Новая'"), 0);

    CUGOE3Description deep;
    deep.SetName("Глубокий");
    ASSERT_EQ(h.SaveUGO(nDeep, deep, {}, 2, nullptr), 1);
    QString sPath;
    ASSERT_TRUE(h.GetSymbolPath(deep.GetGUID(), sPath));
    EXPECT_EQ(sPath, "\\А\\1\\2\\3\\Глубокий");

    CUGOFolderNode root;
    h.LoadFolderTree(&root, 3, 0); // kind 2, pruned
    ASSERT_EQ(root.m_Children.size(), 1u);
    EXPECT_EQ(root.m_Children[0]->m_strName, "А");
    CUGOFolderNode all;
    h.LoadFolderTree(&all, 3, 1);
    ASSERT_EQ(all.m_Children.size(), 2u);
    EXPECT_EQ(all.m_Children[0]->m_strName, "Б"); // by number: Б was made first
    ASSERT_TRUE(h.Database().ExecuteSQL("UPDATE SETTINGS SET SORT_UGO = 0"));
    CUGOFolderNode byName;
    h.LoadFolderTree(&byName, 3, 1);
    EXPECT_EQ(byName.m_Children[0]->m_strName, "А");

    // A symbol that an apparatus image uses makes the whole subtree stay.
    const QString sRecord = CGuidUtil::GuidToStr(QUuid::createUuid());
    const QString sApparatus = CGuidUtil::GuidToStr(QUuid::createUuid());
    ASSERT_TRUE(h.Database().ExecuteSQL(
        "INSERT INTO HIERARCHY (ID,PARENT_ID,NAME,NUMBER_,COLOR_IND) VALUES (1,0,'H',1,-1)"));
    ASSERT_TRUE(h.Database().ExecuteSQL(
        "INSERT INTO TABLES (ID,PARENT_ID,NAME,CLASS,ININFO,ISEQUAL,FROMLIST,UNIT,COLOR_IND) "
        "VALUES (1,1,'T',1,0,0,0,0,-1)"));
    ASSERT_TRUE(h.Database().ExecuteSQL(
        "INSERT INTO RECORDS "
        "(ID,TABLE_ID,NUMBER_,GROUP_,NAME,MASS,AVAILABLE,PURCHASABLE,LENGTH_,WIDTH,DIAMETER,HIGHT,"
        "RISE_MIN,RISE_MAX,COLOR_IND) VALUES (?,1,1,'G','N',0,1,1,0,0,0,0,0,0,-1)",
        {sRecord}));
    ASSERT_TRUE(h.Database().ExecuteSQL("INSERT INTO APPARATUS (ID,RECORD_ID) VALUES (?,?)",
                                        {sApparatus, sRecord}));
    ASSERT_TRUE(h.Database().ExecuteSQL(
        "INSERT INTO IMAGES (ID,APPARATUS_ID,UGO_REFERENCE,TYPE_) VALUES (?,?,?,0)",
        {CGuidUtil::GuidToStr(QUuid::createUuid()), sApparatus,
         CGuidUtil::GuidToStr(deep.GetGUID())}));
    const int nFolders = Count("Select Count(*) From SGLB");
    EXPECT_FALSE(h.DeleteFolder(nA));
    EXPECT_EQ(Count("Select Count(*) From SGLB"), nFolders);
    EXPECT_TRUE(Shown("Удаление каталога невозможно!"));
    EXPECT_FALSE(h.DeleteSymbol(deep.GetGUID()));
    EXPECT_TRUE(h.DeleteFolder(nB));
    EXPECT_EQ(Count("Select Count(*) From SGLB"), nFolders - 2);
}

INSTANTIATE_TEST_SUITE_P(Databases, CHolderTest, BothDatabases(), DatabaseName);

} // namespace
