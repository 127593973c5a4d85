// The clamp and wire number table beside the node symbol of a point at a clamp of the apparatus
// K1, on the active sheet of the real host.

#include "main/symbols/tests/placedsymbolfixture.h"

#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/tablepoints.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/nets/pu.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"

namespace {

class TablePointTest : public CompositeApparatusFixture
{
protected:
    void SetUp() override
    {
        CompositeApparatusFixture::SetUp();
        m_pK1 = Bound(1, CDPoint(0, 0));
        m_pNet1 = Wire(m_pK1, 1);
        m_pNet2 = Wire(m_pK1, 2);
        m_pNet1->SetValue(CPU::kMarking, QStringLiteral("101"));
        m_pNet2->SetValue(CPU::kMarking, QStringLiteral("102"));
        // Clamp 2 stands for 14 and the contact's 23: their nodes are kept per clamp.
        CConPoint* pPoint2 = PointAtClamp(2);
        ASSERT_TRUE(pPoint2);
        const QUuid plain = m_pApparatus->GetParts().front().GetGUID();
        pPoint2->SetClampPU({9, plain, "14", m_pNet2->GetID()});
        pPoint2->SetClampPU({9, m_contact, "23", m_pNet2->GetID()});
    }

    CConPoint* PointAtClamp(std::int32_t nClamp)
    {
        for (const auto& pItem : m_project.GetPContainer().GetItems())
            if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
                pPoint && pPoint->GetSymbol() == m_pK1 && pPoint->GetClampNumber() == nClamp)
                return pPoint;
        return nullptr;
    }

    CMCTablePoint* AddTable(CConPoint& point, const CDPoint& origin, std::int32_t nMode)
    {
        CLCPUGOSimple* pSymbol = point.GetGraphic();
        pSymbol->SetTablePoint(std::make_unique<CMCTablePoint>(
            CMCTablePoint::kKindIndex, m_project.GetNewID(CMCTablePoint::kKindIndex), m_pSheet,
            pSymbol, origin, nMode));
        return pSymbol->GetTablePoint();
    }

    CUGOE3* m_pK1 = nullptr;
    CPU* m_pNet1 = nullptr;
    CPU* m_pNet2 = nullptr;
};

using Rows = CDrawTable::Rows;

} // namespace

// A circuit symbol lists the clamps at the point whatever the mode, labels in descending natural
// order under the header; a contact's clamp is labelled with its part.
TEST_F(TablePointTest, TheRowsListTheClampsAtThePointUnderTheHeader)
{
    CConPoint* pPoint2 = PointAtClamp(2);
    CConPoint* pPoint1 = PointAtClamp(1);
    ASSERT_TRUE(pPoint1 && pPoint2);
    const Rows header = {{"Номер зажима", "Номер провода"}};
    for (const std::int32_t nMode :
         {CMCTablePoint::kModeClampAtPoint, CMCTablePoint::kModeAllClamps}) {
        CMCTablePoint* pTable = AddTable(*pPoint2, CDPoint(30, 20), nMode);
        EXPECT_TRUE(pTable->FillRows()) << nMode;
        Rows expected = header;
        expected.push_back({"Контакт:23", m_pNet2->GetFullMarking()});
        expected.push_back({"14", m_pNet2->GetFullMarking()});
        EXPECT_EQ(pTable->GetCells(), expected) << nMode;
        // The same rows again change nothing.
        EXPECT_FALSE(pTable->FillRows()) << nMode;

        CMCTablePoint* pFirst = AddTable(*pPoint1, CDPoint(-30, 20), nMode);
        EXPECT_TRUE(pFirst->FillRows());
        expected = header;
        expected.push_back({"13", m_pNet1->GetFullMarking()});
        EXPECT_EQ(pFirst->GetCells(), expected) << nMode;
    }
}

