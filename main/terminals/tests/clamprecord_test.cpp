#include "main/compdb/ugodbsave.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/recordbytes.h"
#include "main/nets/tests/carriednode.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRandomGenerator>

#include <functional>

namespace {

const QUuid kType("{c1a40000-0000-4000-8000-000000000001}");
const QUuid kCable("{c1a40000-0000-4000-8000-000000000002}");
const QUuid kItem("{c1a40000-0000-4000-8000-000000000003}");
const QUuid kUnknown("{c1a40000-0000-4000-8000-0000000000ff}");
constexpr std::int32_t kTypeRecord = 7701;

constexpr std::uint32_t kCurrent = 313;

QByteArray Byte(std::uint8_t n)
{
    return QByteArray(1, char(n));
}

// A text as stored: its Windows-1251 bytes and a 0.
QByteArray Text(const char* psz)
{
    return QByteArray(psz) + '\0';
}

// A project with a strip (id 30), a node, a clamp type, a cable and an other-item description.
class ClampRecord : public ::testing::Test
{
protected:
    ClampRecord()
    {
        m_pStrip = m_project.GetTerminalContainer().Add(
            std::make_unique<CTerminal>(&m_project.GetTerminalContainer(), 30));
        // A stored strip stands on a surface.
        m_pStrip->SetSurface(AddTestSurface(m_project.GetEComponents(), 9, QStringLiteral("П")));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pType = AddDescription(m_project.GetADContainer(), kType, "Клемма ЗНИ");
        m_pCable = AddDescription(m_project.GetCDContainer(), kCable, "Перемычка-кабель");
        m_pItem = AddDescription(m_project.GetOIDContainer(), kItem, "Перемычка");
        CUGODBSave::Instance().AddGuidMapEntry(QStringLiteral("RECORDS"), kTypeRecord, kType);
    }

    template <class C>
    static typename C::Item* AddDescription(C& container, const QUuid& guid, const char* pszName)
    {
        typename C::Item description;
        description.SetGUID(guid);
        description.m_strName = QString::fromUtf8(pszName);
        // The container keeps a description for as long as something uses it.
        description.AddRef();
        return container.Add(description);
    }

    // Reads a record with the version into a fresh clamp; the bytes left over come back.
    qsizetype Load(CClamp& clamp, const QByteArray& bytes, std::uint32_t v, bool* pbRead = nullptr)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &m_project);
        const bool bRead = clamp.Load(ls);
        if (pbRead)
            *pbRead = bRead;
        return qsizetype(in.remaining());
    }

    CClamp NewClamp() { return CClamp(&m_project.GetClampContainer()); }

    CProject m_project;
    CTerminal* m_pStrip = nullptr;
    CPU* m_pNode = nullptr;
    CAppDescription* m_pType = nullptr;
    CCommonItemDescription* m_pCable = nullptr;
    CCommonItemDescription* m_pItem = nullptr;
};

} // namespace

