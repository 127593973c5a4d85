#include "main/entry/streams/streamvalues.h"
#include "main/items/tests/catalogue.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clampdescription.h"

#include <QtEndian>

namespace {

const QUuid kClamp("{e0000000-0000-4000-8000-000000000001}");
const QUuid kOther("{e0000000-0000-4000-8000-000000000002}");

class ClampDescriptions : public CatalogueTest
{
protected:
    static void AddClamp(const QUuid& guid, const QVariant& wireNumber, int nMaxConnections,
                         const QVariant& wiring, int nLug)
    {
        Exec("INSERT INTO Clamps (ID, PART_ID, NUMBER_, WIRE_NUMBER, MAX_SECTION_VALUE, "
             "MAX_CONNECTION_NUMBER, WIRING, DIAMETER, LUG) VALUES (?, 'P1', 'A1', ?, 2.5, ?, ?, "
             "0.75, ?)",
             {Hex(guid), wireNumber, nMaxConnections, wiring, nLug});
    }
};

CClampDescription Sample()
{
    CClampDescription clamp;
    clamp.SetGUID(kClamp);
    clamp.m_strNumber = "12";
    clamp.m_strWireNumber = "Щ";
    clamp.m_fMaxSection = 1.5f;
    clamp.m_nMaxConnections = 3;
    clamp.m_nWiring = 2;
    clamp.m_fDiameter = 4.0f;
    clamp.m_nLug = 5;
    return clamp;
}

// Reads a record as the version would; false when it was refused.
bool LoadAs(CClampDescription& clamp, const QByteArray& bytes, std::uint32_t nVersion,
            qsizetype* pnLeft = nullptr)
{
    imemstream in(bytes);
    CProjectLoadStruct ls(in, nVersion, nullptr);
    const bool bRead = clamp.Load(ls);
    if (pnLeft)
        *pnLeft = qsizetype(in.remaining());
    return bRead;
}

} // namespace

TEST_F(ClampDescriptions, ReadCodesOnARealCatalogue)
{
    AddClamp(kClamp, QVariant(), 0, 4, 6);
    CClampDescription clamp;
    ASSERT_EQ(clamp.LoadFromDB(kClamp), 0);
    EXPECT_EQ(clamp.GetGUID(), kClamp);
    EXPECT_EQ(clamp.m_strNumber, "A1");
    EXPECT_EQ(clamp.m_strWireNumber, "");
    EXPECT_EQ(clamp.m_nMaxConnections, 1);
    EXPECT_FLOAT_EQ(clamp.m_fMaxSection, 2.5f);
    EXPECT_FLOAT_EQ(clamp.m_fDiameter, 0.75f);
    EXPECT_EQ(CClampDescription::GetWiringText(clamp.m_nWiring), "Пайка");
    EXPECT_EQ(CClampDescription::GetLugText(clamp.m_nLug), "Лужение");
    EXPECT_EQ(CClampDescription::GetWiringText(7), "Гнездо");
    EXPECT_EQ(CClampDescription::GetLugText(7), "Лужение");
    EXPECT_EQ(CClampDescription::GetWiringText(-1), "Гнездо");
    EXPECT_EQ(CClampDescription::GetLugText(0), "Не определен");

    // No row: 4, and what was there stays.
    const CClampDescription before = clamp;
    std::uint32_t nChanges = 0;
    EXPECT_EQ(clamp.LoadFromDB(kOther), 4);
    EXPECT_TRUE(clamp.IsEqual(before, nChanges));
    EXPECT_EQ(clamp.GetGUID(), kClamp);

    // A value that is no number is a database error, shown, and nothing is taken.
    AddClamp(kOther, "W", 2, "много", 1);
    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(clamp.LoadFromDB(kOther), 1);
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(clamp.GetGUID(), kClamp);
    EXPECT_EQ(clamp.m_strNumber, "A1");

    // Writing to the catalogue is not provided and changes no row.
    EXPECT_EQ(clamp.SaveToDB(kClamp), 4);
    CClampDescription again;
    ASSERT_EQ(again.LoadFromDB(kClamp), 0);
    EXPECT_TRUE(again.IsEqual(before, nChanges));
    EXPECT_EQ(nChanges, 0u);

    // A lost table is a database error as well.
    Exec("DROP TABLE Clamps");
    EXPECT_EQ(CClampDescription().LoadFromDB(kClamp), 1);
}

