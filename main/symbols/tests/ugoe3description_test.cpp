#include "main/symbols/tests/descriptiontesting.h"
#include "main/symbols/ue3dcontainer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The record's own fields up to the graphics, built by hand: version, identifier (a GUID, or a
// record number before version 2), points, orientations, insertion point and flag.
CBytes Head(std::uint32_t nVersion, const CUGOE3Description& d)
{
    CBytes b;
    b.U32(nVersion);
    if (nVersion > 1) {
        const QUuid g = d.GetGUID();
        b.U32(g.data1).Put(g.data2).Put(g.data3);
        for (unsigned char c : g.data4)
            b.U8(c);
    } else {
        b.U32(77);
    }
    b.U32(1).F64(0).F64(5).U32(1);
    b.U32(2).F64(0).F64(0).U32(1).F64(0).F64(10).U32(2);
    for (int i = 0; i < 16; ++i)
        b.U8(i == 0 || i == 2 ? 1 : 0);
    b.F64(0).F64(0).U8(0);
    return b;
}

void ExpectSameRecord(const CUGOE3Description& read, const CUGOE3Description& written)
{
    EXPECT_EQ(Record(read).mid(20), Record(written).mid(20)); // all after version and GUID
}

} // namespace

TEST(UGOE3Description, NewDescriptionAllowsOnlyTheFirstOrientation)
{
    CUGOE3Description d;
    EXPECT_TRUE(d.GetGUID().isNull());
    EXPECT_EQ(d.GetUseCount(), 0);
    EXPECT_FALSE(d.IsRefreshed());
    EXPECT_TRUE(d.m_Orientations[0]);
    EXPECT_EQ(std::count(d.m_Orientations.begin(), d.m_Orientations.end(), true), 1);
    d.m_Orientations.fill(false);
    EXPECT_EQ(d.FirstOrientation(), 0); // none allowed draws as code 0
    d.m_Orientations[5] = d.m_Orientations[9] = true;
    EXPECT_EQ(d.FirstOrientation(), 5);
}

TEST(UGOE3Description, Version4RecordIsExactAndReadsBack)
{
    const CUGOE3Description d = Contact(1);
    const QByteArray expected = Head(4, d).Bytes() + GraphicsBytes(d.m_Graphics);
    EXPECT_EQ(Record(d).toHex(), expected.toHex());

    CUGOE3Description read;
    imemstream in(expected);
    ASSERT_TRUE(read.Load(in, false));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetGUID(), d.GetGUID());
    EXPECT_TRUE(read.GetName().isEmpty()); // the name is not in the record
    EXPECT_EQ(Record(read), expected);
}

TEST(UGOE3Description, Version1KeepsItsRecordNumberOutOfTheGUID)
{
    const CUGOE3Description d = Contact(1);
    const QByteArray bytes = Head(1, d).Bytes() + GraphicsBytes(d.m_Graphics);
    CUGOE3Description read;
    imemstream in(bytes);
    ASSERT_TRUE(read.Load(in, true));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(read.GetGUID().isNull());
    ExpectSameRecord(read, d);
}

TEST(UGOE3Description, Version3SkipsItsOldPicture)
{
    const CUGOE3Description d = Contact(1);
    CBytes picture;
    picture.U32(500);
    const QByteArray bytes = Head(3, d).Bytes() + GraphicsBytes(d.m_Graphics) + picture.Bytes() +
                             QByteArray(500, '\x5A') + QByteArray("next");
    CUGOE3Description read;
    imemstream in(bytes);
    ASSERT_TRUE(read.Load(in, false));
    EXPECT_EQ(in.remaining(), 4u); // what follows the record is left for the caller
    EXPECT_TRUE(read.GetPicture().isEmpty());
    EXPECT_EQ(read.GetGUID(), d.GetGUID());
    ExpectSameRecord(read, d);
    // A picture longer than the bytes left is damage.
    imemstream cut(bytes.left(bytes.size() - 5));
    CUGOE3Description refused;
    EXPECT_FALSE(refused.Load(cut, false));
}

TEST(UGOE3Description, UnknownVersionsAndOversizedCountsAreRefused)
{
    const CUGOE3Description d = Contact(1);
    const QByteArray good = Record(d);
    struct SCase
    {
        const char* pszWhat;
        qsizetype nAt;
        std::uint32_t nValue;
    };
    const SCase cases[] = {
        {"version 5", 0, 5},
        {"version 0", 0, 0},
        {"mechanical count", 20, 0x10000000},
        {"clamp count", 44, 0xFFFFFFFF},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        QByteArray bytes = good;
        CBytes value;
        value.U32(c.nValue);
        bytes.replace(c.nAt, 4, value.Bytes());
        CUGOE3Description read;
        imemstream in(bytes);
        EXPECT_FALSE(read.Load(in, false));
    }
}

TEST(UGOE3Description, EveryCutAndRandomBytesAreRefusedOrReadConsistently)
{
    CUGOE3Description d = Contact(1);
    for (std::uint32_t nKind : kAllKinds)
        d.m_Graphics.AddObject(FilledObject(nKind));
    const QByteArray good = Record(d);
    for (qsizetype n = 0; n < good.size(); ++n) {
        CUGOE3Description read;
        imemstream in(good.left(n));
        EXPECT_FALSE(read.Load(in, false)) << "cut at " << n;
    }
    std::mt19937 random(61130);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = good;
        for (int k = 1 + int(random() % 8); k > 0; --k)
            bytes[qsizetype(random() % bytes.size())] = char(random() & 0xFF);
        if (random() % 4 == 0)
            bytes.truncate(qsizetype(random() % bytes.size()));
        CUGOE3Description read;
        imemstream in(bytes);
        if (!read.Load(in, false))
            continue;
        EXPECT_LE(in.tellg(), std::size_t(bytes.size()));
        // What was read writes itself again and reads back the same.
        const QByteArray again = Record(read);
        CUGOE3Description second;
        imemstream in2(again);
        ASSERT_TRUE(second.Load(in2, false));
        EXPECT_EQ(Record(second), again);
    }
}

