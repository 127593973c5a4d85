#include "main/lines/simpleline.h"

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

void WriteText(omemstream& out, const char* pszText, std::uint32_t v)
{
    WriteString(out, QString::fromUtf8(pszText));
    WriteValue(out, std::uint8_t(1)); // visible
    WriteValue(out, std::uint8_t(0)); // changed
    if (v >= 159)
        CFontSettings().Write(out);
    WriteCDPoint(out, CDPoint(1, 2));
    WriteValue(out, std::uint8_t(0)); // moved
    if (v >= 309) {
        WriteValue(out, std::uint8_t(0));
        WriteCDPoint(out, CDPoint());
        WriteValue(out, 0.0);
    }
}

// A simple-line record of version v as the older writers laid it out, after the kind tag.
QByteArray Record(std::uint32_t v, std::uint32_t nSheet, const CDPoint& end = CDPoint(30, 40))
{
    omemstream out;
    WriteValue(out, std::uint32_t(77)); // id
    WriteValue(out, nSheet);
    WriteValue(out, 0.0);
    WriteCDPoint(out, CDPoint());
    WriteCDPoint(out, CDPoint(0, 0));
    WriteCDPoint(out, end);
    WriteText(out, "", v);
    if (v < 103)
        WriteCDPoint(out, CDPoint(9, 9));
    WriteValue(out, std::uint32_t(0)); // wires
    if (v > 289) {
        WriteValue(out, std::int32_t(2));
        WriteValue(out, std::uint8_t(0));
    }
    if (v >= 123 && v <= 297)
        WriteValue(out, std::int32_t(5));
    else
        WriteValue(out, std::uint8_t(2));
    if (v >= 101) {
        WriteCDPoint(out, CDPoint(1, 1));
        WriteCDPoint(out, CDPoint(29, 39));
    }
    for (const char* psz : {"12/3", "14"}) {
        WriteText(out, psz, v);
        if (v < 103)
            WriteCDPoint(out, CDPoint(8, 8));
        WriteValue(out, std::int32_t(0));
    }
    if (v >= 279)
        WriteValue(out, std::int32_t(90));
    if (v >= 171)
        for (double d : {10.0, 20.0, 30.0, 40.0, 50.0})
            WriteValue(out, d);
    if (v >= 287) {
        for (const char* psz : {"sp", "cp", "", ""})
            WriteString(out, QString::fromUtf8(psz));
        WriteValue(out, std::int32_t(1));
        WriteValue(out, std::int32_t(1));
    }
    if (v >= 288)
        for (const char* psz : {"ss", "cs"})
            WriteString(out, QString::fromUtf8(psz));
    if (v >= 291) {
        WriteValue(out, std::uint32_t(5));
        WriteValue(out, std::uint32_t(6));
    }
    if (v >= 293)
        WriteValue(out, std::int32_t(1));
    return out.bytes();
}

class SimpleLineTest : public ::testing::Test
{
protected:
    SimpleLineTest()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
    }

    std::unique_ptr<CSimpleLine> Load(const QByteArray& bytes, std::uint32_t v,
                                      std::size_t* pLeft = nullptr)
    {
        auto pLine = std::make_unique<CSimpleLine>(1, 0, nullptr, CDPoint(), CDPoint(),
                                                   &m_project.GetLContainer());
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &m_project);
        if (!pLine->Load(ls))
            return nullptr;
        if (pLeft)
            *pLeft = in.remaining();
        return pLine;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
};

