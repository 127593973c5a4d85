#include "main/nets/conpoint.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/ugobase.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampview.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

namespace {

const QUuid kPart = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}"));

// Minimal symbol kinds of each symbol type, with no clamp points of their own.
class CFirstSymbol : public CUGOBase
{
public:
    CFirstSymbol(std::uint32_t nID, std::int32_t nKind)
        : CUGOBase(5, nID, nullptr, CDPoint()), m_nKind(nKind)
    {
    }
    std::int32_t GetSymbolType() const override { return m_nKind; }
    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    bool IsMarkingShown() const override { return false; }
    const std::vector<CDPointID>& GetClampPoints() const override { return m_clamps; }
    std::vector<CDPointID> GetMechanicalPoints() const override { return {}; }
    std::unique_ptr<CUGOPointsBase> CreatePointCollector() override { return nullptr; }
    bool IsSinglePotential() const override { return false; }
    CDPoint GetClampPoint(std::int32_t) const override { return CDPoint(); }
    std::vector<CPU*> CollectForClamp(std::int32_t) override { return {}; }

private:
    std::int32_t m_nKind;
    std::vector<CDPointID> m_clamps;
};

class CSecondSymbol : public CFirstSymbol
{
public:
    using CFirstSymbol::CFirstSymbol;
};

bool SamePoint(const CDPoint& a, const CDPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

// A symbol whose description lists clamp 2 twice.
class CRepeatedClampSymbol : public CFirstSymbol
{
public:
    using CFirstSymbol::CFirstSymbol;
    std::vector<std::int32_t> GetDescriptionClamps() const override { return {1, 2, 2, 3}; }
};

// A clamp symbol of the figure kind outside any container.
class CTestClamp : public CUGOClamp
{
public:
    CTestClamp(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& at, std::int32_t nKind)
        : CUGOClamp(nullptr, nID, pSheet, at, std::make_unique<CUGOClampView>(nullptr, nullptr),
                    false)
    {
        SetTypeCode(nKind);
    }
};

class ConPointTest : public ::testing::Test
{
protected:
    ConPointTest()
    {
        auto* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        m_pOther = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 2"));
    }

    CSimpleLine* AddLine(std::uint32_t nID, const CDPoint& start, const CDPoint& end,
                         CPU* pPU = nullptr, CGraphSheet* pSheet = nullptr)
    {
        auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nID,
                                                   pSheet ? pSheet : m_pSheet, start, end,
                                                   &m_project.GetLContainer());
        if (pPU)
            pLine->AddWire()->MarkPUChange(pPU, false);
        return static_cast<CSimpleLine*>(m_project.GetLContainer().AddLine(std::move(pLine)));
    }

    CConPoint* AddPoint(const CDPoint& at, std::uint32_t nID)
    {
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, m_pSheet);
        pGraphic->SetPosition(at);
        auto pPoint = std::make_unique<CConPoint>(&points, std::move(pGraphic));
        points.AddToPointIndex(pPoint.get());
        return static_cast<CConPoint*>(points.AppendConnection(std::move(pPoint)));
    }

    // Loads a container stream of one point record into a fresh container.
    std::unique_ptr<CPContainer> LoadPoints(const QByteArray& bytes, std::uint32_t v,
                                            QStringList* pMessages = nullptr)
    {
        auto pPoints = std::make_unique<CPContainer>();
        pPoints->SetOwner(&m_project);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &m_project);
        pPoints->Load(ls);
        EXPECT_EQ(in.remaining(), 0u);
        if (pMessages)
            *pMessages = ls.m_messages;
        return pPoints;
    }

    CConPoint* AddPointOn(CGraphSheet* pSheet, const CDPoint& at, std::uint32_t nID)
    {
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, pSheet);
        pGraphic->SetPosition(at);
        CPContainer& points = m_project.GetPContainer();
        return static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
    }

    // Apparatus 3 with a part of the key kPart, which entries name.
    void AddApparatusOfPart()
    {
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        description.AddPart().SetGUID(kPart);
        CAppContainer& apparatus = m_project.GetAppContainer();
        apparatus.Add(CApparatus(3, m_project.GetADContainer().Add(description), &apparatus));
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

TEST_F(ConPointTest, LinesJoinOnceAndLeaveFlaggingTheirNode)
{
    CPU* pPU = m_project.GetPUContainer().AddPU();
    CSimpleLine* pA = AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pPU);
    CSimpleLine* pB = AddLine(2, CDPoint(20, 0), CDPoint(10, 0));
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);

    EXPECT_TRUE(pPoint->AddLine(pA));
    EXPECT_FALSE(pPoint->AddLine(pA));
    EXPECT_TRUE(pPoint->AddLine(pB));
    EXPECT_TRUE(pPoint->HasLine(pB));
    EXPECT_TRUE(pPoint->HasOnlySimpleLines());
    EXPECT_FALSE(pPoint->HasOnlyGroupLines());

    // Collecting marks the lines that start here and leaves out the one asked.
    pA->m_bStartHere = true;
    std::vector<CLineBase*> lines;
    pPoint->CollectLines(lines, pB, false);
    EXPECT_EQ(lines, std::vector<CLineBase*>{pA});
    EXPECT_FALSE(pA->m_bStartHere);

    pPU->SetNeedsRefresh(false);
    EXPECT_TRUE(pPoint->RemoveLine(pA));
    EXPECT_TRUE(pPU->NeedsRefresh());
    EXPECT_FALSE(pPoint->RemoveLine(pA));
    EXPECT_EQ(pPoint->GetLines(), std::vector<CLineBase*>{pB});

    // A line leaving the network leaves every point.
    m_project.GetLContainer().RemoveLine(2);
    EXPECT_TRUE(pPoint->GetLines().empty());
    EXPECT_EQ(m_project.GetLContainer().FindLine(2), nullptr);
}

