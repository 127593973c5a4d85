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
    symbol.Save(base);
    const std::size_t nNeed = nBytes - base.size();
    for (std::size_t i = 0; i < nNeed / 20; ++i)
        symbol.AddClampPoint(double(i), 0, std::uint32_t(i));
    pPadding->m_lines[0][0].sText = QString(qsizetype(nNeed % 20), u'x');
    return symbol;
}

template <class TDescription>
std::size_t StreamSize(const TDescription& description)
{
    omemstream out;
    description.Save(out);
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

    // By the identifier given: the row keeps its own name, number and icon.
    const QUuid id = first.GetGUID();
    CUGOE3Description byId;
    byId.SetName("Иное имя");
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, byId, {}, 0, &id), 1);
    EXPECT_EQ(byId.GetGUID(), id);
    EXPECT_EQ(Count("Select Count(*) From UGO"), 2);
    const auto pKept = m_pHolder->Database().OpenRecordset(
        "Select NAME, NUMBER_, ICON From UGO Where ID = ?", {sId});
    EXPECT_EQ(pKept->GetValue(0).toString(), "Контакт 'НО'");
    EXPECT_EQ(pKept->GetValue(1).toInt(), 2);
    EXPECT_EQ(pKept->GetValue(2).toByteArray(), "icon");

    // Under an identifier that no longer exists: a new row with a new identifier.
    const QUuid gone = QUuid::createUuid();
    CUGOE3Description lost;
    lost.SetName("Новый");
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, lost, {}, 0, &gone), 1);
    EXPECT_NE(lost.GetGUID(), gone);
    EXPECT_EQ(Count("Select Count(*) From UGO"), 3);
}

// A layout view whose stream is exactly nBytes long: one view with one text.
CAppE7Description ViewOfSize(const QString& sName, std::size_t nBytes)
{
    CAppE7Description view;
    view.SetName(sName);
    CObjectParserE7 main(1);
    auto pText = std::make_unique<CTextObject>();
    pText->m_points = {CDPoint(0, 0)};
    pText->m_lines = {{CTextItem{QString(), QString(), 0}}};
    main.AddObject(std::move(pText));
    view.AddView(main, 1);
    auto* pPadding = static_cast<CTextObject*>(view.GetView(1)->Objects().front().get());
    omemstream base;
    view.Save(base);
    pPadding->m_lines[0][0].sText = QString(qsizetype(nBytes - base.size()), u'x');
    return view;
}

