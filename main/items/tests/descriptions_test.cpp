#include "main/compdb/dbconnectionsettings.h"
#include "main/items/apparatus.h"
#include "main/items/cablecontainer.h"
#include "main/items/fastenercontainer.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/sheathcontainer.h"
#include "main/items/tests/catalogue.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <cmath>

namespace {

const QUuid kCable("{c0000000-0000-4000-8000-000000000001}");
const QUuid kRoot("{c0000000-0000-4000-8000-0000000000a0}");
const QUuid kPair("{c0000000-0000-4000-8000-0000000000a1}");
const QUuid kLug("{c0000000-0000-4000-8000-000000000002}");
const QUuid kSheath("{c0000000-0000-4000-8000-000000000003}");
const QUuid kFastener("{c0000000-0000-4000-8000-000000000004}");
const QUuid kMissing("{c0000000-0000-4000-8000-0000000000ff}");

class Descriptions : public CatalogueTest
{
protected:
    // A cable with two cores of 1.5 in its root and a twisted pair of 0.75 below it.
    void AddCable()
    {
        AddRecord(kCable, "КВВГ");
        Exec("INSERT INTO Cables (ID, RECORD_ID, DIAMETER) VALUES ('K1', ?, 9.5)", {Hex(kCable)});
        Exec("INSERT INTO CableContent (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
             "(?, 'K1', ?, 0, 'Кабель')",
             {Hex(kRoot), Hex(kRoot)});
        Exec("INSERT INTO CableContent (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
             "(?, 'K1', ?, 3, 'Пара')",
             {Hex(kPair), Hex(kRoot)});
        AddCore(1, kRoot, 1.5);
        AddCore(2, kRoot, 1.5);
        AddCore(3, kPair, 0.75);
        AddCore(4, kPair, 0.75);
    }
    static void AddCore(int nID, const QUuid& group, double dSection)
    {
        Exec("INSERT INTO Wires (ID, CONTENT_ID, COLOR_ID, SECTION_, EXTERNAL_DIAMETER, "
             "MATERIAL_ID, COAX) VALUES (?, ?, 1, ?, 2.5, 1, 0)",
             {nID, Hex(group), dSection});
    }
};

// Reads back what Save wrote, in the newest format or an older one.
template <class T>
bool Reload(const T& source, T& target, std::uint32_t nVersion = 313)
{
    omemstream out;
    source.Save(out);
    imemstream in(QByteArray(out.data(), qsizetype(out.size())));
    CProjectLoadStruct ls(in, nVersion, nullptr);
    return target.Load(ls) && !in.fail() && in.remaining() == 0;
}

} // namespace

TEST_F(Descriptions, CommonReadCodes)
{
    AddRecord(kLug, "Наконечник");
    Exec("INSERT INTO techcolum_names (ID, NAME) VALUES (1, 'Ток')");
    Exec("INSERT INTO techcolums (ID, TABLE_ID, COLUMN_NAME_ID, ININFO, ISEQUAL, FROMLIST) "
         "VALUES (1, 1, 1, 0, 0, 0)");
    Exec("INSERT INTO techvalues (ID, COLUMN_ID, RECORD_ID, VALUE_) VALUES (1, 1, ?, '10 А')",
         {Hex(kLug)});
    Exec("INSERT INTO techvalues (ID, COLUMN_ID, RECORD_ID, VALUE_) VALUES (2, 1, ?, '16 А')",
         {Hex(kLug)});

    COIDescription description;
    ASSERT_EQ(description.LoadFromDB(kLug), 0);
    EXPECT_EQ(description.GetGUID(), kLug);
    EXPECT_EQ(description.GetFullName(), "Группа Наконечник ГОСТ 1");
    EXPECT_EQ(description.m_dLength, 10.0);
    EXPECT_EQ(description.m_dDiameter, 0.0);
    // Repeated characteristic rows: the first value stays.
    EXPECT_EQ(description.GetFieldValue("Ток"), "10 А");
    EXPECT_EQ(description.GetFieldValue("Нет такого"), "");

    COIDescription missing;
    EXPECT_EQ(missing.LoadFromDB(kMissing), 2);
    EXPECT_TRUE(missing.GetGUID().isNull());

    // A kind that is no number is a database error; the texts read before it stay.
    AddRecord(kSheath, "Без вида", "вид");
    COIDescription nullKind;
    EXPECT_EQ(nullKind.LoadFromDB(kSheath), 1);
    EXPECT_EQ(nullKind.m_strName, "Без вида");
}

