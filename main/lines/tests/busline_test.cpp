#include "main/lines/busline.h"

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
#include "main/settings/fontsettings.h"
#include "main/settings/gdsettings.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

namespace {

using Corners = std::array<CDPoint, 4>;

constexpr std::uint32_t kCurrent = CProject::kFormatVersion;

// A bus record of version v after the kind tag: base section, then the bus's own fields.
QByteArray Record(std::uint32_t v, std::uint32_t nSheet)
{
    omemstream out;
    WriteValue(out, std::uint32_t(77)); // id
    WriteValue(out, nSheet);
    WriteValue(out, 0.0);
    WriteCDPoint(out, CDPoint());
    WriteCDPoint(out, CDPoint(0, 0));
    WriteCDPoint(out, CDPoint(30, 40));
    // The line text: empty, hidden, unchanged, at (1, 2), not moved.
    WriteString(out, QString());
    WriteValue(out, std::uint8_t(0));
    WriteValue(out, std::uint8_t(0));
    if (v >= 159)
        CFontSettings().Write(out);
    WriteCDPoint(out, CDPoint(1, 2));
    WriteValue(out, std::uint8_t(0));
    if (v >= 309) {
        WriteValue(out, std::uint8_t(0));
        WriteCDPoint(out, CDPoint());
        WriteValue(out, 0.0);
    }
    if (v < 103)
        WriteCDPoint(out, CDPoint(9, 9));
    WriteValue(out, std::uint32_t(0)); // wires
    if (v > 289) {
        WriteValue(out, std::int32_t(2));
        WriteValue(out, std::uint8_t(0));
    }
    WriteValue(out, 0.0);             // outline angle
    WriteValue(out, std::int32_t(1)); // start code
    WriteValue(out, std::int32_t(4)); // end code
    WriteValue(out, std::int32_t(2)); // text mode
    if (v >= 172)
        WriteValue(out, 10.0);
    if (v >= 287) {
        for (const char* psz : {"sp", "cp", "mark", "cable"})
            WriteString(out, QString::fromUtf8(psz));
        WriteValue(out, std::int32_t(1));
        WriteValue(out, std::int32_t(0));
    }
    if (v >= 288)
        for (const char* psz : {"ss", "cs"})
            WriteString(out, QString::fromUtf8(psz));
    if (v >= 291) {
        WriteValue(out, std::uint32_t(5));
        WriteValue(out, std::uint32_t(6));
    }
    return out.bytes();
}

// Buses on a circuit sheet shown in a document of the real host; bus width 4.
class BusLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Шины"));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
        m_project.GetSettings().m_values.SetStringValue(5, QStringLiteral("4"));
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CBusLine* Bus(const CDPoint& a, const CDPoint& b)
    {
        CLContainer& lines = m_project.GetLContainer();
        return static_cast<CBusLine*>(lines.AddLine(std::make_unique<CBusLine>(
            CLineBase::kLineKindIndex, ++m_nID, m_pSheet, a, b, &lines)));
    }

    // A connection point holding the lines.
    void Join(const CDPoint& at, std::initializer_list<CLineBase*> lines)
    {
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic =
            std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, ++m_nID, m_pSheet);
        pGraphic->SetPosition(at);
        auto* pPoint = static_cast<CConPoint*>(
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
        for (CLineBase* pLine : lines)
            pPoint->AddLine(pLine);
    }

    static Corners Outline(CBusLine& bus, bool& bStart, bool& bEnd)
    {
        bStart = bEnd = false;
        Corners corners;
        bus.ComputeOutline(bStart, bEnd, corners);
        return corners;
    }

    std::unique_ptr<CBusLine> Load(const QByteArray& bytes, std::uint32_t v)
    {
        auto pBus = std::make_unique<CBusLine>(1, 0, nullptr, CDPoint(), CDPoint(),
                                               &m_project.GetLContainer());
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &m_project);
        EXPECT_TRUE(pBus->Load(ls));
        EXPECT_EQ(in.remaining(), 0u) << "the record is read to its end and no further";
        return pBus;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    std::uint32_t m_nID = 0;
};

// The segments inside the host object, at any depth.
std::size_t CountSegments(Draxon::IDrawingObject* pObject)
{
    std::size_t nCount = pObject->Type() == Draxon::EObjType::Segment ? 1 : 0;
    for (Draxon::IDrawingObject* pChild : pObject->Children())
        nCount += CountSegments(pChild);
    return nCount;
}

