#include "main/nets/conpoint.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoclamp.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

namespace {

const QUuid kPart = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}"));

// The symbol and clamp classes are not built yet: minimal kinds stand for them.
class CFirstSymbol : public CUGOBase
{
public:
    CFirstSymbol(std::uint32_t nID, std::int32_t nKind) : CUGOBase(5, nID, nullptr), m_nKind(nKind)
    {
    }
    std::int32_t GetSymbolKind() const override { return m_nKind; }
    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}

private:
    std::int32_t m_nKind;
};

class CSecondSymbol : public CFirstSymbol
{
public:
    using CFirstSymbol::CFirstSymbol;
};

class CTestClamp : public CUGOClamp
{
public:
    using CUGOClamp::CUGOClamp;
    std::uint32_t Draw(Draxon::IDocument*, bool) override { return 0; }
    void SyncFromHost(Draxon::IDocument*, std::uint32_t) override {}
    void UpdatePlacement(Draxon::IDocument*, std::uint32_t) override {}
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