TEST_F(Descriptions, CableContentTree)
{
    AddCable();
    CCableDescription cable;
    ASSERT_EQ(cable.LoadFromDB(kCable), 0);
    EXPECT_FLOAT_EQ(cable.GetDiameter(), 9.5f);
    EXPECT_EQ(cable.GetCoreCount(), 4u);
    ASSERT_EQ(cable.GetContent().m_Groups.size(), 1u);
    EXPECT_EQ(cable.GetContent().m_Groups[0]->m_nScreenOrTwist, 1);
    EXPECT_EQ(cable.GetContentText(), " 2x1.5 + 2x0.8");
    EXPECT_EQ(cable.GetCoreText(3), "3");
    EXPECT_EQ(cable.GetCoreText(99), "4");
    EXPECT_EQ(cable.GetCoreSectionText(1), "1.50 красный");

    CCableDescription copy;
    ASSERT_TRUE(Reload(cable, copy));
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(copy.IsSameAs(cable, nChanges));
    EXPECT_EQ(nChanges, 0u);

    // A child group renamed in the database is a content change.
    Exec("UPDATE CableContent SET NAME = 'Экран' WHERE ID = ?", {Hex(kPair)});
    CCableDescription fresh;
    ASSERT_EQ(fresh.LoadFromDB(kCable), 0);
    EXPECT_FALSE(cable.IsSameAs(fresh, nChanges));
    EXPECT_EQ(nChanges, 0x200u);

    EXPECT_EQ(CCableDescription().LoadFromDB(kMissing), 2);
    AddRecord(kLug, "Не кабель");
    EXPECT_EQ(CCableDescription().LoadFromDB(kLug), 12);
}

TEST_F(Descriptions, CableContentCycleIsRefused)
{
    AddCable();
    // A group below the pair that names the pair's own GUID (spelled in lower case): reading it
    // would recurse without end.
    const QUuid kBelow("{c0000000-0000-4000-8000-0000000000a3}");
    Exec("INSERT INTO CableContent (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
         "(?, 'K1', ?, 0, 'Ниже')",
         {Hex(kBelow), Hex(kPair)});
    Exec("INSERT INTO CableContent (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
         "(?, 'K1', ?, 0, 'Петля')",
         {Hex(kPair).toLower(), Hex(kBelow)});
    CCableDescription cable;
    EXPECT_EQ(cable.LoadFromDB(kCable), 12);
}

TEST_F(Descriptions, KindRowsAndTheirCodes)
{
    AddRecord(kLug, "Наконечник");
    AddRecord(kSheath, "Оболочка");
    AddRecord(kFastener, "Винт");
    Exec("INSERT INTO Lugs (ID, RECORD_ID, TYPE_, DIAMETER, SECTION_) VALUES ('L1', ?, -1, 4, "
         "2.5)",
         {Hex(kLug)});
    Exec("INSERT INTO Lugs (ID, RECORD_ID, TYPE_, DIAMETER, SECTION_) VALUES ('L2', ?, 7, 5, 6)",
         {Hex(kLug)});
    Exec("INSERT INTO Fasteners (ID, RECORD_ID, DIAMETER_MIN, DIAMETER_MAX) VALUES ('F1', ?, 3, "
         "'много')",
         {Hex(kFastener)});
    Exec("INSERT INTO Sheathes (ID, RECORD_ID, INTERNAL_X, INTERNAL_Y, INTERNAL_DIAMETER, "
         "EXTERNAL_X, EXTERNAL_Y, EXTERNAL_DIAMETER) VALUES ('S1', ?, 1, 2, 3, 4, 5, 6)",
         {Hex(kSheath)});

    CLugDescription lug;
    ASSERT_EQ(lug.LoadFromDB(kLug), 0);
    EXPECT_EQ(lug.m_nType, 65535);
    EXPECT_EQ(lug.m_dDiameter, 4.0);
    EXPECT_EQ(CLugDescription().LoadFromDB(kSheath), 10);

    CSheathDescription sheath;
    ASSERT_EQ(sheath.LoadFromDB(kSheath), 0);
    EXPECT_FLOAT_EQ(sheath.m_fInternalDiameter, 3.0f);
    EXPECT_FLOAT_EQ(sheath.m_fExternalY, 5.0f);
    EXPECT_EQ(CSheathDescription().LoadFromDB(kLug), 11);

    EXPECT_FALSE(ErrorShown());
    EXPECT_EQ(CFastenerDescription().LoadFromDB(kFastener), 1);
    EXPECT_TRUE(ErrorShown());
    EXPECT_EQ(CFastenerDescription().LoadFromDB(kLug), 13);

    CSheathDescription reloaded;
    ASSERT_TRUE(Reload(sheath, reloaded));
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(reloaded.IsSameAs(sheath, nChanges));
    reloaded.m_fExternalY = 9.0f;
    EXPECT_FALSE(reloaded.IsSameAs(sheath, nChanges));
    EXPECT_EQ(nChanges, 0x4000u);
}