// The drawing objects of a type inside the host object, at any depth.
std::vector<Draxon::IDrawingObject*> ObjectsOfType(Draxon::IDrawingObject* pObject,
                                                   Draxon::EObjType eType)
{
    std::vector<Draxon::IDrawingObject*> found;
    if (pObject->Type() == eType)
        found.push_back(pObject);
    for (Draxon::IDrawingObject* pChild : pObject->Children()) {
        const auto inner = ObjectsOfType(pChild, eType);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

void ExpectCorners(const Corners& actual, const Corners& expected)
{
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
    }
}

} // namespace

TEST_F(BusLineTest, AFreeBusIsABandCappedAtBothEnds)
{
    CBusLine* pBus = Bus(CDPoint(0, 0), CDPoint(100, 0));
    bool bStart = false;
    bool bEnd = false;
    ExpectCorners(Outline(*pBus, bStart, bEnd),
                  {CDPoint(0, 2), CDPoint(100, 2), CDPoint(100, -2), CDPoint(0, -2)});
    EXPECT_TRUE(bStart);
    EXPECT_TRUE(bEnd);
    EXPECT_EQ(pBus->GetStartCode(), 0);
    EXPECT_EQ(pBus->GetEndCode(), 0);

    const std::uint32_t nMacro = pBus->Draw(m_pDoc, true);
    ASSERT_NE(nMacro, 0u);
    EXPECT_EQ(CountSegments(m_pDoc->Object(nMacro)), 4u);
    for (std::uint32_t nReference : pBus->GetSegmentReferences())
        EXPECT_NE(nReference, 0u);

    // A width that is no number leaves the sides on the axis.
    m_project.GetSettings().m_values.SetStringValue(5, QStringLiteral("широкая"));
    ExpectCorners(Outline(*pBus, bStart, bEnd),
                  {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 0), CDPoint(0, 0)});
}

TEST_F(BusLineTest, BusesMeetingAtAPointJoinTheirOutlines)
{
    bool bStart = false;
    bool bEnd = false;
    {
        SCOPED_TRACE("straight: the sides run through, no caps at the joint");
        CBusLine* pLeft = Bus(CDPoint(0, 0), CDPoint(100, 0));
        CBusLine* pRight = Bus(CDPoint(100, 0), CDPoint(200, 0));
        Join(CDPoint(100, 0), {pLeft, pRight});
        ExpectCorners(Outline(*pLeft, bStart, bEnd),
                      {CDPoint(0, 2), CDPoint(100, 2), CDPoint(100, -2), CDPoint(0, -2)});
        EXPECT_TRUE(bStart);
        EXPECT_FALSE(bEnd);
        EXPECT_EQ(pLeft->GetEndCode(), 2);
        Outline(*pRight, bStart, bEnd);
        EXPECT_EQ(pRight->GetStartCode(), 2);
        EXPECT_FALSE(bStart);
    }
    {
        SCOPED_TRACE("corner: a horizontal start on the lower end of a vertical bus");
        CBusLine* pRun = Bus(CDPoint(0, 100), CDPoint(100, 100));
        CBusLine* pRise = Bus(CDPoint(0, 100), CDPoint(0, 150));
        Join(CDPoint(0, 100), {pRun, pRise});
        ExpectCorners(Outline(*pRun, bStart, bEnd),
                      {CDPoint(2, 102), CDPoint(100, 102), CDPoint(100, 98), CDPoint(-2, 98)});
        EXPECT_EQ(pRun->GetStartCode(), 1);
        EXPECT_FALSE(bStart);
        EXPECT_TRUE(bEnd);
    }
    {
        SCOPED_TRACE("T: a continuation and a bus leaving upwards");
        CBusLine* pLeft = Bus(CDPoint(0, 300), CDPoint(100, 300));
        CBusLine* pRight = Bus(CDPoint(100, 300), CDPoint(200, 300));
        CBusLine* pUp = Bus(CDPoint(100, 300), CDPoint(100, 350));
        Join(CDPoint(100, 300), {pLeft, pRight, pUp});
        ExpectCorners(Outline(*pLeft, bStart, bEnd),
                      {CDPoint(0, 302), CDPoint(98, 302), CDPoint(100, 298), CDPoint(0, 298)});
        EXPECT_EQ(pLeft->GetEndCode(), 3);
        EXPECT_FALSE(bEnd);
    }
    {
        SCOPED_TRACE("without a point the buses do not join");
        CBusLine* pLeft = Bus(CDPoint(0, 500), CDPoint(100, 500));
        Bus(CDPoint(100, 500), CDPoint(200, 500));
        Outline(*pLeft, bStart, bEnd);
        EXPECT_TRUE(bEnd);
        EXPECT_EQ(pLeft->GetEndCode(), 0);
    }
}