TEST_F(ConPointTest, TheNodeAtAPointIsThatOfTheFirstLineWithWires)
{
    CPU* pA = m_project.GetPUContainer().AddPU();
    CPU* pB = m_project.GetPUContainer().AddPU();
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);
    EXPECT_TRUE(pPoint->GetPUs().empty());

    CSimpleLine* pBare = AddLine(1, CDPoint(0, 0), CDPoint(10, 0));
    CSimpleLine* pFirst = AddLine(2, CDPoint(10, 0), CDPoint(10, 10), pA);
    pFirst->AddWire()->MarkPUChange(pB, false);
    CSimpleLine* pSecond = AddLine(3, CDPoint(10, 0), CDPoint(20, 0), pA);
    for (CSimpleLine* pLine : {pBare, pFirst, pSecond})
        pPoint->AddLine(pLine);
    EXPECT_EQ(pPoint->GetPUs(), std::vector<CPU*>{pB});
}

TEST_F(ConPointTest, ClampEntriesOfTheSamePartAndClampTakeTheNewNode)
{
    CPU* pOld = m_project.GetPUContainer().AddPU();
    CPU* pNew = m_project.GetPUContainer().AddPU();
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);
    pOld->SetNeedsRefresh(false);

    pPoint->SetClampPU({3, kPart, QStringLiteral("13"), pOld->GetID()});
    EXPECT_TRUE(pOld->NeedsRefresh());
    pOld->SetNeedsRefresh(false);
    pNew->SetNeedsRefresh(false);
    pPoint->SetClampPU({3, kPart, QStringLiteral("13"), pNew->GetID()});
    ASSERT_EQ(pPoint->GetClampPUs().size(), 1u);
    EXPECT_EQ(pPoint->GetClampPUs()[0].nPU, pNew->GetID());
    EXPECT_TRUE(pOld->NeedsRefresh());
    EXPECT_TRUE(pNew->NeedsRefresh());

    // Another clamp, and entries without a part, are entries of their own.
    pPoint->SetClampPU({3, kPart, QStringLiteral("14"), pOld->GetID()});
    pPoint->SetClampPU({0, QUuid(), QStringLiteral("13"), pOld->GetID()});
    pPoint->SetClampPU({0, QUuid(), QStringLiteral("13"), pNew->GetID()});
    EXPECT_EQ(pPoint->GetClampPUs().size(), 4u);

    EXPECT_TRUE(pPoint->RemoveClampPUOfNode(pOld->GetID()));
    EXPECT_EQ(pPoint->GetClampPUs()[1].sClamp, QStringLiteral("13"));
    EXPECT_EQ(pPoint->GetClampPUs()[1].nPU, pOld->GetID());
    EXPECT_FALSE(pPoint->RemoveClampPUOfNode(4711));
}

TEST_F(ConPointTest, RecordIsByteExactAndFindsItsLinesAgain)
{
    AddApparatusOfPart();
    CSimpleLine* pA = AddLine(1, CDPoint(0, 0), CDPoint(10, 0));
    CSimpleLine* pB = AddLine(2, CDPoint(10, 0), CDPoint(10, 10));
    AddLine(3, CDPoint(10, 0), CDPoint(20, 0), nullptr, m_pOther);
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);
    pPoint->AddLine(pA);
    pPoint->AddLine(pB);
    pPoint->SetClampPU({3, kPart, QStringLiteral("13"), 9});
    pPoint->SetClampPU({0, QUuid(), QStringLiteral("А1"), 8});

    omemstream out;
    pPoint->Save(out);
    omemstream expected;
    for (std::uint32_t n : {3u, 2u, 1u, 2u, 0u, 0u, 0u, 0u, 0u})
        WriteValue(expected, n);
    pPoint->GetGraphic()->Save(expected);
    WriteValue(expected, std::uint32_t(2));
    WriteValue(expected, std::uint32_t(3));
    WriteValue(expected, kPart);
    WriteString(expected, QStringLiteral("13"));
    WriteValue(expected, std::uint32_t(9));
    WriteValue(expected, std::uint32_t(0));
    expected.write(QByteArray(16, char(0xFF)).constData(), 16);
    WriteString(expected, QStringLiteral("А1"));
    WriteValue(expected, std::uint32_t(8));
    WriteValue(expected, std::uint32_t(0));
    ASSERT_EQ(out.bytes(), expected.bytes());

    // Loaded back with a third id of a line of another sheet and a fourth of no line: both
    // skipped, the point kept.
    QByteArray bytes = out.bytes();
    bytes.replace(4, 12, QByteArray("\x04\0\0\0\x01\0\0\0\x02\0\0\0", 12));
    bytes.insert(16, QByteArray("\x03\0\0\0\x63\0\0\0", 8));
    bytes.prepend(QByteArray("\x01\0\0\0", 4));
    auto pPoints = LoadPoints(bytes, CProject::kFormatVersion);
    ASSERT_EQ(pPoints->GetCount(), 1u);
    const auto* pLoaded = dynamic_cast<const CConPoint*>(pPoints->GetItems().front().get());
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->GetLines(), (std::vector<CLineBase*>{pA, pB}));
    EXPECT_EQ(pLoaded->GetClampPUs(), pPoint->GetClampPUs());
    omemstream again;
    pLoaded->Save(again);
    EXPECT_EQ(again.bytes(), out.bytes());
}