// Drawn, the table shows every cell and a leader to the node symbol; a table standing on the
// node symbol's point has no leader, and moving it draws the leader.
TEST_F(TablePointTest, TheDrawnTableShowsItsCellsAndALeaderToThePoint)
{
    CConPoint* pPoint = PointAtClamp(2);
    ASSERT_TRUE(pPoint);
    const CDPoint at = pPoint->GetGraphic()->GetPosition();
    CMCTablePoint* pTable = AddTable(*pPoint, at, CMCTablePoint::kModeClampAtPoint);
    EXPECT_EQ(pTable->Rebuild(m_pDoc), 0u) << "a table never drawn has nothing to rebuild";
    const std::uint32_t nMacro = pTable->Draw(m_pDoc, true);
    ASSERT_NE(nMacro, 0u);
    const auto collect = [&](Draxon::EObjType eType) {
        std::vector<const Draxon::IDrawingObject*> found;
        std::function<void(Draxon::IDrawingObject*)> walk = [&](Draxon::IDrawingObject* p) {
            for (Draxon::IDrawingObject* pChild : p->Children()) {
                if (pChild->Type() == eType)
                    found.push_back(pChild);
                walk(pChild);
            }
        };
        walk(m_pDoc->Object(pTable->GetReference()));
        return found;
    };
    QStringList texts;
    for (const auto* pText : collect(Draxon::EObjType::Text))
        texts << pText->Data().sText;
    EXPECT_EQ(texts, QStringList({"Номер зажима", "Номер провода", "Контакт:23",
                                  m_pNet2->GetFullMarking(), "14", m_pNet2->GetFullMarking()}));
    const auto leaders = [&] {
        int n = 0;
        for (const auto* pSegment : collect(Draxon::EObjType::Segment))
            n += pSegment->Data().style.nLineStyle == 0;
        return n;
    };
    EXPECT_EQ(leaders(), 0);

    pTable->MoveTableTo(m_pDoc, at + CDPoint(20.004, 10));
    EXPECT_DOUBLE_EQ(pTable->GetOrigin().x, at.x + 20.0);
    EXPECT_EQ(leaders(), 1);
    EXPECT_EQ(collect(Draxon::EObjType::Text).size(), 6u);
}

// The node symbol's record carries its table point: the drawn table's fields, the origin and,
// from version 307, the mode; older tables list every clamp. A short record fails the load.
TEST_F(TablePointTest, TheTableRecordFollowsTheNodeSymbolsRecord)
{
    CConPoint* pPoint = PointAtClamp(2);
    ASSERT_TRUE(pPoint);
    CMCTablePoint* pTable =
        AddTable(*pPoint, CDPoint(30.5, 20.25), CMCTablePoint::kModeClampAtPoint);
    ASSERT_TRUE(pTable->FillRows());
    omemstream out;
    pPoint->GetGraphic()->Save(out);
    const QByteArray record = out.bytes();
    omemstream table;
    pTable->Save(table);
    omemstream tail;
    WriteValue(tail, std::int32_t(1));
    tail.write(table.bytes().constData(), table.bytes().size());
    EXPECT_TRUE(record.endsWith(tail.bytes()));
    omemstream fields;
    WriteValue(fields, 30.5);
    WriteValue(fields, 20.25);
    WriteValue(fields, std::int32_t(0));
    EXPECT_TRUE(table.bytes().endsWith(fields.bytes()));

    struct SCase
    {
        std::uint32_t nVersion;
        qsizetype nCut;
        std::int32_t nMode;
    };
    for (const SCase& c :
         {SCase{CProject::kFormatVersion, 0, 0}, SCase{307, 0, 0}, SCase{306, 4, 1}}) {
        const QByteArray bytes = record.left(record.size() - c.nCut);
        CLCPUGOSimple loaded(CLCPUGOSimple::kKindIndex, 0, nullptr);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, c.nVersion, &m_project);
        loaded.Load(ls);
        EXPECT_EQ(in.remaining(), 0u) << c.nVersion;
        ASSERT_TRUE(loaded.GetTablePoint()) << c.nVersion;
        EXPECT_EQ(loaded.GetTablePoint()->Mode(), c.nMode) << c.nVersion;
        EXPECT_EQ(loaded.GetTablePoint()->GetOrigin().x, 30.5) << c.nVersion;
        EXPECT_EQ(loaded.GetTablePoint()->GetCells(), pTable->GetCells()) << c.nVersion;
        EXPECT_EQ(loaded.GetTablePoint()->GetNodeSymbol(), &loaded) << c.nVersion;
    }
    for (const qsizetype nCut : {1, 9}) {
        const QByteArray bytes = record.left(record.size() - nCut);
        CLCPUGOSimple loaded(CLCPUGOSimple::kKindIndex, 0, nullptr);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        EXPECT_THROW(loaded.Load(ls), CVXError) << nCut;
    }
}