TEST_F(ClampDescriptions, OldRecordNumbersBecomeGuids)
{
    omemstream out;
    WriteValue(out, std::int32_t(0));
    Sample().Save(out);
    QByteArray record = out.bytes();
    // Version 200: a record number in place of the GUID, no wire number.
    record.remove(4, 16);
    record.chop(2);
    CClampDescription clamp;
    qsizetype nLeft = -1;
    ASSERT_TRUE(LoadAs(clamp, record, 200, &nLeft));
    EXPECT_EQ(nLeft, 0);
    EXPECT_TRUE(clamp.GetGUID().isNull());
    EXPECT_EQ(clamp.m_strWireNumber, "");
    EXPECT_EQ(clamp.m_nLug, 5);

    qToLittleEndian(std::int32_t(77), record.data());
    ASSERT_TRUE(LoadAs(clamp, record, 202));
    const QUuid made = clamp.GetGUID();
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(CUGODBSave::Instance().GetGUIDByID("CLAMPS", 77, 0), made);
    CClampDescription same;
    ASSERT_TRUE(LoadAs(same, record, 202));
    EXPECT_EQ(same.GetGUID(), made);
}

TEST(ClampDescription, RecordAndItsGates)
{
    const CClampDescription clamp = Sample();
    omemstream out;
    clamp.Save(out);
    const QByteArray bytes = out.bytes();
    omemstream guid;
    WriteValue(guid, kClamp);
    EXPECT_EQ(bytes, guid.bytes() + QByteArray("12\0"
                                               "\0\0\xc0\x3f"
                                               "\3\0"
                                               "\2\0\0\0"
                                               "\0\0\x80\x40"
                                               "\5\0\0\0"
                                               "\xd9\0",
                                               23));
    CClampDescription read;
    qsizetype nLeft = -1;
    ASSERT_TRUE(LoadAs(read, bytes, 313, &nLeft));
    EXPECT_EQ(nLeft, 0);
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(read.IsEqual(clamp, nChanges));
    EXPECT_EQ(read.m_strWireNumber, "Щ");

    // 296 ends after the lug code; 194 holds no clamp descriptions at all.
    ASSERT_TRUE(LoadAs(read = CClampDescription(), bytes.chopped(2), 296, &nLeft));
    EXPECT_EQ(nLeft, 0);
    EXPECT_EQ(read.m_strWireNumber, "");
    EXPECT_FALSE(LoadAs(read = CClampDescription(), bytes, 194, &nLeft));
    EXPECT_EQ(nLeft, bytes.size());

    // A stored maximum of 0 connections reads as 1; a short record is refused untouched.
    QByteArray zero = bytes;
    zero[16 + 3 + 4] = 0;
    ASSERT_TRUE(LoadAs(read, zero, 313));
    EXPECT_EQ(read.m_nMaxConnections, 1);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        CClampDescription part = Sample();
        EXPECT_FALSE(LoadAs(part, bytes.left(n), 313)) << n;
        EXPECT_EQ(part.m_nMaxConnections, 3);
    }
}

TEST(ClampDescription, EqualityAndNewClamps)
{
    const CClampDescription clamp = Sample();
    struct
    {
        void (*change)(CClampDescription&);
        bool bEqual;
        std::uint32_t nChanges;
    } const cases[] = {
        {[](CClampDescription& c) { c.m_strWireNumber = "X"; }, true, 0},
        {[](CClampDescription& c) { c.m_strNumber = "13"; }, false, 0x40},
        {[](CClampDescription& c) { c.m_nLug = 1; }, false, 0},
        {[](CClampDescription& c) { c.m_fMaxSection = 1.50001f; }, false, 0},
        {[](CClampDescription& c) {
             c.SetGUID(kOther);
             c.m_strNumber = "13";
         },
         false, 0},
    };
    for (const auto& c : cases) {
        CClampDescription other = clamp;
        c.change(other);
        std::uint32_t nChanges = 0;
        EXPECT_EQ(other.IsEqual(clamp, nChanges), c.bEqual);
        EXPECT_EQ(nChanges, c.nChanges);
    }

    CClampDescription made;
    made.InitNew("3");
    EXPECT_EQ(made.m_strNumber, "3");
    EXPECT_EQ(made.m_nMaxConnections, 2);
    EXPECT_EQ(made.m_nWiring + made.m_nLug, 0);
    EXPECT_EQ(made.m_fMaxSection + made.m_fDiameter, 0.0f);
    EXPECT_FALSE(made.GetGUID().isNull());
    CClampDescription second;
    second.InitNew("3");
    EXPECT_NE(second.GetGUID(), made.GetGUID());
    const QUuid old = made.GetGUID();
    EXPECT_NE(made.RenewGUID(), old);
    const QUuid renewed = made.RenewGUID();
    EXPECT_EQ(renewed, made.GetGUID());
}
