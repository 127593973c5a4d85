#include "main/items/apparatus.h"
#include "main/items/appdescription.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/items/tests/recordbytes.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3description.h"

namespace {

const QUuid kRecord("{a0000000-0000-4000-8000-000000000001}");
const QUuid kPart("{a0000000-0000-4000-8000-000000000002}");
const QUuid kClamp1("{a0000000-0000-4000-8000-000000000003}");
const QUuid kClamp2("{a0000000-0000-4000-8000-000000000004}");
const QUuid kImage("{a0000000-0000-4000-8000-000000000005}");
const QUuid kSymbol("{a0000000-0000-4000-8000-000000000006}");
const QUuid kMissing("{a0000000-0000-4000-8000-0000000000ff}");
constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

class ApparatusParts : public ApparatusCatalogue
{
};

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int n : values)
        bytes.append(char(n));
    return bytes;
}

// A part of two clamps "1" and "2" of type 1.
CPartDescription SamplePart(CAppDescription* pOwner = nullptr)
{
    CPartDescription part(pOwner);
    part.SetGUID(kPart);
    part.m_strName = QStringLiteral("K1.1");
    part.m_nType = 1;
    for (const auto& [guid, name] : {std::pair(kClamp1, "1"), std::pair(kClamp2, "2")}) {
        CClampDescription& clamp = part.m_Clamps.emplace_back();
        clamp.SetGUID(guid);
        clamp.m_strNumber = QString::fromLatin1(name);
        clamp.m_nMaxConnections = 2;
    }
    return part;
}

} // namespace

TEST_F(ApparatusParts, PartReadCodes)
{
    AddPart(kPart, "AP", "О'Нил", 0);
    CPartDescription plain;
    ASSERT_EQ(plain.LoadFromDB(kPart), 0);
    EXPECT_EQ(plain.GetGUID(), kPart);
    EXPECT_EQ(plain.m_strName, "О'Нил");
    EXPECT_TRUE(plain.m_Clamps.empty());

    // A part with a designation of its own needs a clamp.
    Exec("UPDATE PARTS SET TYPE_ = 1");
    CPartDescription designated;
    EXPECT_EQ(designated.LoadFromDB(kPart), 4);
    AddClamp(kClamp1, kPart, "A1", 3, 7, 9);
    AddClamp(kClamp2, kPart, "A2");
    ASSERT_EQ(designated.LoadFromDB(kPart), 0);
    ASSERT_EQ(designated.m_Clamps.size(), 2u);
    EXPECT_EQ(designated.m_Clamps.front().m_strNumber, "A1");
    EXPECT_EQ(designated.GetClampGUID("A2"), kClamp2);
    EXPECT_EQ(designated.GetClampName(kClamp1), "A1");
    EXPECT_TRUE(designated.GetClampGUID("a1").isNull());

    CPartDescription missing;
    EXPECT_EQ(missing.LoadFromDB(kMissing), 3);
    EXPECT_TRUE(missing.GetGUID().isNull());
    EXPECT_FALSE(ErrorShown());

    // A type that is no number is a database error, shown.
    Exec("UPDATE PARTS SET TYPE_ = 'много'");
    CPartDescription damaged;
    EXPECT_EQ(damaged.LoadFromDB(kPart), 1);
    EXPECT_TRUE(ErrorShown());
}

TEST_F(ApparatusParts, PartStreamGates)
{
    const CPartDescription part = SamplePart();
    CPartDescription noClamps;
    noClamps.SetGUID(kPart);
    noClamps.m_strName = QStringLiteral("A");
    noClamps.m_nType = 2;
    EXPECT_EQ(SavedRecord(noClamps), GuidBytes(kPart) + Bytes({'A', 0}) + Le32(0) + Le32(2));

    const QByteArray bytes = SavedRecord(part);
    CPartDescription read;
    ASSERT_TRUE(LoadAs(read, bytes, kCurrent));
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(read.IsEqual(part, nChanges));
    EXPECT_EQ(SavedRecord(read), bytes);
    CPartDescription v263;
    ASSERT_TRUE(LoadAs(v263, SavedRecord(noClamps), 263));
    EXPECT_EQ(v263.m_nType, 2u);

    // Before 263 there is no type: the last four bytes stay unread.
    CPartDescription old;
    qsizetype nLeft = 0;
    LoadAs(old, SavedRecord(noClamps), 262, &nLeft);
    EXPECT_EQ(nLeft, 4);
    EXPECT_EQ(old.m_nType, 0u);

    CPartDescription tooOld;
    EXPECT_FALSE(LoadAs(tooOld, bytes, 194));
    EXPECT_TRUE(tooOld.GetGUID().isNull());
}