// A point record of version v as the older writers laid it out, after the type tag.
QByteArray OldRecord(std::uint32_t v, std::uint32_t nSheet)
{
    omemstream out;
    WriteValue(out, std::uint32_t(1)); // lines
    WriteValue(out, std::uint32_t(1));
    if (v >= 111)
        WriteValue(out, std::int32_t(0)); // symbol kind index
    WriteValue(out, std::uint32_t(0));    // symbol
    WriteValue(out, std::int32_t(0));     // clamp
    if (v >= 101)
        WriteValue(out, std::uint32_t(0)); // clamp object
    if (v >= 284)
        WriteValue(out, std::uint32_t(0)); // special symbol
    if (v >= 194 && v <= 201)
        WriteValue(out, std::uint32_t(0xAAAAAAAA));
    if (v >= 201 && v <= 217) {
        WriteValue(out, std::uint32_t(0xBBBBBBBB));
        WriteValue(out, std::uint32_t(0xCCCCCCCC));
    }
    WriteValue(out, std::uint32_t(50));
    WriteValue(out, nSheet);
    WriteValue(out, 0.0);
    WriteCDPoint(out, CDPoint());
    WriteCDPoint(out, CDPoint(0, 0));
    if (v > 206)
        WriteValue(out, std::int32_t(0));
    if (v >= 303) {
        WriteValue(out, std::uint32_t(1));
        if (v >= 307) {
            WriteValue(out, std::uint32_t(3));
            WriteValue(out, kPart);
        }
        WriteString(out, QStringLiteral("13"));
        WriteValue(out, std::uint32_t(9));
    }
    if (v >= 306)
        WriteValue(out, std::uint32_t(0));
    return out.bytes();
}

TEST_F(ConPointTest, EveryVersionGateReadsItsFieldsAndNothingMore)
{
    AddApparatusOfPart();
    CSimpleLine* pLine = AddLine(1, CDPoint(0, 0), CDPoint(10, 0));
    for (std::uint32_t v : {100u, 101u, 110u, 111u, 193u, 194u, 200u,
                            201u, 202u, 206u, 207u, 217u, 218u, 283u,
                            284u, 302u, 303u, 305u, 306u, 307u, CProject::kFormatVersion}) {
        SCOPED_TRACE(v);
        QByteArray bytes("\x01\0\0\0\x03\0\0\0", 8);
        bytes += OldRecord(v, m_pSheet->GetID());
        QStringList messages;
        auto pPoints = LoadPoints(bytes, v, &messages);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_EQ(pPoints->GetCount(), 1u);
        const auto* pPoint = dynamic_cast<const CConPoint*>(pPoints->GetItems().front().get());
        EXPECT_EQ(pPoint->GetLines(), std::vector<CLineBase*>{pLine});
        ASSERT_EQ(pPoint->GetClampPUs().size(), v >= 303 ? 1u : 0u);
        if (v >= 303) {
            EXPECT_EQ(pPoint->GetClampPUs()[0].partGUID, v >= 307 ? kPart : QUuid());
        }
    }
}

TEST_F(ConPointTest, DamagedCountsAndPlugInConnectionsRefuseTheStream)
{
    QByteArray tooManyLines("\x01\0\0\0\x03\0\0\0\xff\xff\0\0", 12);
    tooManyLines += QByteArray(16, 0);
    QByteArray plugIn("\x01\0\0\0\x03\0\0\0", 8);
    QByteArray record = OldRecord(CProject::kFormatVersion, m_pSheet->GetID());
    record.chop(4);
    plugIn += record + QByteArray("\x01\0\0\0\x07\0\0\0", 8);
    for (const QByteArray& bytes : {tooManyLines, plugIn}) {
        CPContainer points;
        points.SetOwner(&m_project);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        EXPECT_THROW(points.Load(ls), CVXError);
        EXPECT_EQ(points.GetCount(), 0u);
    }
}

TEST_F(ConPointTest, AttachmentsAreComparedByClassIdAndClamp)
{
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);
    CFirstSymbol symbol(7, CUGOBase::kCircuitSymbol);
    CFirstSymbol sameID(7, CUGOBase::kCircuitSymbol);
    CSecondSymbol otherClass(7, CUGOBase::kCircuitSymbol);
    EXPECT_FALSE(pPoint->IsAttachedToClamp(&symbol, 3));

    // Without a symbol, the clamps the plug-in connection is plugged onto.
    auto pPlugIn = std::make_unique<CPlugInConnection>();
    pPlugIn->AddClamp(&symbol, 3);
    pPlugIn->AddClamp(&otherClass, 4);
    EXPECT_EQ(pPlugIn->FindOtherSymbol(7), nullptr);
    EXPECT_EQ(pPlugIn->GetLastClamp()->pSymbol, &otherClass);
    pPoint->SetPlugInConnection(std::move(pPlugIn));
    EXPECT_TRUE(pPoint->IsAttachedToClamp(&symbol, 3));
    EXPECT_FALSE(pPoint->IsAttachedToClamp(&sameID, 3));
    EXPECT_FALSE(pPoint->IsAttachedToClamp(&symbol, 4));

    pPoint->SetSymbol(&symbol, 3);
    EXPECT_TRUE(pPoint->IsAttachedToClamp(&sameID, 3));
    EXPECT_TRUE(pPoint->IsAttachedToClamp(&sameID, -1));
    EXPECT_FALSE(pPoint->IsAttachedToClamp(&sameID, 4));
    EXPECT_FALSE(pPoint->IsAttachedToClamp(&otherClass, 3));
    // A point indexed with a plug-in connection takes its first clamp's number.
    pPoint->SetSymbol(nullptr, 5);
    EXPECT_EQ(pPoint->GetClampNumber(), 3);
    pPoint->SetPlugInConnection(nullptr);
    pPoint->SetSymbol(nullptr, 3);
    EXPECT_EQ(pPoint->GetClampNumber(), 0);

    CTestClamp clamp(30, m_pSheet, CDPoint(10, 0), 1);
    CTestClamp otherClamp(31, m_pSheet, CDPoint(10, 0), 1);
    pPoint->SetClampObject(&clamp);
    EXPECT_TRUE(pPoint->IsAttachedTo(&clamp));
    EXPECT_FALSE(pPoint->IsAttachedTo(&otherClamp));
    CSpecSymbWithPoint mark(40, m_pSheet, CSpecSymbWithPoint::kCableMark);
    EXPECT_FALSE(pPoint->IsLinkedTo(&mark));
    pPoint->SetSpecialSymbol(&mark);
    EXPECT_TRUE(pPoint->IsLinkedTo(&mark));

    // The record names what the point is attached to.
    omemstream out;
    pPoint->SetSymbol(&symbol, 3);
    pPoint->Save(out);
    omemstream expected;
    for (std::uint32_t n : {3u, 0u, 5u, 7u, 3u, 30u, 40u})
        WriteValue(expected, n);
    EXPECT_EQ(out.bytes().left(28), expected.bytes());
}