TEST_F(ClampRecord, WritesEveryFieldInOrderAndReadsThemBack)
{
    CClamp clamp = NewClamp();
    clamp.SetID(0x101);
    clamp.SetExtra1(7);
    clamp.SetExtra2(-3);
    clamp.SetKind(1);
    clamp.SetTerminal(m_pStrip);
    clamp.SetGroup(5);
    clamp.SetCableJumper(m_pCable, true);
    clamp.SetExtra3(9);
    clamp.SetNumber(12);
    clamp.SetDescription(m_pType);
    clamp.SetPU(m_pNode);
    clamp.SetCircuit("C");
    clamp.SetMark("M");
    clamp.SetShowNode(false);
    clamp.SetExtra4(4);
    clamp.SetUserDefined(true);
    clamp.SetInTransfer(true);
    clamp.SetTierBlock(2);
    clamp.SetTier(3);
    clamp.SetNote("N");
    clamp.SetJumperSymbol("J");
    clamp.SetName("X");
    clamp.SetWork(77);
    clamp.SetTraceMark(true);

    const QByteArray expected = Le32(0x101) + Byte(7) + Le32(std::uint32_t(-3)) + Le32(1) +
                                Le32(30) + Le32(5) + Le32(1) + GuidBytes(kCable) + Le32(9) +
                                Le32(12) + GuidBytes(kType) + Le32(m_pNode->GetID()) + Text("C") +
                                Text("M") + Byte(0) + Le32(4) + Byte(1) + Byte(1) + Le32(2) +
                                Le32(3) + Text("N") + Text("J") + Text("X");
    omemstream out;
    clamp.Save(out);
    EXPECT_EQ(out.bytes().toHex(), expected.toHex());

    CClamp read = NewClamp();
    bool bRead = false;
    EXPECT_EQ(Load(read, expected, kCurrent, &bRead), 0);
    EXPECT_TRUE(bRead);
    EXPECT_EQ(read.GetID(), 0x101u);
    EXPECT_EQ(read.GetExtra1(), 7);
    EXPECT_EQ(read.GetExtra2(), -3);
    EXPECT_EQ(read.GetKind(), 1);
    EXPECT_EQ(read.GetTerminal(), m_pStrip);
    EXPECT_EQ(read.GetGroup(), 5u);
    EXPECT_EQ(read.GetJumperType(), 1);
    EXPECT_EQ(read.GetJumperDescription(), m_pCable);
    EXPECT_EQ(read.GetExtra3(), 9);
    EXPECT_EQ(read.GetNumber(), 12);
    EXPECT_EQ(read.GetDescription(), m_pType);
    EXPECT_EQ(read.GetPU(), m_pNode);
    EXPECT_EQ(read.GetCircuit(), "C");
    EXPECT_EQ(read.GetMark(), "M");
    EXPECT_FALSE(read.IsShowNode());
    EXPECT_EQ(read.GetExtra4(), 4);
    EXPECT_TRUE(read.IsUserDefined());
    EXPECT_TRUE(read.IsInTransfer());
    EXPECT_EQ(read.GetTierBlock(), 2);
    EXPECT_EQ(read.GetTier(), 3);
    EXPECT_EQ(read.GetNote(), "N");
    EXPECT_EQ(read.GetJumperSymbol(), "J");
    EXPECT_EQ(read.GetName(), "X");
    // Run-time values are not stored.
    EXPECT_EQ(read.GetWork(), 0);
    EXPECT_FALSE(read.IsTraceMark());
}

TEST_F(ClampRecord, JumperWithoutDescriptionIsStoredAsNone)
{
    CClamp clamp = NewClamp();
    clamp.SetItemJumper(nullptr, true);
    ASSERT_EQ(clamp.GetJumperType(), 2);
    omemstream out;
    clamp.Save(out);
    // Identifier, byte, two values, strip, group: the jumper type follows, then no GUID.
    const QByteArray bytes = out.bytes();
    EXPECT_EQ(bytes.mid(21, 4), Le32(0));
    EXPECT_EQ(bytes.mid(25, 4), Le32(0)) << "the next value is the third attribute";
    CClamp read = NewClamp();
    EXPECT_EQ(Load(read, bytes, kCurrent), 0);
    EXPECT_EQ(read.GetJumperType(), 0);

    // A stored jumper whose description the project lacks loads as no jumper.
    CClamp item = NewClamp();
    item.SetItemJumper(m_pItem, true);
    omemstream itemOut;
    item.Save(itemOut);
    QByteArray unknown = itemOut.bytes();
    ASSERT_EQ(unknown.mid(25, 16), GuidBytes(kItem));
    CClamp readItem = NewClamp();
    EXPECT_EQ(Load(readItem, unknown, kCurrent), 0);
    EXPECT_EQ(readItem.GetJumperType(), 2);
    EXPECT_EQ(readItem.GetJumperDescription(), m_pItem);
    unknown.replace(25, 16, GuidBytes(kUnknown));
    CClamp readUnknown = NewClamp();
    EXPECT_EQ(Load(readUnknown, unknown, kCurrent), 0);
    EXPECT_EQ(readUnknown.GetJumperType(), 0);
    EXPECT_EQ(readUnknown.GetJumperDescription(), nullptr);
}