TEST_F(BusLineTest, ABusAtFortyFiveDegreesIsItsAxisTwiceUncapped)
{
    CBusLine* pBus = Bus(CDPoint(0, 0), CDPoint(50, 50));
    bool bStart = false;
    bool bEnd = false;
    ExpectCorners(Outline(*pBus, bStart, bEnd),
                  {CDPoint(0, 0), CDPoint(50, 50), CDPoint(50, 50), CDPoint(0, 0)});
    EXPECT_FALSE(bStart);
    EXPECT_FALSE(bEnd);
    const std::uint32_t nMacro = pBus->Draw(m_pDoc, true);
    EXPECT_EQ(CountSegments(m_pDoc->Object(nMacro)), 2u);
    EXPECT_EQ(pBus->GetSegmentReferences()[1], 0u);
    EXPECT_EQ(pBus->GetSegmentReferences()[3], 0u);
}

TEST_F(BusLineTest, EveryVersionGateReadsItsFields)
{
    for (std::uint32_t v : {171u, 172u, 286u, 287u, 288u, 290u, 291u, kCurrent}) {
        SCOPED_TRACE(v);
        const std::unique_ptr<CBusLine> pBus = Load(Record(v, m_pSheet->GetID()), v);
        EXPECT_EQ(pBus->GetID(), 77u);
        EXPECT_EQ(pBus->GetStartCode(), 1);
        EXPECT_EQ(pBus->GetEndCode(), 4);
        EXPECT_EQ(pBus->GetTextMode(), CBusLine::kBusName);
        EXPECT_DOUBLE_EQ(pBus->GetHalfWidth(), 2.0);
        // Before 172 the angle comes from the ends: (0, 0) to (30, 40).
        EXPECT_NEAR(pBus->GetLineAngle(), v >= 172 ? 10.0 : 53.130102, 1e-6);
        EXPECT_EQ(pBus->m_strSurfacePrefix, v >= 287 ? "sp" : "");
        EXPECT_EQ(pBus->m_bShowSurface, v >= 287 ? 1 : 0);
        EXPECT_EQ(pBus->m_strCableSuffix, v >= 288 ? "cs" : "");
        EXPECT_EQ(pBus->GetCableID(), v >= 291 ? 5u : 0u);
        EXPECT_EQ(pBus->GetTraceSurfaceID(), v >= 291 ? 6u : 0u);
    }
}