TEST_F(ConPointTest, GroupLinesAndGroupCablesCarryNoNodeAtThePoint)
{
    CPU* pA = m_project.GetPUContainer().AddPU();
    CConPoint* pPoint = AddPoint(CDPoint(10, 0), 50);
    pPoint->AddLine(AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pA));
    EXPECT_EQ(pPoint->GetPUs(), std::vector<CPU*>{pA});

    CFirstSymbol cable(8, CUGOBase::kGroupCable);
    pPoint->SetSymbol(&cable, 1);
    EXPECT_TRUE(pPoint->GetPUs().empty());
    pPoint->SetSymbol(nullptr, 0);

    auto pGroup =
        std::make_unique<CGroupLine>(CLineBase::kLineKindIndex, 2, m_pSheet, CDPoint(10, 0),
                                     CDPoint(10, 30), &m_project.GetLContainer());
    pGroup->AddWire()->MarkPUChange(pA, false);
    pPoint->AddLine(m_project.GetLContainer().AddLine(std::move(pGroup)));
    EXPECT_TRUE(pPoint->GetPUs().empty());
}

} // namespace

TEST_F(ConPointTest, SymbolIndexTellsClassesAndClampsApart)
{
    CPContainer& points = m_project.GetPContainer();
    CFirstSymbol first(7, CUGOBase::kCircuitSymbol);
    CSecondSymbol second(7, CUGOBase::kCircuitSymbol);
    CConPoint* pA = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    CConPoint* pB = AddPointOn(m_pOther, CDPoint(20, 0), 51);
    EXPECT_TRUE(pA->AttachToSymbol(nullptr, &first, 1));
    EXPECT_FALSE(pA->AttachToSymbol(nullptr, &first, 1));
    EXPECT_TRUE(pB->AttachToSymbol(nullptr, &second, 1));
    EXPECT_EQ(points.FindConPointOfObject(&first, 1), pA);
    EXPECT_EQ(points.FindConPointOfObject(&second, 1), pB);
    EXPECT_EQ(points.FindConPointOfObject(&first, 2), nullptr);
    EXPECT_EQ(points.GetPointsOfSymbol(&second), std::vector<CConPoint*>{pB});

    // Moving to another clamp re-enters the point under it.
    EXPECT_TRUE(pA->AttachToSymbol(nullptr, &first, 2));
    EXPECT_EQ(points.FindConPointOfObject(&first, 1), nullptr);
    EXPECT_EQ(points.FindConPointOfObject(&first, 2), pA);
    EXPECT_EQ(points.GetSymbolIndex().size(), 2u);

    // Detaching compares the clamp unless 0 is given.
    EXPECT_FALSE(pA->DetachFromSymbol(&first, 1));
    EXPECT_TRUE(pA->DetachFromSymbol(&first, 0));
    EXPECT_FALSE(pA->HasSymbol());
    EXPECT_EQ(pA->GetClampNumber(), 0);
    EXPECT_EQ(points.FindConPointOfObject(&first, 2), nullptr);

    // An erased point leaves every index.
    points.RemoveSheetConnections(m_pOther);
    EXPECT_TRUE(points.GetSymbolIndex().empty());
    EXPECT_EQ(points.FindConPointOfObject(&second, 1), nullptr);
}