TEST_F(SimpleLineTest, EveryVersionGateReadsItsFieldsAndNothingMore)
{
    for (std::uint32_t v : {100u, 101u, 102u, 103u, 122u, 123u, 170u, 171u, 278u, 279u,
                            286u, 287u, 288u, 290u, 291u, 292u, 293u, 297u, 298u, kCurrent}) {
        SCOPED_TRACE(v);
        std::size_t nLeft = 99;
        auto pLine = Load(Record(v, m_pSheet->GetID()), v, &nLeft);
        ASSERT_TRUE(pLine);
        EXPECT_EQ(nLeft, 0u);
        EXPECT_EQ(pLine->m_nMarkingMode, 2);
        EXPECT_EQ(pLine->m_DrawnEnd.x, v >= 101 ? 29.0 : 0.0);
        // Before 171 the group texts are placed again on loading: no group line, no text.
        const bool bAngles = v >= 171;
        EXPECT_EQ(pLine->m_StartGroupText.GetText(), bAngles ? "12/3" : "");
        EXPECT_EQ(pLine->m_EndGroupText.GetText(), bAngles ? "14" : "");
        EXPECT_EQ(pLine->m_bStartEntry, bAngles ? 0 : 1);
        EXPECT_EQ(pLine->m_nGroupTextAngle, v >= 279 ? 90 : 0);
        EXPECT_NEAR(pLine->m_dLineAngle, v >= 171 ? 10.0 : 53.130102, 1e-6);
        EXPECT_EQ(pLine->m_dEndOwnAngle, v >= 171 ? 50.0 : 0.0);
        EXPECT_EQ(pLine->m_StartGroupText.GetPosition().x, bAngles ? 1.0 : 0.0);
        EXPECT_EQ(pLine->m_strCablePrefix, v >= 287 ? "cp" : "");
        EXPECT_EQ(pLine->m_bShowCable, v >= 287 ? 1 : 0);
        EXPECT_EQ(pLine->m_strCableSuffix, v >= 288 ? "cs" : "");
        EXPECT_EQ(pLine->GetCableID(), v >= 291 ? 5u : 0u);
        EXPECT_EQ(pLine->GetTraceSurfaceID(), v >= 291 ? 6u : 0u);
        EXPECT_EQ(pLine->m_bMarkingInsteadOfGroup, v >= 293 ? 1 : 0);
        EXPECT_EQ(pLine->GetLineStyle(), v > 289 ? 2 : 1);
    }
}

TEST_F(SimpleLineTest, MarkingModeOfFourBytesReadsZeroAsHidden)
{
    QByteArray bytes = Record(150, m_pSheet->GetID());
    // The mode follows the base: 32 + 32 of placement and ends, the text, the wire count.
    omemstream text;
    WriteText(text, "", 150);
    const qsizetype nAt = 32 + 32 + text.bytes().size() + 4;
    bytes.replace(nAt, 4, QByteArray(4, '\0'));
    EXPECT_EQ(Load(bytes, 150)->m_nMarkingMode, 1);
}

TEST_F(SimpleLineTest, SavesTheCurrentRecordByteExactly)
{
    auto pLine = Load(Record(kCurrent, m_pSheet->GetID()), kCurrent);
    ASSERT_TRUE(pLine);
    omemstream out;
    pLine->Save(out);
    QByteArray expected("\x01\0\0\0", 4);
    expected += Record(kCurrent, m_pSheet->GetID());
    EXPECT_EQ(out.bytes(), expected);
}

TEST_F(SimpleLineTest, CloneDoesNotDifferAndOwnsItsWiresNode)
{
    CPU* pPU = m_project.GetPUContainer().AddPU();
    CSimpleLine line(1, 5, m_pSheet, CDPoint(0, 0), CDPoint(10, 0), &m_project.GetLContainer());
    line.AddWire()->MarkPUChange(pPU, false);
    line.m_StartGroupText.SetText("7");
    line.m_nMarkingMode = 2;
    line.m_dStartOwnAngle = 33;
    auto pClone = line.Clone();
    auto& clone = dynamic_cast<CSimpleLine&>(*pClone);
    EXPECT_FALSE(line.Differs(clone));
    EXPECT_TRUE(line.SameFields(clone));
    EXPECT_NE(clone.GetLastWire()->m_pPU, pPU);
    EXPECT_EQ(clone.m_dStartOwnAngle, 0.0); // the group angles are recomputed, not copied
    clone.SetEnd(CDPoint(20, 0));
    EXPECT_TRUE(line.Differs(clone));

    // Assignment copies the fields but leaves the angles and the marking switch.
    CSimpleLine copy(1, 5, m_pSheet, CDPoint(0, 0), CDPoint(10, 0), &m_project.GetLContainer());
    copy.m_bMarkingInsteadOfGroup = 1;
    copy = line;
    EXPECT_EQ(copy.m_StartGroupText.GetText(), "7");
    EXPECT_EQ(copy.m_dStartOwnAngle, 0.0);
    EXPECT_EQ(copy.m_bMarkingInsteadOfGroup, 1);
}