// Both kinds at their limits, on both roads: a new row and the replacement of a row.
TEST_P(CHolderTest, StreamLimitsOfBothKindsOnBothRoads)
{
    const int nFolder = m_pHolder->CreateFolder(0, "Большие");
    const auto stored = [&](const char* szName) {
        const auto pRows = m_pHolder->Database().OpenRecordset("Select UGO From UGO Where NAME = ?",
                                                               {QString::fromUtf8(szName)});
        return pRows->GetRecordCount() ? pRows->GetValue(0).toByteArray().size() : -1;
    };
    constexpr std::size_t kSymbol = CUGODBSave::kMaxSymbolStream;
    constexpr std::size_t kView = CUGODBSave::kMaxViewStream;

    CUGOE3Description small = SymbolOfSize("fits", kSymbol - 20);
    ASSERT_EQ(m_pHolder->SaveUGO(nFolder, small, {}, 0, nullptr), 1);
    CUGOE3Description fits = SymbolOfSize("fits", kSymbol);
    ASSERT_EQ(StreamSize(fits), kSymbol);
    EXPECT_EQ(m_pHolder->SaveUGO(nFolder, fits, {}, 0, nullptr), 1); // replaced at the limit
    EXPECT_EQ(fits.GetGUID(), small.GetGUID());
    EXPECT_EQ(stored("fits"), qsizetype(kSymbol));
    CUGOE3Description over = SymbolOfSize("fits", kSymbol + 20);
    const QUuid kept = QUuid::createUuid();
    over.SetGUID(kept);
    EXPECT_EQ(m_pHolder->SaveUGO(nFolder, over, {}, 0, nullptr), 0);
    EXPECT_EQ(over.GetGUID(), kept); // a failed save leaves the identifier
    EXPECT_EQ(stored("fits"), qsizetype(kSymbol));
    EXPECT_TRUE(Shown("Нельзя сохранить УГО!"));
    CUGOE3Description large = SymbolOfSize("large", kSymbol + 20);
    EXPECT_EQ(m_pHolder->SaveUGO(nFolder, large, {}, 0, nullptr), 0);
    EXPECT_TRUE(large.GetGUID().isNull());
    EXPECT_EQ(stored("large"), -1);
    CUGOE3Description read;
    ASSERT_EQ(m_pHolder->LoadUGO(fits.GetGUID(), read), 0);
    EXPECT_EQ(read.m_ClampPoints.size(), fits.m_ClampPoints.size());

    CAppE7Description view = ViewOfSize("view", kView - 1);
    ASSERT_EQ(m_pHolder->SaveAppE7(nFolder, view, {}, 2, nullptr), 1);
    CAppE7Description viewFits = ViewOfSize("view", kView);
    ASSERT_EQ(StreamSize(viewFits), kView);
    EXPECT_EQ(m_pHolder->SaveAppE7(nFolder, viewFits, {}, 2, nullptr), 1);
    EXPECT_EQ(viewFits.GetGUID(), view.GetGUID());
    EXPECT_EQ(stored("view"), qsizetype(kView));
    CAppE7Description viewOver = ViewOfSize("view", kView + 1);
    EXPECT_EQ(m_pHolder->SaveAppE7(nFolder, viewOver, {}, 2, nullptr), 0);
    EXPECT_TRUE(viewOver.GetGUID().isNull());
    EXPECT_EQ(stored("view"), qsizetype(kView));
    CAppE7Description viewLarge = ViewOfSize("view2", kView + 1);
    EXPECT_EQ(m_pHolder->SaveAppE7(nFolder, viewLarge, {}, 2, nullptr), 0);
    EXPECT_EQ(stored("view2"), -1);
    EXPECT_EQ(Count("Select Count(*) From UGO"), 2);
    CAppE7Description readView;
    ASSERT_EQ(m_pHolder->LoadE7UGO(view.GetGUID(), readView), 0);
    EXPECT_EQ(StreamSize(readView), kView);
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

// Names of a tree level, for comparing whole levels at once.
QStringList Names(const CUGOFolderNode& folder)
{
    QStringList names;
    for (const auto& pChild : folder.m_Children)
        names << pChild->m_strName;
    return names;
}

QStringList SymbolNames(const CUGOFolderNode& folder)
{
    QStringList names;
    for (const auto& [sName, guid] : folder.m_Symbols)
        names << sName;
    return names;
}

TEST_P(CHolderTest, TreesByNumberAndByNameWithPruning)
{
    CUGODBSave& h = *m_pHolder;
    const int nLast = h.CreateFolder(0, "Я");
    const int nMiddle = h.CreateFolder(0, "Е");
    ASSERT_GT(h.CreateFolder(0, "А"), 0);
    ASSERT_GT(h.CreateFolder(nMiddle, "Пусто"), 0);
    const int nDeep = h.CreateFolderPath(nMiddle, {"Г", "В"});
    ASSERT_GT(nDeep, 0);
    for (const char* szName : {"Ж", "Б"}) {
        CUGOE3Description symbol;
        symbol.SetName(QString::fromUtf8(szName));
        ASSERT_EQ(h.SaveUGO(nLast, symbol, {}, 0, nullptr), 1);
    }
    CUGOE3Description view;
    view.SetName("Вид");
    ASSERT_EQ(h.SaveUGO(nDeep, view, {}, 2, nullptr), 1);

    const auto tree = [&](int nKind, bool bKeepEmpty) {
        auto pRoot = std::make_unique<CUGOFolderNode>();
        h.LoadFolderTree(pRoot.get(), nKind + 1, bKeepEmpty ? 1 : 0);
        return pRoot;
    };
    for (const bool bByName : {false, true}) {
        SCOPED_TRACE(bByName ? "by name" : "by number");
        ASSERT_TRUE(h.Database().ExecuteSQL(
            QStringLiteral("UPDATE SETTINGS SET SORT_UGO = %1").arg(bByName ? 0 : 1)));
        const auto pAll = tree(0, true);
        EXPECT_EQ(Names(*pAll),
                  bByName ? QStringList({"А", "Е", "Я"}) : QStringList({"Я", "Е", "А"}));
        const auto pSymbols = tree(0, false);
        ASSERT_EQ(Names(*pSymbols), QStringList({"Я"}));
        EXPECT_EQ(SymbolNames(*pSymbols->m_Children[0]),
                  bByName ? QStringList({"Б", "Ж"}) : QStringList({"Ж", "Б"}));
        // Only the chain down to the one view stays.
        const auto pViews = tree(2, false);
        ASSERT_EQ(Names(*pViews), QStringList({"Е"}));
        const CUGOFolderNode& middle = *pViews->m_Children[0];
        ASSERT_EQ(Names(middle), QStringList({"Г"}));
        ASSERT_EQ(Names(*middle.m_Children[0]), QStringList({"В"}));
        EXPECT_EQ(SymbolNames(*middle.m_Children[0]->m_Children[0]), QStringList({"Вид"}));
        EXPECT_TRUE(tree(1, false)->m_Children.empty());
    }
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, CHolderTest, BothDatabases(), DatabaseName);

} // namespace