TEST_F(ConPointTest, PlugInClampsAreFoundThroughTheirPoint)
{
    CPContainer& points = m_project.GetPContainer();
    CFirstSymbol symbol(7, CUGOBase::kConnectionDiagramSymbol);
    CSecondSymbol other(8, CUGOBase::kConnectionDiagramSymbol);
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    auto pPlugIn = std::make_unique<CPlugInConnection>();
    pPlugIn->AddClamp(&symbol, 2);
    pPoint->SetPlugInConnection(std::move(pPlugIn));
    // Indexed under its first clamp, whose number the point takes.
    EXPECT_EQ(pPoint->GetClampNumber(), 2);
    pPoint->AddPlugInClamp(nullptr, &symbol, 5);
    pPoint->AddPlugInClamp(nullptr, &other, 1);

    EXPECT_EQ(points.FindConPointOfObject(&symbol, 2), pPoint);
    EXPECT_EQ(points.FindConPointOfSymbolClamp(&symbol, 5), pPoint);
    EXPECT_EQ(points.FindConPointOfSymbolClamp(&other, 1), pPoint);
    EXPECT_EQ(points.FindConPointOfSymbolClamp(&symbol, 3), nullptr);
    // The point's own clamp number decides in the symbol index.
    EXPECT_NE(points.FindSymbolIndexEntry(7, typeid(symbol), 2), points.GetSymbolIndex().end());
    EXPECT_EQ(points.FindSymbolIndexEntry(7, typeid(symbol), 5), points.GetSymbolIndex().end());
    EXPECT_EQ(points.FindSymbolIndexEntry(7, typeid(other), 2), points.GetSymbolIndex().end());

    // Detaching from one symbol drops the plug-in connection and its reference.
    EXPECT_TRUE(pPoint->DetachFromSymbol(&other, 1));
    EXPECT_EQ(pPoint->GetPlugInConnection(), nullptr);
    EXPECT_EQ(points.FindConPointOfSymbolClamp(&other, 1), nullptr);
    EXPECT_FALSE(pPoint->DetachFromSymbol(&other, 1));
    // The connection's other clamps left the plug-in index with it.
    EXPECT_TRUE(points.GetPlugInIndex().empty());
}

TEST_F(ConPointTest, ClampObjectsAndSpecialSymbolsTakeOnlyTheirLineKind)
{
    CPContainer& points = m_project.GetPContainer();
    CPU* pPU = m_project.GetPUContainer().AddPU();
    CSimpleLine* pLine = AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pPU);
    CTestClamp clamp(30, m_pSheet, CDPoint(10, 0), 1);
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    pPoint->AddLine(pLine);
    CSpecSymbWithPoint mark(40, m_pSheet, CSpecSymbWithPoint::kCableMark);
    EXPECT_FALSE(pPoint->LinkObject(nullptr, &mark));

    pLine->m_bRefresh = false;
    EXPECT_TRUE(pPoint->AttachToClampObject(nullptr, &clamp));
    EXPECT_FALSE(pPoint->AttachToClampObject(nullptr, &clamp));
    EXPECT_TRUE(pLine->m_bRefresh);
    EXPECT_TRUE(pLine->m_bRedraw);
    EXPECT_EQ(points.GetPUOfUGOClamp(&clamp), pPU);
    EXPECT_EQ(points.FindPointOfClampSymbol(&clamp), pPoint);
    EXPECT_FALSE(pPoint->CanHoldSymbol());

    // The first point entered under a clamp symbol stays there.
    CConPoint* pSecond = AddPointOn(m_pSheet, CDPoint(10, 0), 51);
    pSecond->AttachToClampObject(nullptr, &clamp);
    EXPECT_EQ(points.GetClampSymbolIndex().at(30), pPoint);

    pPoint->ClearAttachments(nullptr);
    EXPECT_FALSE(pPoint->HasClampObject());
    EXPECT_EQ(points.GetClampSymbolIndex().count(30), 0u);

    CConPoint* pGroupEnd = AddPointOn(m_pSheet, CDPoint(30, 0), 52);
    auto pGroup =
        std::make_unique<CGroupLine>(CLineBase::kLineKindIndex, 9, m_pSheet, CDPoint(30, 0),
                                     CDPoint(30, 10), &m_project.GetLContainer());
    CLineBase* pGroupLine = m_project.GetLContainer().AddLine(std::move(pGroup));
    pGroupEnd->AddLine(pGroupLine);
    EXPECT_FALSE(pGroupEnd->AttachToClampObject(nullptr, &clamp));
    EXPECT_TRUE(pGroupEnd->LinkObject(nullptr, &mark));
    EXPECT_EQ(points.FindPointOfSpecSymbol(&mark), pGroupEnd);
    EXPECT_EQ(points.GetSpecSymbolIndex().at(40), pGroupEnd);
    CConPoint* pFound = nullptr;
    mark.SetAttachPoint(CDPoint(30, 0));
    EXPECT_TRUE(points.CanLinkSpecSymbol(pGroupLine, &mark, pFound));
    EXPECT_EQ(pFound, pGroupEnd);
    EXPECT_FALSE(points.CanLinkSpecSymbol(pLine, &mark, pFound));
}