TEST_F(SimpleLineTest, GroupTextAnchorsBesideAHorizontalGroupLine)
{
    struct Case
    {
        std::int32_t nAngle;
        CDPoint anchor;
    };
    for (const Case& c : {Case{0, CDPoint(50.21, 0.45)}, Case{90, CDPoint(49.53, 0.17)}}) {
        double h = 0, o = 0;
        const CDPoint at = CSimpleLine::CalcGroupAnchor(
            CDPoint(50, 0), CDPoint(50, 20), CDPoint(0, 0), CDPoint(100, 0), 3.5, c.nAngle, h, o);
        EXPECT_DOUBLE_EQ(h, 180.0);
        EXPECT_DOUBLE_EQ(o, 90.0);
        EXPECT_NEAR(at.x, c.anchor.x, 1e-9);
        EXPECT_NEAR(at.y, c.anchor.y, 1e-9);
    }
    // A line leaving 30 degrees off the group line anchors at its other end.
    double h = 0, o = 0;
    const CDPoint far = CSimpleLine::CalcGroupAnchor(CDPoint(0, 0), CDPoint(10, 17.32),
                                                     CDPoint(0, 0), CDPoint(100, 0), 3.5, 0, h, o);
    EXPECT_GT(far.y, 17.0);
    // Up-left (45 degrees off) from a horizontal group line with horizontal text: anchored at
    // the other end and turned by 65, not 115.
    const CDPoint left = CSimpleLine::CalcGroupAnchor(CDPoint(50, 0), CDPoint(40, 10),
                                                      CDPoint(0, 0), CDPoint(100, 0), 3.5, 0, h, o);
    EXPECT_NEAR(left.x, 40.21, 1e-9);
    EXPECT_NEAR(left.y, 10.45, 1e-9);
}

TEST_F(SimpleLineTest, GroupTextsGoToTheEndWhereAGroupLineJoins)
{
    CLContainer& lines = m_project.GetLContainer();
    CPU* pPU = m_project.GetPUContainer().AddPU();
    auto* pLine = static_cast<CSimpleLine*>(lines.AddLine(
        std::make_unique<CSimpleLine>(1, 1, m_pSheet, CDPoint(0, 0), CDPoint(10, 0), &lines)));
    CLineBase* pGroup = lines.AddLine(
        std::make_unique<CGroupLine>(1, 2, m_pSheet, CDPoint(10, 0), CDPoint(10, 20), &lines));
    CPContainer& points = m_project.GetPContainer();
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 50, m_pSheet);
    pGraphic->SetPosition(CDPoint(10, 0));
    auto* pPoint =
        static_cast<CConPoint*>(points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
    pPoint->AddLine(pLine);
    pPoint->AddLine(pGroup);
    EXPECT_FALSE(pLine->HasEndMarking(true));
    EXPECT_TRUE(pLine->HasEndMarking(false));
    EXPECT_EQ(pLine->GetEndTextNumber(), -1);

    CSimpleLine source(1, 3, m_pSheet, CDPoint(0, 5), CDPoint(10, 5), &lines);
    source.m_Text.SetText(QStringLiteral("L7"));
    source.m_StartGroupText.SetText(QStringLiteral("7"));
    source.m_bStartEntry = 0;
    source.m_nMarkingMode = 2;
    source.SetStyle(3);
    source.AddWire()->MarkPUChange(pPU, false);
    EXPECT_EQ(pLine->CopyPropertiesFrom(source), CLineBase::kSimple);
    EXPECT_EQ(pLine->m_Text.GetText(), QStringLiteral("L7"));
    EXPECT_EQ(pLine->GetLineStyle(), 3);
    ASSERT_EQ(pLine->GetWires().size(), 1u);
    EXPECT_EQ(pLine->GetWires()[0]->m_pPU, pPU);
    EXPECT_EQ(pLine->GetWires()[0]->m_pLine, pLine);
    EXPECT_EQ(pLine->m_nMarkingMode, 2);
    // The group line joins this line's end, not its start.
    EXPECT_TRUE(pLine->m_StartGroupText.GetText().isEmpty());
    EXPECT_EQ(pLine->m_EndGroupText.GetText(), QStringLiteral("7"));
    EXPECT_EQ(pLine->m_bEndEntry, 0);
    EXPECT_EQ(pLine->GetEndTextNumber(), 7);
    EXPECT_TRUE(pLine->HasEndMarking(true));

    source.m_StartGroupText.SetText(QString());
    source.m_EndGroupText.SetText(QStringLiteral("12"));
    source.m_EndGroupText.SetMoved(true);
    pLine->GetWires()[0]->m_bChanged = false;
    pLine->CopyEndTextsFrom(source);
    EXPECT_EQ(pLine->m_EndGroupText.GetText(), QStringLiteral("12"));
    EXPECT_TRUE(pLine->m_EndGroupText.IsMoved());
    EXPECT_FALSE(pLine->m_StartGroupText.IsMoved());
    EXPECT_TRUE(pLine->GetWires()[0]->m_bChanged);
}

