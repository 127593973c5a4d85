#include "main/symbols/tests/catalogtesting.h"
#include "main/symbols/tests/descriptiontesting.h"

#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/win/messagebox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

QByteArray Saved(const CUE3DContainer& cache)
{
    omemstream out;
    cache.Save(out);
    return out.bytes();
}

bool LoadInto(CUE3DContainer& cache, const QByteArray& bytes, std::size_t* pnLeft = nullptr)
{
    imemstream in(bytes);
    CProjectLoadStruct ls(in, CProject::kFormatVersion, nullptr);
    const bool bRead = cache.Load(ls);
    if (pnLeft)
        *pnLeft = in.remaining();
    return bRead;
}

std::vector<QString> Names(const CUE3DContainer& cache)
{
    std::vector<QString> names;
    for (const CUGOE3Description& d : cache)
        names.push_back(d.GetName());
    return names;
}

} // namespace

TEST(UE3DContainer, RecordIsCountThenNameAndDescriptionEach)
{
    CUE3DContainer cache;
    EXPECT_EQ(Saved(cache).toHex(), QByteArray("00000000"));
    cache.Add(Contact(1, "Реле"));
    cache.Add(Contact(2, ""));
    CBytes expected;
    expected.U32(2).Text("\xD0\xE5\xEB\xE5"); // "Реле" in Windows-1251
    QByteArray bytes = expected.Bytes() + Record(Contact(1));
    bytes += QByteArray(1, '\0') + Record(Contact(2));
    EXPECT_EQ(Saved(cache).toHex(), bytes.toHex());
}

TEST(UE3DContainer, SavedDescriptionsLoadFindableByGUID)
{
    CUE3DContainer cache;
    for (std::uint32_t n : {3u, 1u, 2u})
        cache.Add(Contact(n, QStringLiteral("УГО %1").arg(n)));
    const QByteArray bytes = Saved(cache) + QByteArray("tail");

    CUE3DContainer loaded;
    std::size_t nLeft = 0;
    ASSERT_TRUE(LoadInto(loaded, bytes, &nLeft));
    EXPECT_EQ(nLeft, 4u);
    EXPECT_EQ(Names(loaded), (std::vector<QString>{"УГО 3", "УГО 1", "УГО 2"}));
    EXPECT_TRUE(loaded.IsIndexValid());
    for (std::uint32_t n : {1u, 2u, 3u}) {
        const CUGOE3Description* pFound = loaded.Find(TestGuid(n));
        ASSERT_NE(pFound, nullptr);
        EXPECT_EQ(pFound->GetItemContainer(), &loaded);
        EXPECT_EQ(Record(*pFound), Record(Contact(n)));
    }
    EXPECT_EQ(Saved(loaded), Saved(cache));

    CUE3DContainer empty;
    ASSERT_TRUE(LoadInto(empty, QByteArray(4, '\0') + "x", &nLeft));
    EXPECT_EQ(nLeft, 1u);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(UE3DContainer, ADamagedRecordStopsTheLoadAfterThoseBeforeIt)
{
    CUE3DContainer cache;
    cache.Add(Contact(1, "Первое"));
    cache.Add(Contact(2, "Второе"));
    cache.Add(Contact(3, "Третье"));
    const QByteArray good = Saved(cache);
    // The second record's version is patched to an unknown one.
    const qsizetype nSecond = 4 + 7 + Record(Contact(1)).size() + 7;
    ASSERT_EQ(good.mid(nSecond, 4).toHex(), "04000000");
    QByteArray damaged = good;
    damaged[nSecond] = 9;
    CUE3DContainer loaded;
    EXPECT_FALSE(LoadInto(loaded, damaged));
    EXPECT_EQ(Names(loaded), (std::vector<QString>{"Первое"}));
    EXPECT_EQ(loaded.Find(TestGuid(2)), nullptr);

    CUE3DContainer counted;
    CBytes huge;
    huge.U32(0x7FFFFFFF);
    EXPECT_FALSE(LoadInto(counted, huge.Bytes() + good.mid(4)));
    EXPECT_TRUE(counted.IsEmpty());
}

TEST(UE3DContainer, EveryCutAndRandomBytesNeverOverRead)
{
    CUE3DContainer cache;
    cache.Add(Contact(1, "Первое"));
    cache.Add(Contact(2, "Второе"));
    const QByteArray good = Saved(cache);
    for (qsizetype n = 0; n < good.size(); ++n) {
        CUE3DContainer loaded;
        EXPECT_FALSE(LoadInto(loaded, good.left(n))) << "cut at " << n;
        EXPECT_LE(loaded.GetCount(), 1u);
    }
    std::mt19937 random(61210);
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes = good;
        for (int k = 1 + int(random() % 6); k > 0; --k)
            bytes[qsizetype(random() % bytes.size())] = char(random() & 0xFF);
        CUE3DContainer loaded;
        if (!LoadInto(loaded, bytes))
            continue;
        CUE3DContainer again;
        ASSERT_TRUE(LoadInto(again, Saved(loaded)));
        EXPECT_EQ(Saved(again), Saved(loaded));
    }
}