TEST(UGOE3Description, CopyKeepsEverythingAndAssignmentKeepsGUIDAndContainer)
{
    CUE3DContainer cache;
    CUGOE3Description* pStored = cache.Add(Contact(1, "Старое"));
    pStored->AddUse();
    CUGOE3Description copy(*pStored);
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
    EXPECT_EQ(copy.GetGUID(), TestGuid(1));
    EXPECT_EQ(copy.GetUseCount(), 1);
    EXPECT_TRUE(copy.IsEqual(*pStored));

    CUGOE3Description fresh = Contact(2, "Новое");
    fresh.AddClampPoint(5, 5, 3);
    fresh.SetUseCount(4);
    *pStored = fresh;
    EXPECT_EQ(pStored->GetGUID(), TestGuid(1));
    EXPECT_EQ(pStored->GetItemContainer(), &cache);
    EXPECT_EQ(pStored->GetName(), "Новое");
    EXPECT_EQ(pStored->m_ClampPoints.size(), 3u);
    EXPECT_EQ(pStored->GetUseCount(), 4);
    EXPECT_EQ(cache.Find(TestGuid(1)), pStored);
}

TEST(UGOE3Description, ClampPointLookupsAndRemoval)
{
    CUGOE3Description d = Contact(1);
    EXPECT_EQ(d.FindClampPoint(2), &d.m_ClampPoints[1]);
    EXPECT_EQ(d.FindClampPoint(7), nullptr);
    EXPECT_EQ(d.GetClampPointAt(1), &d.m_ClampPoints[1]);
    EXPECT_EQ(d.GetClampPointAt(2), nullptr);
    EXPECT_EQ(d.GetClampPointAt(-1), nullptr);

    EXPECT_FALSE(d.RemoveClampPoint(0, 10 + 1e-9)); // exact coordinates only
    ASSERT_TRUE(d.RemoveClampPoint(0, 10));
    ASSERT_EQ(d.m_ClampPoints.size(), 1u);
    EXPECT_EQ(d.m_ClampPoints[0].id, 1u);
    // The number field of the removed clamp goes with it.
    EXPECT_EQ(d.m_Graphics.FindTextField("Номер зажима", 2), nullptr);
    d.ClearMechanicalPoints();
    EXPECT_TRUE(d.m_MechanicalPoints.empty());
}

TEST(UGOE3Description, RefreshComparisons)
{
    const CUGOE3Description mine = Contact(1);
    const auto changed = [&](auto change) {
        CUGOE3Description fresh = mine;
        change(fresh);
        return fresh;
    };
    const auto nearMove = [](CUGOE3Description& f) { f.m_ClampPoints[1].point.y += 0.00019; };
    const auto farMove = [](CUGOE3Description& f) { f.m_ClampPoints[1].point.y += 0.0003; };

    EXPECT_TRUE(mine.IsSameAs(mine, false));
    EXPECT_TRUE(mine.IsSameAs(changed(nearMove), false));
    EXPECT_FALSE(mine.IsSameAs(changed(farMove), false));
    EXPECT_FALSE(mine.IsSameAs(changed([](auto& f) { f.SetName("Другой"); }), false));
    EXPECT_FALSE(mine.IsSameAs(changed([](auto& f) { f.m_bSinglePotential = true; }), false));
    EXPECT_FALSE(mine.IsSameAs(changed([](auto& f) { f.m_InsertPoint.x = 1; }), false));
    EXPECT_FALSE(mine.IsSameAs(changed([](auto& f) { f.m_ClampPoints[0].id = 9; }), false));
    EXPECT_FALSE(mine.IsSameAs(
        changed([](auto& f) { f.m_Graphics.AddObject(FilledObject(GO_CIRCLE)); }), false));
    const CUGOE3Description noMechanical = changed([](auto& f) { f.ClearMechanicalPoints(); });
    EXPECT_FALSE(mine.IsSameAs(noMechanical, false));
    EXPECT_TRUE(mine.IsSameAs(noMechanical, true));

    // New drawing with the same fields may replace; coinciding clamps or new fields may not.
    EXPECT_TRUE(mine.CanReplaceBy(
        changed([](auto& f) { f.m_Graphics.AddObject(FilledObject(GO_CIRCLE)); })));
    EXPECT_TRUE(mine.CanReplaceBy(changed(farMove)));
    EXPECT_FALSE(mine.CanReplaceBy(changed([](auto& f) { f.AddClampPoint(0, 0.0001, 3); })));
    EXPECT_FALSE(mine.CanReplaceBy(changed([](auto& f) { f.SetGUID(TestGuid(2)); })));
    EXPECT_FALSE(
        mine.CanReplaceBy(changed([](auto& f) { f.m_Graphics.GetTextFieldText("N1", 3, "3"); })));

    // Only the clamps in use must stay in place.
    const CUGOE3Description moved = changed(farMove);
    EXPECT_TRUE(mine.KeepsClampPlaces(moved, {1}));
    EXPECT_FALSE(mine.KeepsClampPlaces(moved, {1, 2}));
    EXPECT_FALSE(mine.KeepsClampPlaces(moved, {}));
    EXPECT_TRUE(mine.KeepsClampPlaces(changed(nearMove), {}));
    EXPECT_FALSE(mine.KeepsClampPlaces(mine, {7})); // a number this description lacks
    EXPECT_FALSE(mine.KeepsClampPlaces(changed([](auto& f) { f.m_ClampPoints[1].id = 5; }), {2}));
}