TEST_F(SimpleLineTest, MatchedGroupMarkCutsAtTheSlash)
{
    CSimpleLine line(1, 5, m_pSheet, CDPoint(0, 0), CDPoint(10, 0), &m_project.GetLContainer());
    line.m_StartGroupText.SetText("12/3");
    line.m_EndGroupText.SetText("14");
    QString s = "none";
    line.GetMatchedGroupMark(s);
    EXPECT_EQ(s, "none");
    EXPECT_FALSE(line.MatchedGroupMarkHasSuffix());
    line.m_bStartMatched = true;
    line.GetMatchedGroupMark(s);
    EXPECT_EQ(s, "12");
    EXPECT_TRUE(line.MatchedGroupMarkHasSuffix());
    line.ResetGroupText(1);
    EXPECT_FALSE(line.m_bStartMatched);
    EXPECT_EQ(line.m_StartGroupText.GetText(), "");
    EXPECT_EQ(line.m_EndGroupText.GetText(), "14");
}

class LineContainerTest : public SimpleLineTest
{
protected:
    QStringList LoadContainer(const QByteArray& body, std::uint32_t nCount)
    {
        omemstream out;
        WriteValue(out, nCount);
        QByteArray bytes = out.bytes() + body;
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, kCurrent, &m_project);
        m_project.GetLContainer().Load(ls);
        return ls.m_messages;
    }
};

TEST_F(LineContainerTest, DropsLinesOfMissingSheetsAndShortLines)
{
    const QByteArray tag("\x01\0\0\0", 4);
    const QStringList messages = LoadContainer(
        tag + Record(kCurrent, 999) + tag + Record(kCurrent, m_pSheet->GetID(), CDPoint(2, 0)) +
            tag + Record(kCurrent, m_pSheet->GetID()),
        3);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(m_project.GetLContainer().GetCount(), 1u);
    EXPECT_EQ(m_pSheet->GetRegistered().size(), 1u);
    EXPECT_EQ(m_project.GetMacroObject(77, 1), m_project.GetLContainer().FindLine(77));
}

TEST_F(LineContainerTest, RefusesUnknownKindsAndOverlongCounts)
{
    EXPECT_THROW(LoadContainer(QByteArray("\x09\0\0\0", 4) + Record(kCurrent, 1), 1), CVXError);
    EXPECT_THROW(LoadContainer(QByteArray(), 1000), CVXError);
}

TEST_F(LineContainerTest, FuzzedRecordsEndInAnErrorOrALoad)
{
    const QByteArray good = QByteArray("\x01\0\0\0", 4) + Record(kCurrent, m_pSheet->GetID());
    std::mt19937 random(25);
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes = good.left(qsizetype(random() % std::uint32_t(good.size() + 1)));
        for (int k = 0; k < 3 && !bytes.isEmpty(); ++k)
            bytes[qsizetype(random() % std::uint32_t(bytes.size()))] = char(random());
        CProject project;
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, kCurrent, &project);
        try {
            project.GetLContainer().Load(ls);
        } catch (const CVXError&) {
            EXPECT_EQ(project.GetLContainer().GetCount(), 0u);
        }
    }
}

class SimpleLineHostTest : public SimpleLineTest
{
protected:
    void SetUp() override { ResetTestHost(); }
    void TearDown() override { CloseTestHostDocuments(); }
};