TEST_F(ApparatusParts, OldPartNumbersAreMapped)
{
    // Format 202: the part is a record number, its clamps numbers too.
    omemstream out;
    WriteValue(out, std::int32_t(9202));
    WriteString(out, QStringLiteral("П"));
    WriteValue(out, std::uint32_t(0));
    CPartDescription part;
    ASSERT_TRUE(LoadAs(part, out.bytes(), 202));
    EXPECT_FALSE(part.GetGUID().isNull());
    EXPECT_EQ(CUGODBSave::Instance().GetGUIDByID("PARTS", 9202, 0), part.GetGUID());

    // A skipped reference translates without making a mapping.
    omemstream ref;
    WriteValue(ref, std::int32_t(9203));
    imemstream in(ref.bytes());
    CProjectLoadStruct ls(in, 202, nullptr);
    EXPECT_TRUE(CPart::SkipStoredReference(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(CUGODBSave::Instance().GetGUIDByID("PARTS", 9203, 0).isNull());
}

TEST_F(ApparatusParts, PartComparisons)
{
    const CPartDescription part = SamplePart();
    CPartDescription other = part;
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(part.IsEqual(other, nChanges));
    other.RenameClamp("2", "2a");
    EXPECT_FALSE(part.IsEqual(other, nChanges));
    EXPECT_EQ(nChanges, 0x40u);

    nChanges = 0;
    CPartDescription smaller = part;
    smaller.m_Clamps.pop_back();
    EXPECT_TRUE(smaller.IsContainedIn(part, nChanges));
    EXPECT_FALSE(part.IsContainedIn(smaller, nChanges));
    smaller.m_Clamps.front().SetGUID(kMissing);
    EXPECT_FALSE(smaller.IsContainedIn(part, nChanges));
    EXPECT_EQ(nChanges, 0x40u);

    CPartDescription updated;
    updated.UpdateFrom(part);
    EXPECT_TRUE(updated.m_Clamps.empty()) << "another part is not taken over";
    updated.SetGUID(kPart);
    updated.UpdateFrom(part);
    EXPECT_EQ(updated.m_Clamps.size(), 2u);
    EXPECT_EQ(updated.m_nType, 1u);

    const QUuid before = other.GetGUID();
    const QUuid clampBefore = other.m_Clamps.front().GetGUID();
    EXPECT_NE(other.RegenerateIDs(), before);
    EXPECT_NE(other.m_Clamps.front().GetGUID(), clampBefore);
}

// Part writes run in one transaction, with the name as a bound value.
TEST_F(ApparatusParts, PartWritesAreWholeOrNothing)
{
    CPartDescription plain;
    plain.SetGUID(kPart);
    plain.m_strName = QStringLiteral("it's'); DROP TABLE PARTS; --");
    EXPECT_EQ(plain.SaveToDB(kRecord), 0);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM PARTS"), 1);
    CPartDescription read;
    ASSERT_EQ(read.LoadFromDB(kPart), 0);
    EXPECT_EQ(read.m_strName, plain.m_strName);

    // Clamps are not written to the catalogue: the part row goes back with the failed clamp.
    CPartDescription withClamps = SamplePart();
    withClamps.SetGUID(kMissing);
    EXPECT_EQ(withClamps.SaveToDB(kRecord), 4);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM PARTS"), 1);

    // The same identifier again: the insert fails and is shown.
    EXPECT_EQ(plain.SaveToDB(kRecord), 3);
    EXPECT_TRUE(ErrorShown());
}

TEST_F(ApparatusParts, ImageReadCodes)
{
    CAppDescription owner;
    owner.GetParts().push_back(SamplePart(&owner));

    AddImage(kImage, "AP", kSymbol, 4);
    CUGOInAppDescription layout(&owner);
    ASSERT_EQ(layout.LoadFromDB(kImage), 0);
    EXPECT_EQ(layout.m_nKind, 4);
    EXPECT_EQ(layout.m_symbol, kSymbol);

    // A connection image needs its clamp references, to clamps the owner has.
    Exec("UPDATE IMAGES SET TYPE_ = 2");
    CUGOInAppDescription connection(&owner);
    EXPECT_EQ(connection.LoadFromDB(kImage), 6);
    AddClampReference(kImage, kMissing, 1);
    EXPECT_EQ(connection.LoadFromDB(kImage), 6);
    Exec("DELETE FROM CLAMPS_REFERENCES");
    AddClampReference(kImage, kClamp2, 3);
    AddClampReference(kImage, kClamp1, 3);
    AddPartReference(kImage, kPart, "БЦО");
    ASSERT_EQ(connection.LoadFromDB(kImage), 0);
    ASSERT_EQ(connection.m_ClampReferences.size(), 2u);
    EXPECT_EQ(connection.GetClampNameByGUID(kClamp2), "2");
    EXPECT_EQ(connection.GetClampNameByNumber(3), "2");
    EXPECT_TRUE(connection.IsSharedClamp(3));
    EXPECT_EQ(connection.GetContactText(), "K1.1");
    EXPECT_EQ(connection.GetPartFieldName(kPart), "БЦО");

    CUGOInAppDescription missing(&owner);
    EXPECT_EQ(missing.LoadFromDB(kMissing), 5);
    EXPECT_FALSE(ErrorShown());

    Exec("UPDATE CLAMPS_REFERENCES SET UGOCLAMP_ID = 'три'");
    EXPECT_EQ(missing.LoadFromDB(kImage), 1);
    EXPECT_TRUE(ErrorShown());
}

TEST_F(ApparatusParts, ImageQueries)
{
    CAppDescription owner;
    CPartDescription& part = owner.GetParts().emplace_back(SamplePart(&owner));
    CUGOInAppDescription image(&owner);
    image.m_ClampReferences = {{1, "1", kClamp1}, {2, "2", kClamp2}, {2, "2", kClamp2}};
    image.m_PartReferences = {{"БЦО", kPart}};
    EXPECT_FALSE(image.IsSharedClamp(1));
    EXPECT_TRUE(image.IsSharedClamp(2));
    EXPECT_EQ(image.GetClampNumberByGUID(kClamp2), 2);
    EXPECT_EQ(image.GetClampNumberByName("9"), 0);
    EXPECT_EQ(image.GetClampGUIDByNumber(1), kClamp1);
    QStringList names{"a", "b"};
    EXPECT_EQ(image.CountMatches(names), 3);
    EXPECT_EQ(names, QStringList({"a", "b", "1", "2", "2"}));

    // The contact text needs a designated part.
    EXPECT_EQ(image.GetContactText(), "K1.1");
    part.m_nType = 0;
    EXPECT_EQ(image.GetContactText(), "");

    // Renaming goes to the owner's clamp too.
    image.RenameClamp(2, "X");
    EXPECT_EQ(owner.GetClampName(kClamp2), "X");
    EXPECT_EQ(image.GetClampNameByNumber(2), "X");

    CUGOInAppDescription copy(image);
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(copy.IsEqual(image, nChanges));
    EXPECT_TRUE(copy.IsContainedIn(image));
    copy.m_ClampReferences[0].nNumber = 5;
    EXPECT_FALSE(copy.IsEqual(image, nChanges));
    EXPECT_EQ(nChanges, 0x800u);
    EXPECT_FALSE(copy.IsContainedIn(image));
}

TEST_F(ApparatusParts, InitWithClampsNamesFromTheFirstNumber)
{
    CUGOE3Description symbol;
    symbol.SetGUID(kSymbol);
    symbol.AddClampPoint(0, 0, 11);
    symbol.AddClampPoint(5, 0, 12);
    CAppDescription owner;
    CPartDescription& part = owner.AddPart();
    part.Init(QStringLiteral("K"), {&symbol, &symbol});
    ASSERT_EQ(part.m_Clamps.size(), 4u);
    EXPECT_EQ(part.m_Clamps.back().m_strNumber, "4");
    EXPECT_EQ(part.m_Clamps.back().m_nMaxConnections, 2);

    CUGOInAppDescription image(&owner);
    image.InitWithClamps(symbol, 4);
    EXPECT_EQ(image.m_symbol, kSymbol);
    ASSERT_EQ(image.m_ClampReferences.size(), 2u);
    EXPECT_EQ(image.m_ClampReferences[0].strName, "4");
    EXPECT_EQ(image.m_ClampReferences[0].nNumber, 11);
    EXPECT_EQ(image.m_ClampReferences[0].guid, part.GetClampGUID("4"));
    EXPECT_EQ(image.m_ClampReferences[1].strName, "5");
    EXPECT_TRUE(image.m_ClampReferences[1].guid.isNull()) << "the part has no clamp 5";

    const QUuid id = image.GetID();
    part.RenameClamp("4", "5");
    EXPECT_NE(image.RegenerateID(), id);
    EXPECT_EQ(image.m_ClampReferences[1].guid, part.GetClampGUID("5"));
}

TEST_F(ApparatusParts, ImageStreamGates)
{
    CAppDescription owner;
    owner.GetParts().push_back(SamplePart(&owner));
    CUGOInAppDescription image(&owner);
    image.SetID(kImage);
    image.m_symbol = kSymbol;
    image.m_ClampReferences = {{7, "1", kClamp1}};
    image.m_PartReferences = {{"Б", kPart}};
    image.m_nKind = 1;
    const QByteArray bytes = SavedRecord(image);
    EXPECT_EQ(bytes, GuidBytes(kImage) + GuidBytes(kSymbol) + Le32(1) + Le32(7) + Bytes({'1', 0}) +
                         GuidBytes(kClamp1) + Le32(1) + Bytes({char(0xC1), 0}) + GuidBytes(kPart) +
                         Le32(1));

    CUGOInAppDescription read(&owner);
    ASSERT_TRUE(LoadAs(read, bytes, 263));
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(read.IsEqual(image, nChanges));
    EXPECT_EQ(read.m_nKind, 1);

    // Before 263: no part references and no kind.
    CUGOInAppDescription old(&owner);
    qsizetype nLeft = 0;
    LoadAs(old, bytes, 262, &nLeft);
    EXPECT_EQ(nLeft, 4 + 2 + 16 + 4);
    EXPECT_TRUE(old.m_PartReferences.empty());
    EXPECT_EQ(old.m_nKind, 0);

    // Before 228 the clamp identifiers come from the owner by name; an unknown name gets none.
    omemstream out;
    WriteValue(out, kImage);
    WriteValue(out, kSymbol);
    WriteValue(out, std::uint32_t(2));
    WriteValue(out, std::int32_t(1));
    WriteString(out, QStringLiteral("2"));
    WriteValue(out, std::int32_t(2));
    WriteString(out, QStringLiteral("нет"));
    CUGOInAppDescription v227(&owner);
    ASSERT_TRUE(LoadAs(v227, out.bytes(), 227));
    EXPECT_EQ(v227.m_ClampReferences[0].guid, kClamp2);
    EXPECT_TRUE(v227.m_ClampReferences[1].guid.isNull());

    // Before 203 the image and its symbol are record numbers, mapped with new entries.
    omemstream numbers;
    WriteValue(numbers, std::int32_t(9301));
    WriteValue(numbers, std::int32_t(9302));
    WriteValue(numbers, std::uint32_t(0));
    CUGOInAppDescription v202(&owner);
    ASSERT_TRUE(LoadAs(v202, numbers.bytes(), 202));
    EXPECT_FALSE(v202.GetID().isNull());
    EXPECT_EQ(CUGODBSave::Instance().GetGUIDByID("IMAGES", 9301, 0), v202.GetID());
    EXPECT_EQ(CUGODBSave::Instance().GetGUIDByID("UGO", 9302, 0), v202.m_symbol);

    CUGOInAppDescription tooOld(&owner);
    EXPECT_FALSE(LoadAs(tooOld, bytes, 194));
}

// Image writes run in one transaction, the field name bound.
TEST_F(ApparatusParts, ImageWritesAreWholeOrNothing)
{
    CUGOInAppDescription image;
    image.SetID(kImage);
    image.m_symbol = kSymbol;
    image.m_ClampReferences = {{1, "1", kClamp1}};
    image.m_PartReferences = {{"О'Нил", kPart}};
    ASSERT_EQ(image.SaveToDB(kRecord), 0);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM PARTS_REFERENCES WHERE TEXTFIELD_BCO = 'О''Нил'"), 1);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM CLAMPS_REFERENCES"), 1);

    // The image row exists already: nothing of the second write stays.
    image.m_ClampReferences.push_back({2, "2", kClamp2});
    EXPECT_EQ(image.SaveToDB(kRecord), 1);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM CLAMPS_REFERENCES"), 1);
    EXPECT_TRUE(ErrorShown());

    // A clamp reference that fails takes the image row back with it.
    Exec("CREATE TRIGGER NoRefs BEFORE INSERT ON CLAMPS_REFERENCES BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END");
    CUGOInAppDescription second = image;
    second.SetID(kMissing);
    EXPECT_EQ(second.SaveToDB(kRecord), 6);
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM IMAGES"), 1);
}

