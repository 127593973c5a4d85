#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/recordbytes.h"
#include "main/nets/tests/carriednode.h"
#include "main/project/projectfile.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/terminals/tests/clampfixture.h"
#include "platform/core/vxerror.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QByteArray Text(const char* psz)
{
    return QByteArray(psz) + '\0';
}

QByteArray Byte(int n)
{
    return QByteArray(1, char(n));
}

struct StoredClamp
{
    std::uint32_t nID;
    std::int32_t nKind;
    std::uint32_t nStrip;
    std::uint32_t nGroup;
    std::int32_t nNumber;
    std::uint32_t nPU;
    bool bUser;
    const char* pszName;
};

// A clamp record as format v stores it: mark "m", circuit "c", note and jumper symbol empty.
QByteArray Record(std::uint32_t v, const StoredClamp& c)
{
    QByteArray bytes = Le32(c.nID) + Byte(0) + Le32(0) + Le32(std::uint32_t(c.nKind)) +
                       Le32(c.nStrip) + Le32(c.nGroup) + Le32(0) + Le32(0) +
                       Le32(std::uint32_t(c.nNumber));
    bytes += v >= 203 ? GuidBytes(QUuid()) : Le32(0);
    bytes += Le32(c.nPU) + Text("c") + Text("m") + Byte(1);
    if (v <= 222)
        bytes += Le32(0) + Le32(0);
    if (v >= 233)
        bytes += Le32(0);
    if (v >= 239)
        bytes += Byte(c.bUser ? 1 : 0);
    if (v >= 249)
        bytes += Byte(0);
    if (v >= 284)
        bytes += Le32(0) + Le32(1);
    if (v >= 285)
        bytes += Text("") + Text("");
    if (v >= 312)
        bytes += Text(c.pszName);
    return bytes;
}

// The container's section: the count, then each clamp's user flag (from 145) and record.
QByteArray Section(std::uint32_t v, const std::vector<StoredClamp>& clamps)
{
    QByteArray bytes = Le32(std::uint32_t(clamps.size()));
    for (const StoredClamp& c : clamps)
        bytes += (v >= 145 ? Byte(c.bUser ? 1 : 0) : QByteArray()) + Record(v, c);
    return bytes;
}

class ClampContainerRecord : public ClampFixture
{
protected:
    void SetUp() override
    {
        ClampFixture::SetUp();
        CFunctionalCircuit circuit;
        circuit.m_sName = QStringLiteral("Power");
        m_project.GetSettings().m_circuits.push_back(circuit);
        m_pStrip = AddStrip(30, CClampContainer::kUnlimited, 5);
        // A stored strip stands on a surface.
        m_pStrip->SetSurface(AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П")));
        m_pStrip->SetFZ("Old");
        m_pFirst = AddNode();
        m_pFirst->SetFunctionalCircuit("Power");
        m_pSecond = AddNode();
    }

    std::vector<StoredClamp> Stored() const
    {
        return {{100, 0, 30, 7, 6, m_pFirst->GetID(), false, "b"},
                {101, 0, 30, 7, 5, m_pSecond->GetID(), true, "a"},
                {102, 1, 30, 0, 8, 0, true, "d"},
                {103, 0, 30, 7, 7, m_pFirst->GetID(), false, "c"}};
    }

    void Load(const QByteArray& bytes, std::uint32_t v)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, v, &m_project);
        Clamps().Load(ls);
        EXPECT_FALSE(in.fail());
        EXPECT_EQ(in.remaining(), 0u) << "version " << v;
    }

    CTerminal* m_pStrip = nullptr;
    CPU* m_pFirst = nullptr;
    CPU* m_pSecond = nullptr;
};

} // namespace

TEST_F(ClampContainerRecord, SectionHoldsTheCountThenEachUserFlagAheadOfItsRecord)
{
    for (const StoredClamp& c : Stored()) {
        CClamp clamp(&Clamps(), c.nID);
        clamp.SetKind(c.nKind);
        clamp.SetGroup(c.nGroup);
        clamp.SetNumber(c.nNumber);
        clamp.SetCircuit("c");
        clamp.SetMark("m");
        clamp.SetUserDefined(c.bUser);
        clamp.SetName(c.pszName);
        CClamp* pStored = Clamps().Append(clamp);
        pStored->SetTerminal(m_pStrip);
        pStored->SetPU(m_project.GetPUContainer().FindPU(c.nPU));
    }
    omemstream out;
    Clamps().Save(out);
    EXPECT_EQ(out.bytes(), Section(313, Stored()));
}