TEST_F(ConPointTest, APointKeepsItsCableMarkThroughSaveAndLoadAndLosesItWithTheMark)
{
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(30, 0), 52);
    pPoint->AddLine(m_project.GetLContainer().AddLine(
        std::make_unique<CGroupLine>(CLineBase::kLineKindIndex, 9, m_pSheet, CDPoint(30, 0),
                                     CDPoint(30, 10), &m_project.GetLContainer())));
    auto* pMark = static_cast<CSpecSymbWithPoint*>(m_project.GetCrossRefContainer().AddSymbol(
        std::make_unique<CSpecSymbWithPoint>(40, m_pSheet, CSpecSymbWithPoint::kCableMark)));
    ASSERT_TRUE(pPoint->LinkObject(nullptr, pMark));
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    pPoint->Save(out);

    auto pPoints = LoadPoints(out.bytes(), CProject::kFormatVersion);
    ASSERT_EQ(pPoints->GetCount(), 1u);
    const auto* pLoaded = dynamic_cast<const CConPoint*>(pPoints->GetItems().front().get());
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->GetSpecialSymbol(), pMark);
    EXPECT_EQ(pPoints->FindPointOfSpecSymbol(pMark), pLoaded);

    // Without its mark the point is dropped, and says so.
    pPoints.reset();
    pPoint->SetSpecialSymbol(nullptr);
    const auto pRemoved = m_project.GetCrossRefContainer().RemoveSymbol(40, false);
    ASSERT_EQ(pRemoved.get(), pMark);
    QStringList messages;
    EXPECT_EQ(LoadPoints(out.bytes(), CProject::kFormatVersion, &messages)->GetCount(), 0u);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(ConPointTest, LinesJoinByTheConnectionRules)
{
    auto* pDiagram = dynamic_cast<CGraphSheet*>(
        m_project.GetDocuments().CreateDocument(1)->AddSheet("Схема соединений"));
    ASSERT_TRUE(pDiagram);
    ASSERT_FALSE(dynamic_cast<CSheetE3*>(pDiagram));
    ASSERT_TRUE(dynamic_cast<CSheetE3*>(m_pSheet));
    for (CGraphSheet* pSheet : {m_pSheet, pDiagram}) {
        SCOPED_TRACE(pSheet == m_pSheet ? "circuit" : "diagram");
        const std::uint32_t n = pSheet == m_pSheet ? 10 : 20;
        CConPoint* pPoint = AddPointOn(pSheet, CDPoint(10, 0), 50 + n);
        EXPECT_TRUE(pPoint->ConnectLine(
            nullptr, AddLine(n + 1, CDPoint(0, 0), CDPoint(10, 0), nullptr, pSheet), false, false));
        EXPECT_TRUE(pPoint->ConnectLine(
            nullptr, AddLine(n + 2, CDPoint(10, 0), CDPoint(10, 10), nullptr, pSheet), false,
            false));
        // A third line across neither is a T-junction of simple lines: only on circuits.
        CSimpleLine* pCross = AddLine(n + 3, CDPoint(10, 0), CDPoint(15, 5), nullptr, pSheet);
        EXPECT_EQ(pPoint->CanConnectLine(pCross), pSheet == m_pSheet);
        CSimpleLine* pInLine = AddLine(n + 4, CDPoint(10, 0), CDPoint(20, 0), nullptr, pSheet);
        EXPECT_TRUE(pPoint->CanConnectLine(pInLine));
        EXPECT_TRUE(pPoint->ConnectLine(nullptr, pInLine, false, false));
        EXPECT_FALSE(pPoint->ConnectLine(nullptr, pInLine, false, false));
    }

    // Group lines at a symbol clamp only where the clamp number repeats.
    CConPoint* pClampPoint = AddPointOn(m_pSheet, CDPoint(50, 0), 70);
    CRepeatedClampSymbol symbol(7, CUGOBase::kCircuitSymbol);
    pClampPoint->AttachToSymbol(nullptr, &symbol, 1);
    CGroupLine group(CLineBase::kLineKindIndex, 80, m_pSheet, CDPoint(50, 0), CDPoint(50, 10),
                     &m_project.GetLContainer());
    EXPECT_FALSE(pClampPoint->CanConnectLine(&group));
    pClampPoint->AttachToSymbol(nullptr, &symbol, 2);
    EXPECT_TRUE(pClampPoint->IsClampNumberRepeated());
    EXPECT_TRUE(pClampPoint->CanConnectLine(&group));
}

TEST_F(ConPointTest, RemovingALineMergesTheTwoLeftInLine)
{
    CPU* pPU = m_project.GetPUContainer().AddPU();
    CSimpleLine* pLeft = AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pPU);
    CSimpleLine* pRight = AddLine(2, CDPoint(10, 0), CDPoint(20, 0), pPU);
    CSimpleLine* pBranch = AddLine(3, CDPoint(10, 0), CDPoint(10, 10), pPU);
    pRight->m_Text.SetText(QStringLiteral("L1"));
    CConPoint* pFar = AddPointOn(m_pSheet, CDPoint(20, 0), 49);
    pFar->AddLine(pRight);
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    for (CSimpleLine* p : {pLeft, pRight, pBranch})
        pPoint->AddLine(p);

    // Without the merge flag the two stay.
    ASSERT_TRUE(pPoint->RemoveLine(pBranch, false));
    EXPECT_EQ(pPoint->GetLines().size(), 2u);
    pPoint->AddLine(pBranch);

    ASSERT_TRUE(pPoint->RemoveLine(pBranch, true));
    EXPECT_TRUE(pPoint->GetLines().empty());
    EXPECT_EQ(m_project.GetLContainer().FindLine(2), nullptr);
    EXPECT_TRUE(SamePoint(pLeft->GetStart(), CDPoint(0, 0)));
    EXPECT_TRUE(SamePoint(pLeft->GetEnd(), CDPoint(20, 0)));
    EXPECT_EQ(pLeft->m_Text.GetText(), QStringLiteral("L1"));
    EXPECT_EQ(pFar->GetLines(), std::vector<CLineBase*>{pLeft});

    // Lines at an angle are not merged.
    CSimpleLine* pUp = AddLine(4, CDPoint(20, 0), CDPoint(20, 10));
    CSimpleLine* pDown = AddLine(5, CDPoint(20, 0), CDPoint(20, -10));
    pFar->AddLine(pUp);
    pFar->AddLine(pDown);
    ASSERT_TRUE(pFar->RemoveLine(pDown, true));
    EXPECT_EQ(pFar->GetLines().size(), 2u);
}