// Records of older streams, spelled out field by field as each version wrote them.
TEST_F(ClampRecord, ReadsTheRecordOfEveryVersionGate)
{
    const QByteArray head = Le32(0x55) + Byte(1) + Le32(2) + Le32(0) + Le32(30);
    const QByteArray oldLists = Le32(2) + Le32(1) + Le32(2) + Le32(1) + Le32(3) + Le32(4);
    const QByteArray jumperNone = Le32(0);
    const QByteArray node = Le32(m_pNode->GetID());
    // Two lists of clamp-symbol identifiers: one with an entry, one empty.
    const QByteArray symbolIDs = Le32(1) + Le32(900) + Le32(0);
    const QByteArray tail287 =
        Le32(6) + Byte(1) + Byte(0) + Le32(3) + Le32(2) + Text("N") + Text("J");

    struct Case
    {
        std::uint32_t v;
        QByteArray bytes;
        QString sName;
        QString sMark;
        bool bUserDefined;
        bool bShowNode;
        std::int32_t nNumber;
        QString sCircuit;
        std::int32_t nTier;
    };
    const Case cases[] = {
        // Number as a dropped text, no mark, an old string after the strip and after the node.
        {136,
         head + oldLists + Text("s") + Le32(8) + jumperNone + Le32(0) + Text("12") +
             Le32(kTypeRecord) + node + Text("x") + oldLists + symbolIDs,
         "0", "", false, true, 0, "", 1},
        {143,
         head + oldLists + Text("s") + Le32(8) + jumperNone + Le32(0) + Le32(12) +
             Le32(kTypeRecord) + node + Text("x") + oldLists + symbolIDs,
         "12", "", false, true, 12, "", 1},
        // 144: one byte into the user flag before the mark.
        {144,
         head + oldLists + Text("s") + Le32(8) + jumperNone + Le32(0) + Le32(12) +
             Le32(kTypeRecord) + node + Text("x") + oldLists + Byte(1) + Text("M") + symbolIDs,
         "12", "M", true, true, 12, "", 1},
        // 150: values in place of the old strings.
        {150,
         head + oldLists + Le32(4) + Le32(8) + jumperNone + Le32(0) + Le32(12) + Le32(kTypeRecord) +
             node + Le32(4) + oldLists + Text("M") + symbolIDs,
         "12", "M", false, true, 12, "", 1},
        // 180: the lists are gone, circuit and show-node flag are there.
        {180,
         head + Le32(8) + jumperNone + Le32(0) + Le32(12) + Le32(kTypeRecord) + node +
             Text("\xD6") + Text("M") + Byte(0) + symbolIDs,
         "12", "M", false, false, 12, "Ц", 1},
        // 250: GUIDs, no symbol lists, the fourth value, user and transfer flags.
        {250,
         head + Le32(8) + jumperNone + Le32(0) + Le32(12) + GuidBytes(kType) + node + Text("\xD6") +
             Text("M") + Byte(1) + Le32(6) + Byte(1) + Byte(0),
         "12", "M", true, true, 12, "Ц", 1},
        {290,
         head + Le32(8) + jumperNone + Le32(0) + Le32(12) + GuidBytes(kType) + node + Text("\xD6") +
             Text("M") + Byte(1) + tail287,
         "12", "M", true, true, 12, "Ц", 2},
        {311,
         head + Le32(8) + jumperNone + Le32(0) + Le32(12) + GuidBytes(kType) + node + Text("\xD6") +
             Text("M") + Byte(1) + tail287,
         "12", "M", true, true, 12, "Ц", 2},
        {312,
         head + Le32(8) + jumperNone + Le32(0) + Le32(12) + GuidBytes(kType) + node + Text("\xD6") +
             Text("M") + Byte(1) + tail287 + Text("A7"),
         "A7", "M", true, true, 12, "Ц", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        CClamp clamp = NewClamp();
        bool bRead = false;
        EXPECT_EQ(Load(clamp, c.bytes, c.v, &bRead), 0);
        EXPECT_TRUE(bRead);
        EXPECT_EQ(clamp.GetID(), 0x55u);
        EXPECT_EQ(clamp.GetTerminal(), m_pStrip);
        EXPECT_EQ(clamp.GetGroup(), 8u);
        EXPECT_EQ(clamp.GetNumber(), c.nNumber);
        EXPECT_EQ(clamp.GetName(), c.sName);
        EXPECT_EQ(clamp.GetMark(), c.sMark);
        EXPECT_EQ(clamp.IsUserDefined(), c.bUserDefined);
        EXPECT_EQ(clamp.IsShowNode(), c.bShowNode);
        EXPECT_EQ(clamp.GetCircuit(), c.sCircuit);
        EXPECT_EQ(clamp.GetTier(), c.nTier);
        EXPECT_EQ(clamp.GetPU(), m_pNode);
        // Old record numbers reach the type through the identifier map.
        EXPECT_EQ(clamp.GetDescription(), m_pType);
    }
}

// Records before 136 carry clamp symbols; cut short, they are damage.
TEST_F(ClampRecord, OldRecordsCutShortAreRefused)
{
    const QByteArray bytes = Le32(1) + Le32(0) + Le32(0);
    for (const std::uint32_t v : {101u, 112u, 135u}) {
        CClamp clamp = NewClamp();
        EXPECT_THROW(Load(clamp, bytes, v), CVXError) << v;
    }
}

TEST_F(ClampRecord, RefusesTruncatedAndRandomRecords)
{
    CClamp clamp = NewClamp();
    clamp.SetTerminal(m_pStrip);
    clamp.SetDescription(m_pType);
    clamp.SetName("X1");
    omemstream out;
    clamp.Save(out);
    const QByteArray whole = out.bytes();
    for (qsizetype n = 0; n < whole.size(); ++n) {
        CClamp read = NewClamp();
        bool bRead = true;
        Load(read, whole.left(n), kCurrent, &bRead);
        EXPECT_FALSE(bRead) << n << " bytes";
    }

    // Random old records: refused, or read with links that point at the project's own objects.
    QRandomGenerator random(31);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(int(random.bounded(4, 200)), Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        CClamp read = NewClamp();
        bool bRead = false;
        try {
            Load(read, bytes, 150, &bRead);
        } catch (const CVXError&) {
            continue;
        }
        if (!bRead)
            continue;
        EXPECT_TRUE(read.GetTerminal() == nullptr || read.GetTerminal() == m_pStrip);
        EXPECT_TRUE(read.GetPU() == nullptr || read.GetPU() == m_pNode);
        EXPECT_TRUE(read.GetDescription() == nullptr || read.GetDescription() == m_pType);
        EXPECT_TRUE(read.GetJumperType() != 1 || read.GetJumperDescription() == m_pCable);
    }
    // A count beyond the bytes left is damage, never a read.
    CClamp read = NewClamp();
    const QByteArray hugeCount = Le32(1) + Byte(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0x40000000);
    EXPECT_THROW(Load(read, hugeCount, 150), CVXError);
}

// Clamps written to a project file come back on their strip, node, type and jumper, and each
// holds one use of its type after the file is read.
TEST_F(ClampRecord, ClampsSurviveTheProjectFile)
{
    const CProjectFileFolders dir;
    CClampContainer& clamps = m_project.GetClampContainer();
    for (const std::uint32_t nID : {40u, 41u}) {
        CClamp clamp(&clamps, nID);
        clamp.SetTerminal(m_pStrip);
        clamp.SetPU(m_pNode);
        clamp.SetDescription(m_pType);
        clamp.SetCableJumper(m_pCable, true);
        clamp.SetNumber(std::int32_t(nID));
        clamp.SetName(QStringLiteral("К%1").arg(nID));
        clamp.SetMark("M");
        clamps.Append(clamp);
    }
    EXPECT_EQ(m_pType->GetUseCount(), 3) << "the project's own use and one per stored clamp";

    // A load keeps only nets that a line carries; the line's sheet has a file of its own.
    const CGraphSheet* pSheet = CarryOnCircuitSheet(m_project, *m_pNode);
    ASSERT_TRUE(pSheet);
    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        QFile sheetFile(m_project.GetProjectFile().GetSheetFilePath(*pSheet));
        QDir().mkpath(QFileInfo(sheetFile).absolutePath());
        ASSERT_TRUE(sheetFile.open(QIODevice::WriteOnly));
    }));
    const CClamp* pRead = reopened.GetClampContainer().FindClamp(41);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetTerminal(), reopened.GetTerminalContainer().GetTerminalByID(30));
    ASSERT_NE(pRead->GetPU(), nullptr);
    EXPECT_EQ(pRead->GetPU()->GetID(), m_pNode->GetID());
    ASSERT_NE(pRead->GetDescription(), nullptr);
    EXPECT_EQ(pRead->GetDescription()->GetGUID(), kType);
    EXPECT_EQ(pRead->GetDescription()->GetUseCount(), 2);
    ASSERT_NE(pRead->GetJumperDescription(), nullptr);
    EXPECT_EQ(pRead->GetJumperDescription()->GetGUID(), kCable);
    EXPECT_EQ(pRead->GetName(), "К41");
    EXPECT_EQ(pRead->GetDisplayName(), "41");
    EXPECT_EQ(pRead->GetMark(), "M");
    // The reopened clamp writes the record it was read from.
    omemstream written;
    m_project.GetClampContainer().FindClamp(41)->Save(written);
    omemstream again;
    pRead->Save(again);
    EXPECT_EQ(again.bytes().toHex(), written.bytes().toHex());
    reopened.GetProjectFile().Clear();
}