TEST(UE3DContainer, UsesKeepADescriptionAndTheLastReleaseDropsIt)
{
    CUE3DContainer cache;
    CUGOE3Description* pStored = cache.Add(Contact(1));
    EXPECT_EQ(pStored->GetUseCount(), 0);
    pStored->AddUse();
    pStored->AddUse();
    EXPECT_FALSE(cache.Release(TestGuid(1)));
    EXPECT_EQ(cache.Find(TestGuid(1)), pStored);
    EXPECT_TRUE(cache.Release(TestGuid(1)));
    EXPECT_EQ(cache.Find(TestGuid(1)), nullptr);
    EXPECT_FALSE(cache.Release(TestGuid(1)));

    // AddIfMissing keeps the stored description and its uses.
    pStored = cache.Add(Contact(2, "Старое"));
    pStored->AddUse();
    cache.AddIfMissing(Contact(2, "Новое"));
    cache.AddIfMissing(Contact(3, "Третье"));
    EXPECT_EQ(cache.GetCount(), 2u);
    EXPECT_EQ(cache.Find(TestGuid(2))->GetName(), "Старое");
    EXPECT_EQ(cache.Find(TestGuid(2))->GetUseCount(), 1);
    EXPECT_EQ(cache.Find(TestGuid(3))->GetUseCount(), 0);

    // A stored description that takes another GUID is found under it.
    pStored->SetGUID(TestGuid(9));
    EXPECT_EQ(cache.Find(TestGuid(2)), nullptr);
    EXPECT_EQ(cache.Find(TestGuid(9)), pStored);
}

TEST(UE3DContainer, SymbolsTakeTheirUsesFromTheProjectsCache)
{
    CProject project;
    CUGOE3Container owner;
    owner.SetOwner(&project);
    CUE3DContainer& cache = project.GetUE3DContainer();
    cache.Add(Contact(1));
    project.GetUE4DContainer().Add(Contact(2));
    {
        CUGOE3 first(1, nullptr, CDPoint(), &owner);
        CUGOE3Description* pCached = first.FindDescription(TestGuid(1));
        ASSERT_EQ(pCached, cache.Find(TestGuid(1)));
        EXPECT_EQ(first.FindDescription(TestGuid(2)), nullptr) << "a connection-diagram one";
        first.SetDescription(pCached);
        EXPECT_EQ(pCached->GetUseCount(), 1);
        {
            const CUGOE3 second(first);
            EXPECT_EQ(pCached->GetUseCount(), 2);
        }
        EXPECT_EQ(pCached->GetUseCount(), 1);
    }
    EXPECT_EQ(cache.Find(TestGuid(1)), nullptr) << "the last use went with the last symbol";
    EXPECT_EQ(project.GetUE4DContainer().GetCount(), 1u);
}

TEST(UE3DContainer, ProjectSavesAndLoadsBothCaches)
{
    CProject project;
    project.GetUE3DContainer().Add(Contact(1, "Схема"));
    project.GetUE4DContainer().Add(Contact(2, "Соединения"));
    omemstream out;
    WriteString(out, "Проект");
    project.Save(out);

    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(Names(loaded.GetUE3DContainer()), std::vector<QString>{"Схема"});
    EXPECT_EQ(Names(loaded.GetUE4DContainer()), std::vector<QString>{"Соединения"});
    ASSERT_NE(loaded.GetUE4DContainer().Find(TestGuid(2)), nullptr);

    // A damaged connection-diagram description ends the load.
    QByteArray damaged = out.bytes();
    const qsizetype nAt = damaged.indexOf(QByteArray("\xD1\xEE\xE5\xE4", 4));
    ASSERT_GT(nAt, 0);
    damaged[nAt + 11] = 9; // the record's version, after "Соединения" and its NUL
    CProject refused;
    imemstream bad(damaged);
    EXPECT_EQ(refused.Load(bad, false), CProject::kLoadSectionFailed);
    EXPECT_EQ(refused.GetUE4DContainer().GetCount(), 0u);
}

// The holder of the component database on a new SQLite file with one saved symbol.
class UE3DContainerDB : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VXWin::CMessageBoxService::Clear();
        m_symbol = Contact(0, "Контакт НО");
        ASSERT_TRUE(OpenCatalogWithSymbol(m_dir.filePath("components.db"), m_symbol));
    }
    void TearDown() override
    {
        CUGODBSave::Instance().Close();
        VXWin::CMessageBoxService::Clear();
    }

    QTemporaryDir m_dir;
    CUGOE3Description m_symbol;
};