// A table of the clamp at the point keeps a point without lines while the symbol is attached;
// deleting the table lets the point go. A table of every clamp keeps nothing.
TEST_F(TablePointTest, ATableOfTheClampKeepsThePointUntilItIsDeleted)
{
    CUGOE3* pK2 = AddSymbol(2, CDPoint(0, 50), "K2", {Ref{1, "13", {}}});
    CPContainer& points = m_project.GetPContainer();
    CConPoint* pPoint =
        points.AddPointAtSymbolClamp(m_pDoc, pK2, CDPointID(pK2->GetClampPoint(1), 1));
    ASSERT_TRUE(pPoint);
    ASSERT_TRUE(pPoint->GetLines().empty());
    EXPECT_TRUE(points.IsRemovablePoint(pPoint));
    AddTable(*pPoint, CDPoint(20, 60), CMCTablePoint::kModeAllClamps);
    EXPECT_TRUE(points.IsRemovablePoint(pPoint));
    CMCTablePoint* pTable = AddTable(*pPoint, CDPoint(20, 60), CMCTablePoint::kModeClampAtPoint);
    EXPECT_FALSE(points.IsRemovablePoint(pPoint));

    const std::uint32_t nMacro = pTable->Draw(m_pDoc, true);
    ASSERT_NE(m_pDoc->Object(nMacro), nullptr);
    const std::size_t nCount = points.GetCount();
    points.DeleteTablePoint(m_pDoc, pPoint);
    EXPECT_EQ(points.GetCount(), nCount - 1) << "the point went with its table";
    EXPECT_EQ(points.FindConPointOfObject(pK2, 1), nullptr);
    EXPECT_EQ(m_pDoc->Object(nMacro), nullptr) << "the table's drawing went from the active sheet";
}

// Tables whose rows changed are drawn again: of every point or one point on the sheet, and of
// the points at symbols of given apparatus on the active sheet; unchanged ones are left alone.
TEST_F(TablePointTest, TablesWhoseRowsChangedAreDrawnAgain)
{
    CConPoint* pPoint = PointAtClamp(1);
    ASSERT_TRUE(pPoint);
    CMCTablePoint* pTable = AddTable(*pPoint, CDPoint(-30, 20), CMCTablePoint::kModeClampAtPoint);
    pTable->Draw(m_pDoc, true);
    const auto shown = [&] {
        QStringList texts;
        std::function<void(Draxon::IDrawingObject*)> walk = [&](Draxon::IDrawingObject* p) {
            for (Draxon::IDrawingObject* pChild : p->Children()) {
                if (pChild->Type() == Draxon::EObjType::Text)
                    texts << pChild->Data().sText;
                walk(pChild);
            }
        };
        walk(m_pDoc->Object(pTable->GetReference()));
        return texts;
    };
    const QString sBefore = m_pNet1->GetFullMarking();
    ASSERT_TRUE(shown().contains(sBefore));
    const CPContainer& points = m_project.GetPContainer();

    m_pNet1->SetValue(CPU::kMarking, QStringLiteral("201"));
    const QString sAfter = m_pNet1->GetFullMarking();
    RebuildTablePoints(points, m_pDoc, nullptr, nullptr);
    EXPECT_TRUE(shown().contains(sBefore)) << "a table of another sheet";
    RebuildTablePoints(points, m_pDoc, m_pSheet, pPoint);
    EXPECT_TRUE(shown().contains(sAfter));
    EXPECT_FALSE(shown().contains(sBefore));

    m_pNet1->SetValue(CPU::kMarking, QStringLiteral("301"));
    const QString sThird = m_pNet1->GetFullMarking();
    RedrawTablePointsOfApparatus(points, {});
    EXPECT_TRUE(shown().contains(sAfter)) << "no apparatus listed";
    RedrawTablePointsOfApparatus(points, {m_pApparatus});
    EXPECT_TRUE(shown().contains(sThird));
    EXPECT_EQ(shown().size(), 4);
}