TEST_F(SimpleLineHostTest, DrawsAMacroObjectWithItsSegmentAndFollowsTheHost)
{
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    CSimpleLine line(1, 5, m_pSheet, CDPoint(10, 10), CDPoint(40, 10), &m_project.GetLContainer());
    const std::uint32_t nRef = line.Draw(pDoc, true);
    Draxon::IDrawingObject* pMacro = pDoc->Object(nRef);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Data().props[0], 8016);
    ASSERT_EQ(pMacro->Children().size(), 1u);
    Draxon::IDrawingObject* pGroup = pMacro->Children().front();
    EXPECT_EQ(pGroup->Data().sText, "1");
    ASSERT_EQ(pGroup->Children().size(), 1u);
    EXPECT_EQ(pGroup->Children().front()->Data().points.back(), QPointF(40, 10));
    EXPECT_EQ(pMacro->BoundingBox(), QRectF(QPointF(10, 10), QPointF(40, 10)));

    // The host moved the macro object by (5, 2): the line takes the segment back.
    Draxon::CObjectData d = pMacro->Data();
    d.points = {QPointF(5, 2)};
    pMacro->SetData(d);
    line.SyncFromHost(pDoc, nRef);
    EXPECT_EQ(line.GetStart().x, 15.0);
    EXPECT_EQ(line.GetEnd().y, 12.0);

    // Drawing off: the line only waits.
    SetDrawingOn(false);
    CSimpleLine waiting(1, 6, m_pSheet, CDPoint(0, 0), CDPoint(5, 0), &m_project.GetLContainer());
    EXPECT_EQ(waiting.Draw(pDoc, true), 0u);
    SetDrawingOn(true);
    EXPECT_TRUE(waiting.m_bDrawPending);
    waiting.m_bSuppressed = true;
    EXPECT_EQ(waiting.Draw(pDoc, true), 0xFFFFFFFFu);
}

} // namespace

TEST_F(SimpleLineHostTest, MovingTheLineTextShiftsItsHostTextOnlyBeyondTheTolerance)
{
    // Lines find their host objects through the active sheet's attribute index.
    struct CActiveSheet
    {
        explicit CActiveSheet(CGraphSheet* pSheet)
        {
            CProjectContainer::Instance().SetActiveSheet(pSheet);
        }
        ~CActiveSheet() { CProjectContainer::Instance().SetActiveSheet(nullptr); }
    } active(m_pSheet);
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_TRUE(m_pSheet->GetStorage().Attach(pDoc, true));
    CSimpleLine line(1, 5, m_pSheet, CDPoint(10, 10), CDPoint(40, 10), &m_project.GetLContainer());
    Draxon::IDrawingObject* pMacro = pDoc->Object(line.Draw(pDoc, true));
    ASSERT_TRUE(pMacro);
    // The line's text as the line draws it: a host text in its macro object with the attribute
    // of the line's text.
    Draxon::CObjectData text;
    text.eType = Draxon::EObjType::Text;
    text.points = {QPointF(25, 11)};
    text.sText = "L1";
    text.dHeight = 2.5;
    Draxon::IDrawingObject* pText = pDoc->AddObject(text, pMacro);
    SetLibraryAttribute(pText->Reference(), line.m_nTextAttrKind, std::int32_t(line.GetID()),
                        CSimpleLine::kLineTextIndex, false);
    line.m_Text.SetPosition(CDPoint(25, 11));
    line.m_Text.ClearChanged();

    line.MoveText(CDPoint(27.5, 14));
    EXPECT_EQ(pText->Data().points.front(), QPointF(27.5, 14));
    EXPECT_EQ(line.m_Text.GetPosition().x, 27.5);
    EXPECT_EQ(line.m_Text.GetPosition().y, 14.0);
    EXPECT_FALSE(line.m_Text.IsMoved()) << "the host shows the text where it is";

    // Within 0.0002 of where it stands the host text stays and the text is not marked moved.
    line.MoveText(CDPoint(27.5001, 14.0001));
    EXPECT_EQ(pText->Data().points.front(), QPointF(27.5, 14));
    EXPECT_FALSE(line.m_Text.IsMoved());

    // A text of another line is not taken for this line's text.
    CSimpleLine other(1, 6, m_pSheet, CDPoint(0, 0), CDPoint(5, 0), &m_project.GetLContainer());
    other.Draw(pDoc, true);
    other.MoveText(CDPoint(1, 1));
    EXPECT_EQ(pText->Data().points.front(), QPointF(27.5, 14));
    EXPECT_EQ(other.m_Text.GetPosition().x, 1.0);
}