TEST(CommonDescription, StreamGatesAndComparison)
{
    COIDescription a;
    a.SetGUID(kCable);
    a.m_strSupplier = "Завод";
    a.m_dHeight = 20.0;
    a.m_Characteristics = {{"Ток", "10"}, {"Я", "1"}, {"Z", "2"}};
    a.m_Metals.emplace_back("Золото", 0.5);
    a.m_ModelReferences.push_back({3, "ref"});
    a.m_Comprises.push_back({1, "1", "г", "н", "гост", 2, ""});

    COIDescription b;
    ASSERT_TRUE(Reload(a, b));
    std::uint32_t nChanges = 0;
    EXPECT_TRUE(a.Compare(b, nChanges));
    EXPECT_EQ(nChanges, 0u);
    // The stored map keeps the single-byte code page order: Latin before Cyrillic.
    EXPECT_EQ(b.m_Characteristics.begin()->first, "Z");
    EXPECT_EQ(std::prev(b.m_Characteristics.end())->first, "Я");

    b.m_strSupplier = "Другой";
    EXPECT_FALSE(a.Compare(b, nChanges));
    EXPECT_EQ(nChanges, 0x8u);
    nChanges = 0;
    b.m_strSupplier = a.m_strSupplier;
    b.m_fMass = 2.0f;
    EXPECT_FALSE(a.Compare(b, nChanges));
    EXPECT_EQ(nChanges, 0u);

    double dFirst = 0, dSecond = 0, dCircle = 0;
    a.m_dDiameter = 20.0;
    EXPECT_TRUE(a.GetViewSize(1, dFirst, dSecond, dCircle));
    EXPECT_EQ(dCircle, 20.0);
    EXPECT_EQ(dFirst, 0.0);
    EXPECT_TRUE(a.GetViewSize(2, dFirst, dSecond, dCircle));
    EXPECT_EQ(dFirst, 20.0);
    EXPECT_EQ(dSecond, 20.0);
    EXPECT_FALSE(a.GetViewSize(7, dFirst, dSecond, dCircle));

    // Older formats: 247 has no dimensions, 294 no model references, 302 no comprised entries.
    omemstream out;
    a.Save(out);
    struct
    {
        std::uint32_t nVersion;
        bool bDimensions, bReferences, bComprises;
    } const cases[] = {
        {247, false, false, false}, {294, true, false, false}, {302, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        omemstream old;
        // Written by hand as that version stored it.
        WriteValue(old, kCable);
        for (int i = 0; i < 7; ++i)
            WriteString(old, "т");
        WriteValue(old, std::int32_t(5));
        WriteValue(old, 1.0f);
        WriteValue(old, true);
        WriteValue(old, true);
        WriteString(old, "");
        if (c.bDimensions)
            for (int i = 0; i < 4; ++i)
                WriteValue(old, 7.0);
        WriteValue(old, std::uint32_t(0));
        if (c.bReferences) {
            WriteValue(old, std::uint32_t(1));
            WriteValue(old, std::int32_t(1));
            WriteString(old, "r");
        }
        WriteValue(old, std::uint32_t(0));
        if (c.nVersion >= 270)
            WriteValue(old, std::uint32_t(0));
        if (c.bComprises)
            WriteValue(old, std::uint32_t(0));
        imemstream in(QByteArray(old.data(), qsizetype(old.size())));
        CProjectLoadStruct ls(in, c.nVersion, nullptr);
        COIDescription d;
        EXPECT_TRUE(d.Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(d.m_dHeight, c.bDimensions ? 7.0 : 0.0);
        EXPECT_EQ(d.m_ModelReferences.size(), c.bReferences ? 1u : 0u);
    }
}

TEST_F(Descriptions, UpdatesFromTheCatalogue)
{
    AddCable();
    const QUuid kWire("{c0000000-0000-4000-8000-000000000005}");
    const QUuid kWireRoot("{c0000000-0000-4000-8000-0000000000b0}");
    AddRecord(kWire, "ПуГВ");
    Exec("INSERT INTO Cables (ID, RECORD_ID, DIAMETER) VALUES ('K2', ?, 3)", {Hex(kWire)});
    Exec("INSERT INTO CableContent (ID, CABLE_ID, PARENT_ID, SCREENORTWIST, NAME) VALUES "
         "(?, 'K2', ?, 0, 'Провод')",
         {Hex(kWireRoot), Hex(kWireRoot)});
    AddCore(7, kWireRoot, 2.5);
    AddRecord(kLug, "Наконечник");
    Exec("INSERT INTO Lugs (ID, RECORD_ID, TYPE_, DIAMETER, SECTION_) VALUES ('L1', ?, 1, 4, 2.5)",
         {Hex(kLug)});
    AddRecord(kSheath, "Оболочка");
    Exec("INSERT INTO Sheathes (ID, RECORD_ID, INTERNAL_X, INTERNAL_Y, INTERNAL_DIAMETER, "
         "EXTERNAL_X, EXTERNAL_Y, EXTERNAL_DIAMETER) VALUES ('S1', ?, 1, 2, 3, 4, 5, 6)",
         {Hex(kSheath)});
    AddRecord(kFastener, "Коробка");

    CProject project;
    for (const QUuid& guid : {kCable, kWire})
        ASSERT_EQ(project.GetCDContainer().AddFromDB(guid), 0);
    ASSERT_EQ(project.GetLDContainer().AddFromDB(kLug), 0);
    ASSERT_EQ(project.GetSDContainer().AddFromDB(kSheath), 0);
    ASSERT_EQ(project.GetOIDContainer().AddFromDB(kFastener), 0);
    CCable* pCable = project.GetCableContainer().CreateItem(project.GetCDContainer().Find(kCable));
    CCable* pWire = project.GetCableContainer().CreateItem(project.GetCDContainer().Find(kWire));
    CPart& part = AddTestApparatus(project, 1, "A1").GetParts().front();
    CRCContainer& wires = project.GetRCContainer();
    // Two wires on cores 1 and 3 of the cable, one on the only core of the wire type.
    for (const auto& [pOn, nCore] : {std::pair{pCable, 1}, {pCable, 3}, {pWire, 7}}) {
        CRealConnectionAA wire(&wires, 0);
        wire.SetEnds({&part, "1"}, {&part, "2"});
        wire.SetCable(std::int32_t(pOn->GetID()));
        wire.SetCoreID(nCore);
        pOn->AddWire(nCore);
        wires.AddAA(wire);
    }

    std::vector<ItemChangeRecord> changes;
    const auto updateAll = [&] {
        changes.clear();
        project.GetCableContainer().UpdateDescriptionsFromDB(changes);
        project.GetLugContainer().UpdateDescriptionsFromDB(changes);
        project.GetSheathContainer().UpdateDescriptionsFromDB(changes);
        project.GetOIContainer().UpdateDescriptionsFromDB(changes);
    };
    updateAll();
    EXPECT_TRUE(changes.empty());

    // The pair is renamed, the wire type's core gets another colour and id, the lug another
    // diameter, the sheath another size, the box another name.
    Exec("UPDATE CableContent SET NAME = 'Экран' WHERE ID = ?", {Hex(kPair)});
    Exec("UPDATE Wires SET COLOR_ID = 2, ID = 8 WHERE ID = 7");
    Exec("UPDATE Lugs SET DIAMETER = 5");
    Exec("UPDATE Sheathes SET EXTERNAL_Y = 9");
    Exec("UPDATE Records SET NAME = 'Ящик' WHERE ID = ?", {Hex(kFastener)});
    updateAll();
    ASSERT_EQ(changes.size(), 5u);
    struct
    {
        int nKind;
        const char* pszName;
        std::uint32_t nChanges;
    } const expected[] = {{ItemChangeRecord::kCable, "Группа КВВГ ГОСТ 1", 0x200},
                          {ItemChangeRecord::kCable, "Группа ПуГВ ГОСТ 1", 0x200},
                          {ItemChangeRecord::kOtherItem, "Группа Наконечник ГОСТ 1", 0},
                          {ItemChangeRecord::kHarnessSheath, "Группа Оболочка ГОСТ 1", 0x4000},
                          {ItemChangeRecord::kOtherItem, "Группа Коробка ГОСТ 1", 0x4}};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(changes[i].m_bUpdated);
        EXPECT_EQ(changes[i].m_nKind, expected[i].nKind);
        EXPECT_EQ(changes[i].m_sTypeName, expected[i].pszName);
        EXPECT_EQ(changes[i].m_nChanges, expected[i].nChanges);
    }
    // The cable's wires lost their cores and the cable counts none; the wire type keeps its
    // only core under its new id.
    const std::list<CRealConnectionAA>& list = wires.GetAA();
    EXPECT_EQ(std::next(list.begin(), 0)->GetCoreID(), 0);
    EXPECT_EQ(std::next(list.begin(), 1)->GetCoreID(), 0);
    EXPECT_TRUE(pCable->GetUsedCores().empty());
    EXPECT_EQ(std::next(list.begin(), 2)->GetCoreID(), 8);
    EXPECT_EQ(pWire->GetDescription()->GetCoreColor(8), "синий");
    // The lug takes over its own values too.
    EXPECT_EQ(project.GetLDContainer().Find(kLug)->m_dDiameter, 5.0);
    EXPECT_FLOAT_EQ(project.GetSDContainer().Find(kSheath)->m_fExternalY, 9.0f);
    EXPECT_EQ(project.GetOIDContainer().Find(kFastener)->GetName(), "Ящик");

    updateAll();
    EXPECT_TRUE(changes.empty());
}

TEST_F(Descriptions, CircuitCableReadsItsDescriptionFromTheCatalogue)
{
    AddCable();
    CProject project;
    CFunctionalCircuit power;
    power.m_sName = "Силовая";
    power.m_cableGUID = kCable;
    CFunctionalCircuit lost;
    lost.m_sName = "Потерянная";
    lost.m_cableGUID = kMissing;
    project.GetSettings().m_circuits = {power, lost};
    CPart& part = AddTestApparatus(project, 1, "A1").GetParts().front();
    CPU* pNode = project.GetPUContainer().AddPU();
    pNode->SetValue(CPU::kMarking, "1");
    pNode->SetFunctionalCircuit("Силовая");

    // The circuit's cable type is not in the project yet: it is read, and the wire becomes the
    // first core of a new cable of it.
    ASSERT_EQ(project.GetCDContainer().Find(kCable), nullptr);
    CRealConnectionAA wire(&project.GetRCContainer(), 0);
    wire.SetEnds({&part, "1"}, {&part, "2"});
    wire.SetPU(pNode);
    CRealConnectionAA* pAdded = project.GetRCContainer().AddAA(wire);
    ASSERT_NE(project.GetCDContainer().Find(kCable), nullptr);
    ASSERT_NE(pAdded->GetCable(), nullptr);
    EXPECT_EQ(pAdded->GetCableDescriptionGuid(), kCable);
    EXPECT_EQ(pAdded->GetCoreID(), 1);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // A type the catalogue does not have: the reading's message, and the cable stays.
    project.GetRCContainer().ApplyCircuitCable(pAdded, &power, &lost);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sCaption, "Ошибка чтения БД");
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sText, GetDBErrorText(2));
    EXPECT_EQ(pAdded->GetCableDescriptionGuid(), kCable);
}