TEST_F(UE3DContainerDB, LoadDescriptionReadsWhatIsMissingOnly)
{
    CUE3DContainer cache;
    ASSERT_EQ(cache.LoadDescription(m_symbol.GetGUID()), 0);
    const CUGOE3Description* pRead = cache.Find(m_symbol.GetGUID());
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetName(), "Контакт НО");
    EXPECT_EQ(pRead->GetUseCount(), 0);
    EXPECT_EQ(Record(*pRead), Record(m_symbol));

    // Held already: the database is not asked (it is closed now).
    CUGODBSave::Instance().Close();
    EXPECT_EQ(cache.LoadDescription(m_symbol.GetGUID()), 0);
    EXPECT_EQ(cache.GetCount(), 1u);
}

TEST_F(UE3DContainerDB, LoadDescriptionAddsNothingForAMissingOrDamagedRecord)
{
    CUE3DContainer cache;
    cache.Add(Contact(5));
    EXPECT_EQ(cache.LoadDescription(TestGuid(77)), 7);
    EXPECT_EQ(cache.GetCount(), 1u);

    QByteArray damaged = Record(m_symbol);
    damaged[0] = 5; // a version this system never wrote
    ASSERT_TRUE(CUGODBSave::Instance().Database().ExecuteSQL(
        "UPDATE UGO SET UGO = ? WHERE ID = ?",
        {damaged, VX_DB::CGuidUtil::GuidToStr(m_symbol.GetGUID())}));
    EXPECT_NE(cache.LoadDescription(m_symbol.GetGUID()), 0);
    EXPECT_EQ(cache.Find(m_symbol.GetGUID()), nullptr);
    EXPECT_EQ(cache.GetCount(), 1u);
}

TEST_F(UE3DContainerDB, RefreshReplacesOnlyWhatItsSymbolsStillFit)
{
    const auto moveClamp2 = [](CUGOE3Description& d) { d.m_ClampPoints[1].point.y += 5; };
    struct SCase
    {
        const char* pszWhat;
        std::function<void(CUGOE3Description&)> change;
        SDescriptionUse use;
        int nExpected; // 1 refreshed, 0 kept, -1 neither (equal)
    };
    const SCase cases[] = {
        {"unchanged", [](CUGOE3Description&) {}, {true, {1, 2}}, -1},
        {"a clamp moved, no symbol", moveClamp2, {false, {}}, 1},
        {"a clamp moved, nothing connected", moveClamp2, {true, {}}, 1},
        {"an unconnected clamp moved", moveClamp2, {true, {1}}, 1},
        {"a connected clamp moved", moveClamp2, {true, {1, 2}}, 0},
        {"the potential rule changed",
         [](auto& d) { d.m_bSinglePotential = true; },
         {true, {1}},
         0},
        {"a new field",
         [](auto& d) { d.m_Graphics.GetTextFieldText("N1", 3, "3"); },
         {true, {}},
         0},
        {"clamps that coincide",
         [](auto& d) { d.m_ClampPoints[1].point = CDPoint(0, 0); },
         {true, {}},
         0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CUGOE3Description inDatabase = m_symbol;
        c.change(inDatabase);
        ASSERT_TRUE(CUGODBSave::Instance().UpdateSymbolStream(m_symbol.GetGUID(), inDatabase));

        CProject project;
        CUE3DContainer& cache = project.GetUE3DContainer();
        project.RefreshedDescriptions() = {TestGuid(99)}; // from an earlier refresh
        CUGOE3Description* pStored = cache.Add(m_symbol);
        pStored->AddUse();
        pStored->AddUse();
        cache.Add(Contact(5)); // not in the database: skipped
        std::vector<QUuid> asked;
        cache.RefreshFromDatabase(
            [&](const QUuid& guid) {
                asked.push_back(guid);
                return c.use;
            },
            project.RefreshedDescriptions(), project.NotRefreshedDescriptions());

        const std::vector<QUuid> mine = {m_symbol.GetGUID()};
        EXPECT_EQ(project.RefreshedDescriptions(), c.nExpected == 1 ? mine : std::vector<QUuid>());
        EXPECT_EQ(project.NotRefreshedDescriptions(),
                  c.nExpected == 0 ? mine : std::vector<QUuid>());
        EXPECT_EQ(asked, c.nExpected == -1 ? std::vector<QUuid>() : mine);
        EXPECT_EQ(cache.Find(m_symbol.GetGUID()), pStored);
        EXPECT_EQ(pStored->GetUseCount(), 2);
        EXPECT_EQ(pStored->IsRefreshed(), c.nExpected == 1);
        EXPECT_EQ(Record(*pStored), Record(c.nExpected == 1 ? inDatabase : m_symbol));
        EXPECT_EQ(Record(*cache.Find(TestGuid(5))), Record(Contact(5)));
    }
}