TEST_F(ApparatusParts, PartHandles)
{
    CAppDescription description;
    CPartDescription& partDescription =
        description.GetParts().emplace_back(SamplePart(&description));
    partDescription.m_Clamps.front().m_nWiring = 7;
    partDescription.m_Clamps.front().m_nLug = 9;
    CProject project;
    CAppContainer* pContainer = &project.GetAppContainer();
    CApparatus a(5, nullptr, pContainer);
    CApparatus sameItem(5, nullptr, pContainer);
    CApparatus other(6, nullptr, pContainer);
    const CPart part(&a, &partDescription);
    EXPECT_TRUE(part.IsSame(CPart(&sameItem, &partDescription)));
    EXPECT_FALSE(part.IsSame(CPart(&other, &partDescription)));
    EXPECT_EQ(part.GetGUIDByName("2"), kClamp2);
    EXPECT_EQ(part.GetValueByName("1"), 2);
    EXPECT_EQ(part.GetValueByName("нет"), 0);
    EXPECT_EQ(part.GetClampWiringText("1"), "Гнездо");
    EXPECT_EQ(part.GetClampLugText("1"), "Лужение");
    EXPECT_EQ(part.GetClampLugText("2"), "Не определен");

    // Assigning parts keeps the target's apparatus and description.
    CPart target(&other, static_cast<const CPartDescription*>(nullptr));
    target = part;
    EXPECT_EQ(target.GetApparatus(), &other);
    EXPECT_EQ(target.GetDescription(), nullptr);

    omemstream out;
    part.SaveReference(out);
    EXPECT_EQ(out.bytes(), GuidBytes(kPart));
}