TEST_F(ConPointTest, RepeatedClampsKeepTheirNodesPerEntry)
{
    CPU* pA = m_project.GetPUContainer().AddPU();
    CPU* pB = m_project.GetPUContainer().AddPU();
    CPU* pStale = m_project.GetPUContainer().AddPU();
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    pPoint->AddLine(AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pA));
    pPoint->AddLine(AddLine(2, CDPoint(10, 0), CDPoint(20, 0), pB));
    CRepeatedClampSymbol symbol(7, CUGOBase::kCircuitSymbol);
    pPoint->AttachToSymbol(nullptr, &symbol, 1);
    // Clamp 1 occurs once: the node is that of the first line.
    EXPECT_FALSE(pPoint->IsClampNumberRepeated());
    EXPECT_EQ(pPoint->FindClampPU(3, kPart, QStringLiteral("13")), pA);

    pPoint->AttachToSymbol(nullptr, &symbol, 2);
    pPoint->SetClampPUByNode(3, kPart, QStringLiteral("13"), pB);
    pPoint->SetClampPUByNode(3, kPart, QStringLiteral("9"), pStale);
    pPoint->SetClampPUByNode(3, kPart, QStringLiteral("10"), pB);
    EXPECT_EQ(pPoint->GetPUs(), (std::vector<CPU*>{pB, pStale}));
    EXPECT_TRUE(pPoint->CarriesPU(pStale->GetID()));
    EXPECT_EQ(pPoint->GetClampNamesOfPU(pB->GetID()),
              (QStringList{QStringLiteral("13"), QStringLiteral("10")}));
    EXPECT_EQ(pPoint->GetUnassignedPUs(3, kPart, QStringLiteral("13")), std::vector<CPU*>{pA});

    EXPECT_EQ(pPoint->FindClampPU(3, kPart, QStringLiteral("13")), pB);
    EXPECT_EQ(pPoint->FindClampPU(0, QUuid(), QString()), pB);
    EXPECT_EQ(pPoint->FindClampPU(0, QUuid(), QStringLiteral("13")), nullptr);
    // No wire here carries the entry's node: the entry goes.
    EXPECT_EQ(pPoint->FindClampPU(3, kPart, QStringLiteral("9")), nullptr);
    EXPECT_EQ(pPoint->GetClampPUNames(), (QStringList{QStringLiteral("13"), QStringLiteral("10")}));

    std::vector<CConPoint::CClampPU> sorted;
    pPoint->CopyClampPUsTo(sorted, true);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].sClamp, QStringLiteral("13"));

    pB->SetNeedsRefresh(false);
    EXPECT_TRUE(pPoint->RemoveClampPU(0, QUuid(), QStringLiteral("13")));
    EXPECT_TRUE(pB->NeedsRefresh());
    EXPECT_EQ(pPoint->GetClampPUNames(), QStringList{QStringLiteral("10")});

    CConPoint* pCopy = AddPointOn(m_pSheet, CDPoint(30, 0), 51);
    pCopy->AddLine(AddLine(3, CDPoint(30, 0), CDPoint(40, 0), pA));
    pCopy->CopyCarriedClampPUs(*pPoint);
    EXPECT_FALSE(pCopy->HasClampPUs());
    pCopy->CopyClampPUs(*pPoint);
    EXPECT_EQ(pCopy->GetClampPUs(), pPoint->GetClampPUs());
}

TEST_F(ConPointTest, ReleasedLineTakesTheClampObjectAlong)
{
    CSimpleLine* pLine = AddLine(1, CDPoint(0, 0), CDPoint(10, 0));
    pLine->CommitEnds(pLine->GetStart(), pLine->GetEnd());
    CTestClamp clamp(30, m_pSheet, CDPoint(10, 0), 1);
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    pPoint->AddLine(pLine);
    pPoint->AttachToClampObject(nullptr, &clamp);

    pLine->m_bEditing = true;
    pLine->SetEnd(CDPoint(12, 3));
    pPoint->ReleaseLine(nullptr, pLine);
    EXPECT_TRUE(SamePoint(clamp.GetConnectionPoint(), CDPoint(12, 3)));
    EXPECT_FALSE(pPoint->HasClampObject());
    EXPECT_TRUE(pPoint->GetLines().empty());
    EXPECT_TRUE(pPoint->NeedsNoJunctionMark());
}

TEST_F(ConPointTest, RemovedSymbolLeavesItsPointAndItsLine)
{
    CFirstSymbol ground(7, CConPoint::kGroundSymbol);
    CSimpleLine* pLine = AddLine(1, CDPoint(0, 0), CDPoint(10, 0));
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    pPoint->AddLine(pLine);
    EXPECT_TRUE(pPoint->AttachToSymbol(nullptr, &ground, 1));
    EXPECT_TRUE(pLine->m_bRefresh);

    pPoint->OnSymbolClampRemoved(nullptr, &ground, 1);
    EXPECT_FALSE(pPoint->HasSymbol());
    EXPECT_TRUE(pPoint->GetLines().empty());

    pPoint->AddLine(pLine);
    pPoint->AttachToSymbol(nullptr, &ground, 1);
    ground.m_bEditing = true;
    pLine->m_bEditing = true;
    pPoint->GetGraphic()->m_bEditing = true;
    EXPECT_TRUE(pPoint->AllInEdit());
    pPoint->OnSymbolRemoved(nullptr, &ground);
    EXPECT_TRUE(pPoint->HasSymbol());
    pPoint->GetGraphic()->m_bEditing = false;
    pPoint->OnSymbolRemoved(nullptr, &ground);
    EXPECT_FALSE(pPoint->HasSymbol());
    EXPECT_EQ(pPoint->GetLines().size(), 1u);
}