TEST_F(BusLineTest, TheRecordIsWrittenByteForByteAndReadBack)
{
    CBusLine* pBus = Bus(CDPoint(0, 0), CDPoint(30, 40));
    pBus->SetTextMode(CBusLine::kBusName);
    pBus->m_strSurfacePrefix = "sp";
    pBus->m_strCablePrefix = "cp";
    pBus->m_strSurfaceSuffix = "ss";
    pBus->m_strCableSuffix = "cs";
    pBus->m_bShowSurface = 1;
    pBus->SetCableID(5);
    pBus->SetTraceSurfaceID(6);
    // The outline and the text set the stored angles and codes.
    bool bStart = false;
    bool bEnd = false;
    Corners corners;
    pBus->ComputeOutline(bStart, bEnd, corners);
    pBus->UpdateTexts(m_pDoc, true, true, false);
    EXPECT_NEAR(pBus->GetLineAngle(), 53.130102, 1e-6);

    // The base section as the line base writes it for a group line of the same id and ends,
    // without the group line's tag and its drawn segment.
    CGroupLine group(CLineBase::kLineKindIndex, pBus->GetID(), m_pSheet, CDPoint(0, 0),
                     CDPoint(30, 40), &m_project.GetLContainer());
    group.m_Text = pBus->m_Text;
    omemstream groupRecord;
    group.Save(groupRecord);
    omemstream expected;
    WriteValue(expected, std::uint32_t(CLineBase::kBus));
    QByteArray bytes = expected.bytes() + groupRecord.bytes().mid(4).chopped(32);
    omemstream own;
    WriteValue(own, 53.0); // outline angle in whole degrees
    WriteValue(own, std::int32_t(0));
    WriteValue(own, std::int32_t(0));
    WriteValue(own, std::int32_t(2));
    WriteValue(own, pBus->GetLineAngle());
    for (const char* psz : {"sp", "cp", "", ""})
        WriteString(own, QString::fromUtf8(psz));
    WriteValue(own, std::int32_t(1));
    WriteValue(own, std::int32_t(0));
    for (const char* psz : {"ss", "cs"})
        WriteString(own, QString::fromUtf8(psz));
    WriteValue(own, std::uint32_t(5));
    WriteValue(own, std::uint32_t(6));
    bytes += own.bytes();
    // Strings are their bytes and one NUL.
    EXPECT_TRUE(own.bytes().contains(QByteArray("sp\0cp\0\0\0", 8)));

    omemstream out;
    pBus->Save(out);
    EXPECT_EQ(out.bytes().toHex(), bytes.toHex());

    const std::unique_ptr<CBusLine> pRead = Load(out.bytes().mid(4), kCurrent);
    EXPECT_EQ(pRead->GetCableID(), 5u);
    EXPECT_EQ(pRead->GetTraceSurfaceID(), 6u);
    EXPECT_EQ(pRead->m_strCableSuffix, "cs");
    omemstream again;
    pRead->Save(again);
    EXPECT_EQ(again.bytes().toHex(), out.bytes().toHex());
}

TEST_F(BusLineTest, TheTextIsTheNodesMarkingOrBusNameAndNoneWithoutANode)
{
    CBusLine* pBus = Bus(CDPoint(0, 0), CDPoint(100, 0));
    pBus->SetTextMode(CBusLine::kBusName);
    pBus->UpdateTexts(m_pDoc, true, true, false);
    EXPECT_EQ(pBus->m_Text.GetText(), "") << "no wire, no node: no text";
    CPU* pNode = m_project.GetPUContainer().AddPU();
    pNode->SetBusName(QStringLiteral("Ш1"));
    pBus->AddWire()->m_pPU = pNode;
    pBus->UpdateTexts(m_pDoc, true, true, false);
    EXPECT_EQ(pBus->m_Text.GetText(), "Ш1");
    EXPECT_TRUE(pBus->m_Text.IsVisible());
    // One unit outside the band, above the middle.
    EXPECT_NEAR(pBus->m_Text.GetPosition().x, 50, 1e-9);
    EXPECT_NEAR(pBus->m_Text.GetPosition().y, 3, 1e-9);
    pBus->SetTextMode(CBusLine::kNoText);
    pBus->UpdateTexts(m_pDoc, false, true, false);
    EXPECT_EQ(pBus->m_Text.GetText(), "");
}

TEST_F(BusLineTest, AProjectWithABusIsSavedAndLoadedAgain)
{
    CBusLine* pBus = Bus(CDPoint(0, 0), CDPoint(100, 0));
    pBus->SetCableID(5);
    omemstream out;
    m_project.GetLContainer().Save(out);
    CLContainer read;
    read.SetOwner(&m_project);
    imemstream in(out.bytes().constData(), std::size_t(out.bytes().size()));
    CProjectLoadStruct ls(in, kCurrent, &m_project);
    ASSERT_TRUE(read.Load(ls));
    const CLineBase* pRead = read.FindLine(pBus->GetID());
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetLineKind(), CLineBase::kBus);
    EXPECT_EQ(pRead->GetCableID(), 5u);
}

// The bus text as the host shows it: inside the bus's macro object, styled by the document.
class BusTextTest : public BusLineTest
{
protected:
    void SetUp() override
    {
        BusLineTest::SetUp();
        // The sheet's attribute index finds the bus's macro object.
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetBusName(QStringLiteral("Ш1"));
        m_pNode->SetValue(CPU::kMarking, QStringLiteral("L5"));
        CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
        ASSERT_TRUE(pSettings);
        ASSERT_GT(pSettings->GetFontCount(), CBusLine::kBusNameTextStyle);
        pSettings->FontValue(CBusLine::kMarkingTextStyle).m_dHeight = 5.0;
        pSettings->FontValue(CBusLine::kBusNameTextStyle).m_dHeight = 7.0;
    }