// Streams before version 203 name catalogue records by number; the catalogue's map of old
// numbers (table GUID_UPDATE of older databases) turns them into GUIDs.
TEST_F(Descriptions, OldRecordNumbersTurnIntoGuids)
{
    const QUuid kLink("{c0000000-0000-4000-8000-0000000000c1}");
    Exec("CREATE TABLE GUID_UPDATE (TABLE_NAME VARCHAR(40), ID INT, GUID_ CHAR(32))");
    for (const auto& [pszTable, nNumber, guid] :
         {std::tuple{"RECORDS", 41, kLug}, {"RECORDS", 42, kSheath}, {"LINKS", 5, kLink}})
        Exec("INSERT INTO GUID_UPDATE VALUES (?, ?, ?)", {pszTable, nNumber, Hex(guid)});
    AddRecord(kLug, "Наконечник");
    // The map learns the numbers of a record's links with the record.
    Exec("INSERT INTO Links (ID, RECORD_FROM_ID, TO_ID, WHERE_TO, QUANTITY) VALUES (?, ?, ?, 0, "
         "2)",
         {Hex(kLink), Hex(kLug), Hex(kSheath)});

    // A common record of version 160 (no characteristics) and of 202 (no link class): the
    // record and link numbers, a link to a record and one to a document.
    for (const std::uint32_t v : {160u, 202u}) {
        SCOPED_TRACE(v);
        omemstream old;
        WriteValue(old, std::int32_t(41));
        WriteValue(old, std::uint32_t(2));
        for (const auto& [nLink, nTarget, nWhereTo] : {std::tuple{5, 42, 0}, {6, 77, 1}}) {
            WriteValue(old, std::int32_t(nLink));
            WriteValue(old, std::int32_t(nTarget));
            WriteValue(old, std::int32_t(nWhereTo));
            WriteValue(old, std::int16_t(2));
            WriteString(old, "Ссылка");
        }
        if (v >= 161) {
            WriteValue(old, std::uint32_t(1));
            WriteString(old, "Ток");
            WriteString(old, "10 А");
        }
        imemstream in(old.bytes());
        CProjectLoadStruct ls(in, v, nullptr);
        COIDescription read;
        ASSERT_TRUE(read.Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(read.GetGUID(), kLug);
        ASSERT_EQ(read.m_Links.size(), 2u);
        EXPECT_EQ(read.m_Links[0].id, kLink);
        EXPECT_EQ(read.m_Links[0].toId, Hex(kSheath));
        EXPECT_EQ(read.m_Links[1].toId, "77");
        EXPECT_TRUE(read.m_Links[1].id.isNull());
        EXPECT_EQ(read.GetFieldValue("Ток"), v >= 161 ? "10 А" : "");
    }

    // Items of version 202 name their description by number; 100 also reads it from the
    // catalogue first. A number the map does not know drops the item, read to its end.
    CProject project;
    struct
    {
        std::uint32_t nVersion;
        std::int32_t nRecord;
        bool bKept;
    } const cases[] = {{100, 41, true}, {202, 41, true}, {202, 55, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        omemstream old;
        WriteValue(old, std::uint32_t(9));
        WriteValue(old, c.nRecord);
        WriteValue(old, std::int32_t(0));
        WriteValue(old, std::uint32_t(0));
        if (c.nVersion >= 163)
            WriteValue(old, false);
        imemstream in(old.bytes());
        CProjectLoadStruct ls(in, c.nVersion, &project);
        EXPECT_EQ(project.GetOIContainer().LoadItem(ls), c.bKept);
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(ls.m_messages.size(), c.bKept ? 0 : 1);
        if (c.bKept) {
            const COtherItem& item = *std::prev(project.GetOIContainer().end());
            EXPECT_EQ(item.GetDescription()->GetName(), "Наконечник");
            EXPECT_EQ(item.GetFlag(), c.nVersion < 163);
        }
    }
    EXPECT_EQ(project.GetOIContainer().GetCount(), 2u);

    // Content groups of version 202 by number: a known one is mapped, an unknown one gets a new
    // GUID that the map keeps. Cores carry no ids before 270.
    CUGODBSave::Instance().AddGuidMapEntry("CABLECONTENT", 60, kRoot);
    omemstream old;
    WriteValue(old, std::int32_t(41));
    WriteValue(old, std::uint32_t(0));
    WriteValue(old, std::uint32_t(0));
    WriteValue(old, 9.5f);
    for (const std::int32_t nGroup : {60, 61}) {
        WriteValue(old, nGroup);
        WriteString(old, "Группа");
        WriteValue(old, std::int32_t(0));
        WriteValue(old, std::uint32_t(nGroup == 60 ? 1 : 0));
        if (nGroup == 60) {
            WriteValue(old, 1.5f);
            WriteValue(old, 2.5f);
            WriteValue(old, std::int32_t(0));
            WriteString(old, "красный");
            WriteString(old, "медь");
        }
        WriteValue(old, std::uint32_t(nGroup == 60 ? 1 : 0));
    }
    imemstream in(old.bytes());
    CProjectLoadStruct ls(in, 202, nullptr);
    CCableDescription cable;
    ASSERT_TRUE(cable.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(cable.GetContent().m_id, kRoot);
    ASSERT_EQ(cable.GetContent().m_Groups.size(), 1u);
    const QUuid made = cable.GetContent().m_Groups.front()->m_id;
    EXPECT_FALSE(made.isNull());
    EXPECT_EQ(CUGODBSave::Instance().GetGUIDByID("CABLECONTENT", 61, 0), made);
    ASSERT_EQ(cable.GetCoreCount(), 1u);
    EXPECT_EQ(cable.GetCoreList().front()->m_nID, 0);
    EXPECT_EQ(cable.GetCoreText(0), "1");
}