TEST_F(ConPointTest, JunctionMarksByLinesAndAttachments)
{
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    EXPECT_TRUE(pPoint->NeedsNoJunctionMark());
    EXPECT_FALSE(pPoint->IsEmpty());
    for (std::uint32_t n = 1; n <= 3; ++n)
        pPoint->AddLine(AddLine(n, CDPoint(10, 0), CDPoint(10 + n, 5)));
    EXPECT_FALSE(pPoint->NeedsNoJunctionMark());
    pPoint->GetGraphic()->SetDotShown(true);
    EXPECT_FALSE(pPoint->IsPlainJunction());
    pPoint->RemoveLine(pPoint->GetLines().back());
    EXPECT_TRUE(pPoint->IsPlainJunction());
    EXPECT_TRUE(pPoint->NeedsNoJunctionMark());
    CFirstSymbol symbol(7, CUGOBase::kCircuitSymbol);
    pPoint->AttachToSymbol(nullptr, &symbol, 1);
    EXPECT_FALSE(pPoint->NeedsNoJunctionMark());
    EXPECT_FALSE(pPoint->IsPlainJunction());
    EXPECT_FALSE(pPoint->HasLineInEdit());
}

TEST_F(ConPointTest, ContainerCollectsNewCoincidentAndSegmentPoints)
{
    CPContainer& points = m_project.GetPContainer();
    CConPoint* p1 = AddPointOn(m_pSheet, CDPoint(10, 0), 1);
    CConPoint* p2 = AddPointOn(m_pSheet, CDPoint(10, 0), 2);
    AddPointOn(m_pSheet, CDPoint(10, 0), 3);
    AddPointOn(m_pOther, CDPoint(10, 0), 4);
    std::vector<CLineConnection*> ends;
    points.CollectCoincidentEnds(ends);
    EXPECT_EQ(ends, (std::vector<CLineConnection*>{p1, p1, p2}));

    EXPECT_EQ(points.GetPointsOnSegment(m_pSheet, CDPoint(0, 0), CDPoint(20, 0)).size(), 3u);
    EXPECT_TRUE(points.GetPointsOnSegment(m_pSheet, CDPoint(0, 1), CDPoint(20, 1)).empty());

    // New symbols from the end back to the first without the flag; other ends are skipped.
    p1->GetGraphic()->SetNewFlag(false);
    for (const auto& pItem : points.GetItems())
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get()); pPoint && pPoint != p1)
            pPoint->GetGraphic()->SetNewFlag(true);
    CCrossRefUGOSpecSymb ground(60, m_pSheet, 1);
    points.CreateSpecSymbolConnection(&ground);
    std::vector<CLCPUGOSimple*> symbols;
    points.CollectNewPointSymbols(symbols);
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols.back(), p2->GetGraphic());
    EXPECT_FALSE(p2->GetGraphic()->GetNewFlag());
    EXPECT_EQ(points.FindSpecSymbolOfKind(1), &ground);

    // A sheet's line ends go with it.
    points.RemoveSheetConnections(m_pSheet);
    ASSERT_EQ(points.GetCount(), 1u);
    EXPECT_EQ(points.GetItems().front()->GetSheet(0), m_pOther);
}

TEST_F(ConPointTest, PointsOfOneSymbolAreToldApart)
{
    CFirstSymbol symbol(7, CUGOBase::kCircuitSymbol);
    CFirstSymbol other(8, CUGOBase::kCircuitSymbol);
    AddPointOn(m_pSheet, CDPoint(10, 0), 50)->AttachToSymbol(nullptr, &symbol, 1);
    AddPointOn(m_pSheet, CDPoint(20, 0), 51)->AttachToSymbol(nullptr, &symbol, 2);
    AddPointOn(m_pSheet, CDPoint(30, 0), 52)->AttachToSymbol(nullptr, &other, 1);
    const CPContainer& points = m_project.GetPContainer();
    EXPECT_TRUE(points.AreOnSameSymbol(CDPoint(10, 0), CDPoint(20, 0), m_pSheet));
    EXPECT_FALSE(points.AreOnSameSymbol(CDPoint(10, 0), CDPoint(30, 0), m_pSheet));
    EXPECT_FALSE(points.AreOnSameSymbol(CDPoint(10, 0), CDPoint(20, 0), m_pOther));
}

TEST_F(ConPointTest, SymbolsOfNodesComeFromTheirSimpleLines)
{
    CPU* pA = m_project.GetPUContainer().AddPU();
    CPU* pB = m_project.GetPUContainer().AddPU();
    CFirstSymbol symbol(7, CUGOBase::kCircuitSymbol);
    CConPoint* pPoint = AddPointOn(m_pSheet, CDPoint(10, 0), 50);
    pPoint->AddLine(AddLine(1, CDPoint(0, 0), CDPoint(10, 0), pA));
    pPoint->AddLine(AddLine(2, CDPoint(10, 0), CDPoint(20, 0), pA));
    pPoint->AddLine(AddLine(3, CDPoint(10, 0), CDPoint(10, 9), pB));
    pPoint->AttachToSymbol(nullptr, &symbol, 1);
    std::vector<CUGOBase*> symbols;
    m_project.GetPContainer().GetSymbolsOfPUs(symbols, {pA});
    EXPECT_EQ(symbols, (std::vector<CUGOBase*>{&symbol, &symbol}));
    pPoint->GetGraphic()->m_bSuppressed = true;
    symbols.clear();
    m_project.GetPContainer().GetSymbolsOfPUs(symbols, {pA, pB});
    EXPECT_TRUE(symbols.empty());
}