TEST_F(ApparatusParts, OneMoreWireFitsBelowTheClampLimit)
{
    CAppDescription description;
    CPartDescription& partDescription =
        description.GetParts().emplace_back(SamplePart(&description));
    CProject project;
    CRCContainer& wires = project.GetRCContainer();
    CApparatus a(1, nullptr, &project.GetAppContainer());
    CApparatus b(2, nullptr, &project.GetAppContainer());
    CPart partA(&a, &partDescription);
    CPart partB(&b, &partDescription);
    int nCount = -1;
    const auto addWire = [&](const char* pszFar) {
        CRealConnectionAA wire(&wires, 0);
        wire.SetEnds({&partA, QStringLiteral("1")}, {&partB, QString::fromLatin1(pszFar)});
        wires.AddAA(wire);
    };
    addWire("1");
    EXPECT_TRUE(partA.CanAddConnection("1", nCount, wires));
    EXPECT_EQ(nCount, 1);
    addWire("2");
    EXPECT_FALSE(partA.CanAddConnection("1", nCount, wires));
    EXPECT_EQ(nCount, 2);
    // Without a container the apparatus's project counts.
    EXPECT_FALSE(partA.CanAddConnection("1", nCount));
    EXPECT_EQ(nCount, 2);
    EXPECT_TRUE(CPart(&b, &partDescription).CanAddConnection("1", nCount));
    EXPECT_EQ(nCount, 1);
    EXPECT_FALSE(partA.CanAddConnection("нет", nCount, wires));
    EXPECT_EQ(nCount, 0);
}

TEST_F(ApparatusParts, FuzzedPartAndImageRecords)
{
    CAppDescription owner;
    owner.GetParts().push_back(SamplePart(&owner));
    FuzzReader<CPartDescription>(SavedRecord(SamplePart()), kCurrent,
                                 [] { return CPartDescription(); });
    CUGOInAppDescription image(&owner);
    image.SetID(kImage);
    image.m_ClampReferences = {{7, "1", kClamp1}, {8, "2", kClamp2}};
    image.m_PartReferences = {{"БЦО", kPart}};
    FuzzReader<CUGOInAppDescription>(SavedRecord(image), kCurrent,
                                     [&] { return CUGOInAppDescription(&owner); });
}