    // A bus from right to left: its line angle is 180, its text stands upright at 0.
    CBusLine* NodeBus(std::int32_t nMode)
    {
        CBusLine* pBus = Bus(CDPoint(100, 0), CDPoint(0, 0));
        pBus->AddWire()->m_pPU = m_pNode;
        pBus->SetTextMode(nMode);
        pBus->UpdateTexts(m_pDoc, true, true, false);
        return pBus;
    }

    // The bus's texts inside its macro object.
    std::vector<Draxon::IDrawingObject*> Texts(const CBusLine& bus) const
    {
        Draxon::IDrawingObject* pMacro = m_pDoc->Object(bus.GetReference());
        return pMacro ? ObjectsOfType(pMacro, Draxon::EObjType::Text)
                      : std::vector<Draxon::IDrawingObject*>();
    }

    std::uint32_t TextReference(const CBusLine& bus) const
    {
        return bus.FindSubObjectByAttribute(bus.GetReference(),
                                            std::int32_t(Draxon::EObjType::Text),
                                            bus.m_nTextAttrKind, CBusLine::kLineTextIndex);
    }

    CFontSettings& Font(int nStyle)
    {
        return m_pSheet->GetDocument()->GetSettings()->FontValue(nStyle);
    }

    CPU* m_pNode = nullptr;
};

TEST_F(BusTextTest, TheDrawnTextShowsTheModesTextInItsStyleUprightAndCentred)
{
    ASSERT_TRUE(m_pNode->GetMarking().contains("L5"));
    const struct
    {
        std::int32_t nMode;
        QString sText;
        double dHeight;
    } cases[] = {{CBusLine::kNodeMarking, m_pNode->GetMarking(), 5.0},
                 {CBusLine::kBusName, QStringLiteral("Ш1"), 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sText.toStdString());
        CBusLine* pBus = NodeBus(c.nMode);
        ASSERT_NE(pBus->Draw(m_pDoc, true), 0u);
        const auto texts = Texts(*pBus);
        ASSERT_EQ(texts.size(), 1u);
        const Draxon::CObjectData data = texts.front()->Data();
        EXPECT_EQ(data.sText, c.sText);
        EXPECT_DOUBLE_EQ(data.dHeight, c.dHeight);
        EXPECT_DOUBLE_EQ(data.dAngle, 0.0) << "180 turned to read upright";
        EXPECT_EQ(data.nAlign, 1);
        EXPECT_EQ(TextReference(*pBus), texts.front()->Reference())
            << "the text carries the line's attribute with index 0";
        EXPECT_EQ(CountSegments(m_pDoc->Object(pBus->GetReference())), 4u);
    }
}

TEST_F(BusTextTest, SettingTheTextInTheMacroReplacesItAndWithoutTextDeletesIt)
{
    CBusLine* pBus = NodeBus(CBusLine::kNodeMarking);
    pBus->Draw(m_pDoc, true);
    ASSERT_EQ(Texts(*pBus).size(), 1u);

    m_pNode->SetValue(CPU::kMarking, QStringLiteral("L6"));
    pBus->UpdateTexts(m_pDoc, false, false, true);
    auto texts = Texts(*pBus);
    ASSERT_EQ(texts.size(), 1u) << "the old text is replaced, not doubled";
    EXPECT_EQ(texts.front()->Data().sText, m_pNode->GetMarking());
    EXPECT_TRUE(m_pNode->GetMarking().contains("L6"));
    EXPECT_EQ(TextReference(*pBus), texts.front()->Reference());

    // Unchanged, the text object stays as it is.
    const std::uint32_t nKept = texts.front()->Reference();
    pBus->m_Text.ClearChanged();
    pBus->SetLineText(m_pDoc, true);
    EXPECT_EQ(TextReference(*pBus), nKept);

    pBus->SetTextMode(CBusLine::kNoText);
    pBus->SetLineText(m_pDoc, true);
    EXPECT_TRUE(Texts(*pBus).empty());
    EXPECT_EQ(TextReference(*pBus), 0u);

    // On a sheet that is not the active one the texts stay as they are drawn.
    pBus->SetTextMode(CBusLine::kBusName);
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    pBus->UpdateTexts(m_pDoc, false, false, true);
    EXPECT_TRUE(Texts(*pBus).empty());
}

