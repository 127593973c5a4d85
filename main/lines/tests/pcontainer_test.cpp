#include "main/lines/pcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

namespace {

class PointIndex : public ::testing::Test
{
protected:
    PointIndex()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
        m_pOther = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 2"));
    }

    CConPoint* AddPoint(CGraphSheet* pSheet, const CDPoint& at, std::uint32_t nID)
    {
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, pSheet);
        pGraphic->SetPosition(at);
        auto pPoint = std::make_unique<CConPoint>(&points, std::move(pGraphic));
        points.AddToPointIndex(pPoint.get());
        return static_cast<CConPoint*>(points.AppendConnection(std::move(pPoint)));
    }

    CConPoint* Find(CGraphSheet* pSheet, CDPoint at)
    {
        CPointQuery query;
        InitLinePointQuery(query, pSheet, false, &at, nullptr);
        m_project.GetPContainer().FindAtPoint(query);
        return query.pFoundPoint;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

TEST_F(PointIndex, KeysAreTheZlibCrcOfTheRoundedCoordinates)
{
    // CRC-32 (ISO-HDLC) of the two little-endian doubles.
    EXPECT_EQ(CPContainer::KeyOf(CDPoint(0, 0)), 0xECBB4B55u);
    EXPECT_EQ(CPContainer::KeyOf(CDPoint(10, 20)), 0xB969599Fu);
}

TEST_F(PointIndex, FindsPointsOnlyAtRoundedCoordinatesOfTheirSheet)
{
    CConPoint* pA = AddPoint(m_pSheet, CDPoint(10.004, 20), 1);
    CConPoint* pB = AddPoint(m_pOther, CDPoint(10, 20), 2);
    EXPECT_EQ(Find(m_pSheet, CDPoint(10.0, 20.0)), pA);
    EXPECT_EQ(Find(m_pOther, CDPoint(10.0, 20.0)), pB);
    EXPECT_EQ(Find(m_pSheet, CDPoint(10.004, 20.0)), nullptr);
}

TEST_F(PointIndex, ReindexFollowsAMovedPointAndEraseLeavesNoEntry)
{
    CConPoint* pA = AddPoint(m_pSheet, CDPoint(1, 1), 1);
    pA->GetGraphic()->SetPosition(CDPoint(5, 5));
    EXPECT_EQ(Find(m_pSheet, CDPoint(1, 1)), nullptr);
    EXPECT_EQ(Find(m_pSheet, CDPoint(5, 5)), pA);
    CPContainer& points = m_project.GetPContainer();
    points.Erase(points.GetItems().empty()
                     ? CPContainer::Items::iterator()
                     : std::prev(const_cast<CPContainer::Items&>(points.GetItems()).end()));
    EXPECT_EQ(points.FirstIndex().size(), 0u);
    EXPECT_EQ(Find(m_pSheet, CDPoint(5, 5)), nullptr);
}

TEST_F(PointIndex, RecordRoundTripsByteExactly)
{
    AddPoint(m_pSheet, CDPoint(1.5, 2.25), 7);
    omemstream out;
    m_project.GetPContainer().Save(out);
    const QByteArray bytes(reinterpret_cast<const char*>(out.data()), int(out.size()));

    CPContainer loaded;
    loaded.SetOwner(&m_project);
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    ASSERT_TRUE(loaded.Load(ls));
    ASSERT_EQ(loaded.GetCount(), 1u);
    omemstream again;
    loaded.Save(again);
    EXPECT_EQ(again.bytes(), bytes);
    // count, type 3, no lines, symbol kind/id/clamp, clamp object, special symbol, graphic
    // (32 + 16 + 4), no entries, no plug-in connection.
    EXPECT_EQ(bytes.size(), 4 + 4 + 4 + 12 + 8 + 52 + 4 + 4);
}

TEST_F(PointIndex, UnknownTypeAndOverlongCountRefuseTheStream)
{
    for (const QByteArray& bytes : {QByteArray("\x01\0\0\0\x09\0\0\0\0\0\0\0", 12),
                                    QByteArray("\xff\xff\0\0\x03\0\0\0", 8)}) {
        CPContainer points;
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        EXPECT_THROW(points.Load(ls), CVXError);
    }
}

TEST_F(PointIndex, PointsWhoseKeysCollideAreNeverTakenForOneAnother)
{
    // Two points of the 0.01 grid with the same CRC-32.
    const CDPoint a(190.28, 871.38);
    const CDPoint b(69.53, 890.91);
    CDPoint ra = a;
    CDPoint rb = b;
    ra.Round(0);
    rb.Round(0);
    ASSERT_EQ(CPContainer::KeyOf(ra), CPContainer::KeyOf(rb));

    EXPECT_EQ(Find(m_pSheet, a), nullptr);
    CConPoint* pA = AddPoint(m_pSheet, a, 1);
    EXPECT_EQ(Find(m_pSheet, b), nullptr);
    CConPoint* pB = AddPoint(m_pSheet, b, 2);
    EXPECT_EQ(Find(m_pSheet, a), pA);
    EXPECT_EQ(Find(m_pSheet, b), pB);

    // Collecting every end at a point takes only that point's.
    CPointQuery query;
    CDPoint at = b;
    InitPointQuery(query, m_pSheet, &at, true, nullptr, false, false, false, false, false);
    EXPECT_TRUE(m_project.GetPContainer().FindAtPoint(query));
    EXPECT_EQ(query.foundEnds, std::vector<CLineConnection*>{pB});

    // Erasing one leaves the other findable.
    CPContainer& points = m_project.GetPContainer();
    auto& items = const_cast<CPContainer::Items&>(points.GetItems());
    points.Erase(items.begin());
    EXPECT_EQ(Find(m_pSheet, a), nullptr);
    EXPECT_EQ(Find(m_pSheet, b), pB);
}

TEST_F(PointIndex, DroppedRecordsAreReportedAndNeverStayInTheIndex)
{
    AddPoint(m_pSheet, CDPoint(3, 4), 7);
    omemstream one;
    m_project.GetPContainer().Save(one);
    const QByteArray point = one.bytes().mid(4);

    // A point naming a symbol the project lacks, one on a missing sheet, a special-symbol end
    // and a cross reference naming missing symbols: all dropped; the good point stays.
    QByteArray missingSymbol = point;
    missingSymbol[8] = 5; // kind index of circuit symbols
    missingSymbol[12] = 5;
    CLCPUGOSimple other(CLCPUGOSimple::kKindIndex, 8, nullptr);
    omemstream otherSheet;
    WriteValue(otherSheet, std::uint32_t(CLineConnection::kConPoint));
    otherSheet.write(point.constData() + 4, 24);
    omemstream graphic;
    other.Save(graphic);
    QByteArray graphicBytes = graphic.bytes();
    graphicBytes[4] = char(0x7F); // sheet id nobody has
    otherSheet.write(graphicBytes.constData(), std::size_t(graphicBytes.size()));
    otherSheet.write(point.constData() + 28 + graphicBytes.size(),
                     std::size_t(point.size() - 28 - graphicBytes.size()));

    omemstream out;
    WriteValue(out, std::uint32_t(5));
    out.write(missingSymbol.constData(), std::size_t(missingSymbol.size()));
    out.write(otherSheet.bytes().constData(), std::size_t(otherSheet.bytes().size()));
    WriteValue(out, std::uint32_t(CLineConnection::kSpecSymb));
    WriteValue(out, std::uint32_t(11));
    WriteValue(out, std::uint32_t(CLineConnection::kCrossRef));
    WriteValue(out, std::uint32_t(12));
    WriteValue(out, std::uint32_t(13));
    out.write(point.constData(), std::size_t(point.size()));
    const QByteArray bytes = out.bytes();

    CPContainer loaded;
    loaded.SetOwner(&m_project);
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(ls.m_messages.size(), 4);
    ASSERT_EQ(loaded.GetCount(), 1u);
    EXPECT_EQ(loaded.FirstIndex().size(), 1u);
    EXPECT_EQ(loaded.SecondIndex().size(), 0u);
    EXPECT_EQ(loaded.FirstIndex().begin()->second.pConnection, loaded.GetItems().front().get());
}

TEST_F(PointIndex, ARefusedRecordLeavesNoHalfReadEnd)
{
    AddPoint(m_pSheet, CDPoint(3, 4), 7);
    omemstream one;
    m_project.GetPContainer().Save(one);
    const QByteArray point = one.bytes().mid(4);
    // The same point with a terminal table this version cannot read.
    QByteArray withTable = point;
    withTable[28 + 48] = 1;

    omemstream out;
    WriteValue(out, std::uint32_t(2));
    out.write(point.constData(), std::size_t(point.size()));
    out.write(withTable.constData(), std::size_t(withTable.size()));
    const QByteArray bytes = out.bytes();

    CPContainer loaded;
    loaded.SetOwner(&m_project);
    imemstream in(bytes.constData(), std::size_t(bytes.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    EXPECT_THROW(loaded.Load(ls), CVXError);
    EXPECT_EQ(loaded.GetCount(), 1u);
    EXPECT_EQ(loaded.FirstIndex().size(), 1u);
}

TEST_F(PointIndex, CrossReferencePairsTakeOneKind)
{
    CPContainer& points = m_project.GetPContainer();
    CCrossRefUGO first(1, m_pSheet, 0);
    CCrossRefUGO second(2, m_pSheet, 0);
    first.SetAttachPoint(CDPoint(10, 10));
    second.SetAttachPoint(CDPoint(40, 10));
    auto* pRef = static_cast<CLCCrossRef*>(points.CreateCrossRefConnection(&first, &second));
    EXPECT_EQ(first.GetConnection(), pRef);
    EXPECT_EQ(second.GetConnection(), pRef);
    EXPECT_EQ(points.FindConnectionBySymbolId(2), pRef);

    // One sheet, one view: both are of the kind drawn with an arrow head.
    pRef->UpdatePairKind(nullptr, &first);
    EXPECT_EQ(first.GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_EQ(second.GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_FALSE(first.m_bRedrawMark);

    // Across sheets both wait to be drawn whole.
    pRef->SetSecondSymbol(nullptr);
    second.SetSheet(m_pOther);
    pRef->SetSecondSymbol(&second);
    pRef->UpdatePairKind(nullptr, &second);
    EXPECT_EQ(first.GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(second.GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_TRUE(first.m_bRedrawMark);
    pRef->RedrawSymbol(nullptr, &first);
    EXPECT_FALSE(first.m_bRedrawMark);
    EXPECT_TRUE(second.m_bRedrawMark);
}
} // namespace