TEST_F(ClampContainerRecord, OlderStreamsAreBroughtUpToDateAtTheirGates)
{
    struct Gate
    {
        std::uint32_t v;
        std::size_t nCount;
        std::vector<std::uint32_t> groups;
        std::vector<std::int32_t> numbers;
        QStringList circuits;
        const char* pszStartMark;
    };
    const Gate gates[] = {
        {180, 0, {}, {}, {}, "5"},
        {257, 4, {1, 2, 0, 1}, {2, 1, 4, 3}, {"Old", " ", "Power"}, "5"},
        {311, 4, {7, 7, 0, 7}, {2, 1, 4, 3}, {"Old", " ", "Power"}, "5"},
        {313, 4, {7, 7, 0, 7}, {6, 5, 8, 7}, {"Old", " ", "Power"}, "X"},
    };
    for (const Gate& gate : gates) {
        Clamps().RemoveAll();
        m_pStrip->SetStartNumber(5);
        m_pStrip->SetStartMark("X");
        m_pStrip->RemoveFZNotIn({"Old"});
        m_pStrip->SetFZ("Old");
        Load(Section(gate.v, Stored()), gate.v);
        const auto clamps = Clamps().GetAllClamps();
        ASSERT_EQ(clamps.size(), gate.nCount) << gate.v;
        std::vector<std::uint32_t> groups;
        for (const CClamp* pClamp : clamps)
            groups.push_back(pClamp->GetGroup());
        EXPECT_EQ(groups, gate.groups) << gate.v;
        EXPECT_EQ(Numbers(clamps), gate.numbers) << gate.v;
        EXPECT_EQ(m_pStrip->GetFZList(), gate.circuits) << gate.v;
        EXPECT_EQ(m_pStrip->GetStartMark(), gate.pszStartMark) << gate.v;
        if (gate.nCount != 0) {
            EXPECT_EQ(clamps[1]->GetPU(), m_pSecond);
            EXPECT_TRUE(clamps[1]->IsUserDefined());
            EXPECT_EQ(Clamps().FindClamp(103), clamps[3]);
            EXPECT_EQ(Clamps().GetClampsOfPU(m_pFirst).size(), 2u);
        }
    }
}

TEST_F(ClampContainerRecord, TruncatedAndDamagedStreamsAreRefusedAndAddNothing)
{
    const QByteArray good = Section(313, Stored());
    for (qsizetype n = 0; n < good.size(); ++n) {
        imemstream in(good.left(n));
        CProjectLoadStruct ls(in, 313, &m_project);
        EXPECT_THROW(Clamps().Load(ls), CVXError) << n;
        ASSERT_EQ(Clamps().GetCount(), 0u) << n;
    }
    QByteArray huge = Le32(0x7fffffff) + good.mid(4);
    imemstream in(huge);
    CProjectLoadStruct ls(in, 313, &m_project);
    EXPECT_THROW(Clamps().Load(ls), CVXError);

    QRandomGenerator random(145);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = good;
        for (int k = 0; k < 3; ++k)
            bytes[qsizetype(random.bounded(int(good.size())))] = char(random.bounded(256));
        CProject project;
        imemstream damaged(bytes);
        CProjectLoadStruct damagedLoad(damaged, 313, &project);
        try {
            project.GetClampContainer().Load(damagedLoad);
            EXPECT_LE(project.GetClampContainer().GetCount(), 4u);
        } catch (const CVXError&) {
            EXPECT_EQ(project.GetClampContainer().GetCount(), 0u);
        }
    }
}

TEST_F(ClampContainerRecord, ClampsSurviveSavingAndReopeningTheProjectFile)
{
    const CProjectFileFolders dir;
    CClamp* pFree = AddClamp(m_pStrip, 3);
    pFree->SetUserDefined(true);
    CClamp* pUsed = AddClamp(m_pStrip, 1, m_pFirst);
    pUsed->SetGroup(2);
    m_pStrip->SetFZ("Power");

    // A load keeps only nets that a line carries; the line's sheet has a file of its own.
    const CGraphSheet* pSheet = CarryOnCircuitSheet(m_project, *m_pFirst);
    ASSERT_TRUE(pSheet);
    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        QFile sheetFile(m_project.GetProjectFile().GetSheetFilePath(*pSheet));
        QDir().mkpath(QFileInfo(sheetFile).absolutePath());
        ASSERT_TRUE(sheetFile.open(QIODevice::WriteOnly));
    }));
    const CClampContainer& clamps = reopened.GetClampContainer();
    ASSERT_EQ(clamps.GetCount(), 2u);
    EXPECT_EQ(clamps.GetClamps().front().GetID(), pFree->GetID()) << "the file order stays";
    const CClamp* pRead = clamps.FindClamp(pUsed->GetID());
    ASSERT_NE(pRead, nullptr);
    ASSERT_NE(pRead->GetPU(), nullptr);
    EXPECT_EQ(pRead->GetPU()->GetID(), m_pFirst->GetID());
    EXPECT_EQ(pRead->GetGroup(), 2u);
    EXPECT_EQ(clamps.GetClampsOfOwner(30, true).size(), 2u);
    EXPECT_TRUE(clamps.FindClamp(pFree->GetID())->IsUserDefined());
    // The reopened clamps write the section they were read from.
    omemstream model;
    m_project.GetClampContainer().Save(model);
    omemstream again;
    clamps.Save(again);
    EXPECT_EQ(again.bytes(), model.bytes());
    reopened.GetProjectFile().Clear();
}