TEST_F(BusTextTest, ChangedTextStylesRedrawTheTextOnlyWhenTheirStyleChanged)
{
    CBusLine* pBus = NodeBus(CBusLine::kBusName);
    pBus->Draw(m_pDoc, true);
    const std::uint32_t nFirst = TextReference(*pBus);
    ASSERT_NE(nFirst, 0u);

    Font(CBusLine::kBusNameTextStyle).m_bApplyToExisting = false;
    Font(CBusLine::kBusNameTextStyle).m_dHeight = 9.0;
    pBus->DrawChangedTexts(m_pDoc);
    EXPECT_EQ(TextReference(*pBus), nFirst);
    EXPECT_DOUBLE_EQ(m_pDoc->Object(nFirst)->Data().dHeight, 7.0);

    // The marking's style does not concern a bus showing its bus name.
    Font(CBusLine::kMarkingTextStyle).m_bApplyToExisting = true;
    Font(CBusLine::kBusNameTextStyle).m_bApplyToExisting = false;
    pBus->DrawChangedTexts(m_pDoc);
    EXPECT_EQ(TextReference(*pBus), nFirst);

    Font(CBusLine::kBusNameTextStyle).m_bApplyToExisting = true;
    pBus->DrawChangedTexts(m_pDoc);
    const auto texts = Texts(*pBus);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts.front()->Data().dHeight, 9.0);
    EXPECT_DOUBLE_EQ(texts.front()->Data().dAngle, 0.0);
    EXPECT_EQ(TextReference(*pBus), texts.front()->Reference());
    EXPECT_EQ(texts.front()->Data().sText, "Ш1");
}

TEST_F(BusTextTest, TheDragPreviewRedrawsTheBandAtTheNewEndsOrOnlyTakesThem)
{
    CBusLine* pBus = NodeBus(CBusLine::kBusName);
    const std::uint32_t nMacro = pBus->Draw(m_pDoc, true);

    pBus->DrawDragPreview(m_pDoc, CDPoint(0, 0), CDPoint(0, 60), 3, CDPoint(5, 5), false, false);
    EXPECT_EQ(pBus->GetReference(), nMacro) << "the same macro object, refilled";
    const auto segments = ObjectsOfType(m_pDoc->Object(nMacro), Draxon::EObjType::Segment);
    ASSERT_EQ(segments.size(), 4u) << "a vertical band, both ends free";
    // The first side runs at x = +2 in sheet coordinates, from the start to the end.
    const Draxon::CObjectData side = segments.front()->Data();
    ASSERT_EQ(side.points.size(), 2u);
    EXPECT_NEAR(pBus->ToSheet(CDPoint(side.points[0].x(), side.points[0].y())).x, 2.0, 1e-9);
    EXPECT_NEAR(pBus->ToSheet(CDPoint(side.points[1].x(), side.points[1].y())).y, 60.0, 1e-9);
    EXPECT_EQ(pBus->GetEnd().y, 60.0);
    EXPECT_FALSE(pBus->m_bMoved);

    pBus->DrawDragPreview(m_pDoc, CDPoint(10, 10), CDPoint(90, 10), 0, CDPoint(), true, false);
    EXPECT_EQ(pBus->GetStart().x, 10.0);
    EXPECT_EQ(pBus->GetCommittedEnd().x, 90.0);
    EXPECT_TRUE(pBus->m_bMoved);
    EXPECT_EQ(ObjectsOfType(m_pDoc->Object(nMacro), Draxon::EObjType::Segment).size(), 4u)
        << "taking the ends draws nothing";
}

TEST_F(BusTextTest, ARedrawRefillsTheMacroObjectWithTheBandAndItsText)
{
    CBusLine* pBus = NodeBus(CBusLine::kNodeMarking);
    const std::uint32_t nMacro = pBus->Draw(m_pDoc, true);
    // A second bus now continues this one: the redraw drops the end cap.
    CBusLine* pNext = Bus(CDPoint(0, 0), CDPoint(-50, 0));
    Join(CDPoint(0, 0), {pBus, pNext});
    pBus->Redraw(m_pDoc);
    EXPECT_EQ(pBus->GetReference(), nMacro);
    EXPECT_EQ(CountSegments(m_pDoc->Object(nMacro)), 3u);
    EXPECT_EQ(pBus->GetEndCode(), 2);
    const auto texts = Texts(*pBus);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->Data().sText, m_pNode->GetMarking());
}
