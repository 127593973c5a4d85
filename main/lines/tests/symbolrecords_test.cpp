#include "main/lines/crossrefugobase.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

// The symbols round points to two decimals: they compare within the rounding's noise. (The same
// comparison as the other tests of this program: gtest's comparison is instantiated once.)
static bool operator==(const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}
static void PrintTo(const CDPoint& p, std::ostream* pOut)
{
    *pOut << '(' << p.x << ", " << p.y << ')';
}

namespace {

// Symbols on lines on two sheets of one document, written and read as the project's model
// stream holds them.
class SymbolRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Здесь"));
        m_pOther = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Там"));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CLineBase* Line(CDPoint a, CDPoint b, std::int32_t nKind = CLineBase::kSimple,
                    CGraphSheet* pSheet = nullptr)
    {
        return m_project.GetLContainer().CreateLine(nKind, m_project.GetNewID(1),
                                                    pSheet ? pSheet : m_pSheet, a, b);
    }
    std::uint32_t NewID() { return m_project.GetNewID(CProject::kCrossRefKind); }
    CCrossRefUGOContainer& C() { return m_project.GetCrossRefContainer(); }

    static QByteArray Bytes(const CCrossRefUGOBase& symbol)
    {
        omemstream out;
        symbol.Save(out);
        return out.bytes();
    }
    // The record read into the symbol at the version; the bytes left over.
    std::size_t Read(CCrossRefUGOBase& symbol, const QByteArray& bytes, std::uint32_t nVersion,
                     bool& bLoaded)
    {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, nVersion, &m_project);
        bLoaded = symbol.Load(ls);
        return in.remaining();
    }
    // The base record of a symbol with the id on the first sheet at (0, 0).
    QByteArray BaseRecord(std::uint32_t nID, std::uint32_t nLineEnd, std::uint32_t nLineID) const
    {
        omemstream out;
        WriteValue(out, nID);
        WriteValue(out, m_pSheet->GetID());
        WriteValue(out, 0.0);
        WriteCDPoint(out, CDPoint());
        WriteValue(out, nLineEnd);
        WriteValue(out, nLineID);
        return out.bytes();
    }
    // A text value as streams of the version hold it: before 309 without its rotation handle,
    // direction and angle.
    static QByteArray TextRecord(const QString& sText, std::uint32_t nVersion)
    {
        omemstream out;
        CTextFieldValuePoint(sText, true).Save(out);
        return nVersion >= 309 ? out.bytes() : out.bytes().chopped(25);
    }
    CTraceSurface* AddHop(std::uint32_t nID, const QString& sName)
    {
        CTraceSurfaceContainer& hops = m_project.GetTraceSurfaceContainer();
        return hops.Add(CTraceSurface(nID, &hops, nullptr, nullptr, sName, 0, false, 0.f, 0, 0));
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

void Put(omemstream& out, const QByteArray& bytes)
{
    out.write(bytes.constData(), std::size_t(bytes.size()));
}

template <class T>
omemstream& operator<<(omemstream& out, T value)
{
    return WriteValue(out, value);
}

} // namespace

TEST_F(SymbolRecordsTest, AGroundSymbolWritesItsPlaceItsLineThenOrientationAndKind)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(0, 20));
    CCrossRefUGOSpecSymb ground(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kGround);
    ground.SetLine(pLine);
    ground.SetLineEnd(0);
    ground.SetOrientation(2);
    ground.SetPoint(CDPoint(1.5, -2));

    omemstream expected;
    expected << ground.GetID() << m_pSheet->GetID() << 0.0 << 1.5 << -2.0 << std::uint32_t(0)
             << pLine->GetID() << std::int32_t(2) << std::int32_t(1);
    const QByteArray bytes = Bytes(ground);
    EXPECT_EQ(bytes.toHex(), expected.bytes().toHex());
    ASSERT_EQ(bytes.size(), 48);

    CCrossRefUGOSpecSymb back(0, nullptr, CCrossRefUGOSpecSymb::kChassis);
    bool bLoaded = false;
    EXPECT_EQ(Read(back, bytes, CProject::kFormatVersion, bLoaded), 0u);
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(back.GetSymbolKind(), CCrossRefUGOSpecSymb::kGround) << "the record's kind";
    EXPECT_EQ(back.GetLine(), pLine);
    EXPECT_EQ(back.GetLineEnd(), 0u);
    EXPECT_EQ(back.GetOrientation(), 2);
    EXPECT_EQ(back.GetSheet(), m_pSheet);
    EXPECT_EQ(*back.GetAttachPoint(), pLine->GetEnd());

    for (const int nCut : {1, 4, 20}) {
        CCrossRefUGOSpecSymb cut(0, nullptr, CCrossRefUGOSpecSymb::kGround);
        Read(cut, bytes.left(bytes.size() - nCut), CProject::kFormatVersion, bLoaded);
        EXPECT_FALSE(bLoaded) << nCut << " bytes short";
    }
    // A line the project no longer has leaves the symbol without one.
    omemstream lost;
    lost << ground.GetID() << m_pSheet->GetID() << 0.0 << 0.0 << 0.0 << std::uint32_t(1)
         << std::uint32_t(4242) << std::int32_t(3) << std::int32_t(2);
    CCrossRefUGOSpecSymb orphan(0, nullptr, 0);
    Read(orphan, lost.bytes(), CProject::kFormatVersion, bLoaded);
    EXPECT_TRUE(bLoaded);
    EXPECT_FALSE(orphan.HasLine());
}

TEST_F(SymbolRecordsTest, ALineBreakReadsItsViewNameFromVersion244On)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(40, 0));
    const std::uint32_t nID = NewID();
    const auto record = [&](std::uint32_t nVersion) {
        const bool bViewName = nVersion >= 244;
        omemstream out;
        Put(out, BaseRecord(nID, 1, pLine->GetID()));
        out << 180.0 << std::int32_t(CCrossRefUGO::kOtherView);
        WriteString(out, QStringLiteral("B3"));
        WriteCDPoint(out, CDPoint(1.07596, 1.0));
        WriteCDPoint(out, CDPoint(-1.08, 1.0));
        out << std::uint32_t(1);
        if (bViewName)
            WriteString(out, QStringLiteral("Вид 1"));
        Put(out, TextRecord(QStringLiteral("   A1(2,B3)"), nVersion));
        return out.bytes();
    };
    for (const std::uint32_t nVersion : {243u, 244u, CProject::kFormatVersion}) {
        SCOPED_TRACE(nVersion);
        const QByteArray bytes = record(nVersion);
        CCrossRefUGO back(0, nullptr, 0);
        bool bLoaded = false;
        EXPECT_EQ(Read(back, bytes, nVersion, bLoaded), 0u) << "the stream stays in step";
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(back.GetViewName(), nVersion >= 244 ? QStringLiteral("Вид 1") : QString());
        EXPECT_EQ(back.GetZoneText(), QStringLiteral("B3"));
        EXPECT_EQ(back.GetSymbolKind(), CCrossRefUGO::kOtherView);
        EXPECT_TRUE(back.m_bRedrawMark);
        EXPECT_EQ(back.GetDirection(), 180.0);
        EXPECT_EQ(back.GetTextOffset(), CDPoint(1.07596, 1.0));
        EXPECT_EQ(back.GetTextValue().GetText(), QStringLiteral("   A1(2,B3)"));
        EXPECT_EQ(back.GetLine(), pLine);
        if (nVersion == CProject::kFormatVersion) {
            EXPECT_EQ(Bytes(back).toHex(), bytes.toHex()) << "written back as read";
        }
        for (const int nCut : {1, 30}) {
            CCrossRefUGO cut(0, nullptr, 0);
            Read(cut, bytes.left(bytes.size() - nCut), nVersion, bLoaded);
            EXPECT_FALSE(bLoaded) << nCut << " bytes short";
        }
    }
}

TEST_F(SymbolRecordsTest, ACableMarkReadsItsStraightLengthFromVersion286On)
{
    CCableMarkSpecSymb mark(NewID(), m_pSheet, CDPoint(10.004, 20.006), 3, 4.5, false);
    EXPECT_EQ(*mark.GetAttachPoint(), CDPoint(10.0, 20.01)) << "the anchor is rounded";
    mark.SetCableID(77);
    // Stretching without a host object changes only the model.
    ASSERT_TRUE(mark.MoveHotPoint(nullptr, 4, CDPoint(7.5, 0)));
    ASSERT_EQ(mark.GetStraightLength(), 6.0);

    const QByteArray bytes = Bytes(mark);
    omemstream head;
    Put(head, BaseRecord(mark.GetID(), 1, 0));
    head << std::int32_t(3) << std::int32_t(6) << 10.0 << 20.01 << std::int32_t(77);
    EXPECT_EQ(bytes.left(head.bytes().size()).toHex(), head.bytes().toHex());
    omemstream tail;
    tail << 0.0 << std::int32_t(0) << 4.5 << false << 6.0;
    EXPECT_EQ(bytes.right(tail.bytes().size() - 12).toHex(), tail.bytes().mid(12).toHex())
        << "radius, visibility, straight length";

    CCableMarkSpecSymb back(0, nullptr);
    bool bLoaded = false;
    EXPECT_EQ(Read(back, bytes, CProject::kFormatVersion, bLoaded), 0u);
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(back.GetStraightLength(), 6.0);
    EXPECT_EQ(back.GetRadius(), 4.5);
    EXPECT_EQ(back.GetCableID(), 77);
    EXPECT_EQ(*back.GetAttachPoint(), CDPoint(10.0, 20.01));
    EXPECT_EQ(Bytes(back).toHex(), bytes.toHex());
    for (const int nCut : {1, 9, 40}) {
        CCableMarkSpecSymb cut(0, nullptr);
        Read(cut, bytes.left(bytes.size() - nCut), CProject::kFormatVersion, bLoaded);
        EXPECT_FALSE(bLoaded) << nCut << " bytes short";
    }

    // Streams before 286 end before the straight length.
    const auto record = [&](std::uint32_t nVersion) {
        omemstream out;
        Put(out, head.bytes());
        Put(out, TextRecord(QStringLiteral("К1"), nVersion));
        out << 90.0 << std::int32_t(0);
        Put(out, TextRecord(QStringLiteral("КВВГ 4x1"), nVersion));
        out << 90.0 << std::int32_t(2) << 4.5 << true;
        if (nVersion >= 286)
            out << 3.0;
        return out.bytes();
    };
    for (const std::uint32_t nVersion : {285u, 286u}) {
        CCableMarkSpecSymb old(0, nullptr);
        EXPECT_EQ(Read(old, record(nVersion), nVersion, bLoaded), 0u) << nVersion;
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(old.GetStraightLength(), nVersion >= 286 ? 3.0 : 0.0);
        EXPECT_EQ(old.GetRadius(), 4.5);
        EXPECT_EQ(old.GetMarkAngle(), 90.0);
        EXPECT_EQ(old.GetTypeAlign(), 2);
        EXPECT_EQ(old.GetDesignation().GetText(), QStringLiteral("К1"));
        EXPECT_EQ(old.GetTypeText().GetText(), QStringLiteral("КВВГ 4x1"));
    }
}

TEST_F(SymbolRecordsTest, ACordMarkOfAnOldStreamFindsItsHopAndResetsItsShelf)
{
    CLineBase* pLine = Line(CDPoint(5, 5), CDPoint(5, 40), CLineBase::kGroup);
    AddHop(31, QStringLiteral("Ж1"));
    AddHop(32, QStringLiteral("Ж2"));
    AddHop(33, QStringLiteral("Ж1"));
    const std::uint32_t nID = NewID();
    // The special symbol's record; the anchor came later.
    const auto record = [&](std::initializer_list<QByteArray> rest) {
        omemstream out;
        Put(out, BaseRecord(nID, 1, pLine->GetID()));
        out << std::int32_t(3) << std::int32_t(5);
        for (const QByteArray& part : rest)
            Put(out, part);
        return out.bytes();
    };
    const auto le = [](std::int32_t n) {
        omemstream out;
        out << n;
        return out.bytes();
    };
    const struct
    {
        std::uint32_t nVersion;
        QByteArray bytes;
        std::int32_t nHop;
        QString sText;
    } cases[] = {
        {246, record({}), -1, QString()},
        {247, record({TextRecord("Ж1", 247)}), 33, "Ж1"},
        {250, record({TextRecord("Ж1", 250)}), 33, "Ж1"},
        {250, record({TextRecord("Ж9", 250)}), -1, "Ж9"},
        {255, record({TextRecord("Ж2", 255)}), 32, "Ж2"},
        {256, record({TextRecord("старое имя", 256), le(32)}), 32, "Ж2"},
        {283, record({TextRecord("Ж5", 283), le(99)}), 99, "Ж5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        SCOPED_TRACE(c.sText.toStdString());
        CCordMarkSpecSymb back(0, nullptr);
        bool bLoaded = false;
        EXPECT_EQ(Read(back, c.bytes, c.nVersion, bLoaded), 0u);
        ASSERT_TRUE(bLoaded);
        EXPECT_EQ(back.GetHopID(), c.nHop);
        EXPECT_EQ(back.GetText().GetText(), c.sText);
        EXPECT_EQ(*back.GetAttachPoint(), CDPoint(5, 5)) << "the start of its line";
        EXPECT_EQ(back.GetShelf(), CDPoint(5.0, 8.66));
        EXPECT_EQ(back.GetText().GetPosition(), CDPoint(5.0, 9.66));
    }

    // From 284 the anchor and the whole mark are stored.
    CCordMarkSpecSymb mark(nID, m_pSheet, CDPoint(5, 12), 3);
    mark.ResetShelf();
    mark.SetHopID(32);
    const QByteArray bytes = Bytes(mark);
    CCordMarkSpecSymb back(0, nullptr);
    bool bLoaded = false;
    EXPECT_EQ(Read(back, bytes, CProject::kFormatVersion, bLoaded), 0u);
    ASSERT_TRUE(bLoaded);
    EXPECT_EQ(*back.GetAttachPoint(), CDPoint(5, 12));
    EXPECT_EQ(back.GetHopID(), 32);
    EXPECT_EQ(back.GetShelf(), CDPoint(5.0, 8.66));
    EXPECT_EQ(Bytes(back).toHex(), bytes.toHex());
    omemstream shelf;
    shelf << 0.0 << std::int32_t(0) << 5.0 << 8.66;
    EXPECT_EQ(bytes.right(28).toHex(), shelf.bytes().toHex()) << "angle, alignment, shelf";
    for (const int nCut : {1, 20, 30}) {
        CCordMarkSpecSymb cut(0, nullptr);
        Read(cut, bytes.left(bytes.size() - nCut), CProject::kFormatVersion, bLoaded);
        EXPECT_FALSE(bLoaded) << nCut << " bytes short";
    }
}

// Every kind travels through the project file; a cut record fails the load with the kind's name.
TEST_F(SymbolRecordsTest, SymbolsOfEveryKindSurviveSaveAndReopen)
{
    CPContainer& points = m_project.GetPContainer();
    CLineBase* pHere = Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pThere = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kSimple, m_pOther);
    auto* pFirst = static_cast<CCrossRefUGO*>(
        C().AddSymbol(std::make_unique<CCrossRefUGO>(NewID(), m_pSheet, CCrossRefUGO::kOtherView)));
    auto* pSecond = static_cast<CCrossRefUGO*>(
        C().AddSymbol(std::make_unique<CCrossRefUGO>(NewID(), m_pOther, CCrossRefUGO::kOtherView)));
    pFirst->SetLine(pHere);
    pSecond->SetLine(pThere);
    points.CreateCrossRefConnection(pFirst, pSecond);
    CLineBase* pEarthed = Line(CDPoint(60, 0), CDPoint(60, 20));
    auto pGround =
        std::make_unique<CCrossRefUGOSpecSymb>(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kChassis);
    pGround->SetLine(pEarthed);
    pGround->SetOrientation(1);
    points.CreateSpecSymbolConnection(
        static_cast<CCrossRefUGOSpecSymb*>(C().AddSymbol(std::move(pGround))));
    auto* pCable = static_cast<CCableMarkSpecSymb*>(C().AddSymbol(
        std::make_unique<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(80, 5), 3, 8.0, true)));
    auto* pCord = static_cast<CCordMarkSpecSymb*>(
        C().AddSymbol(std::make_unique<CCordMarkSpecSymb>(NewID(), m_pOther, CDPoint(9, 9), 3)));
    pCord->ResetShelf();
    pCord->SetHopID(5);

    const CProjectFileFolders dir;
    CProject reopened;
    // The sheets' host documents are written where the project file takes them from.
    WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        for (const CGraphSheet* pSheet : {m_pSheet, m_pOther}) {
            const QString sFile = m_project.GetProjectFile().GetSheetFilePath(*pSheet);
            QDir().mkpath(QFileInfo(sFile).absolutePath());
            m_pDoc->SaveAs(sFile);
        }
    });
    reopened.GetProjectFile().Clear();
    ASSERT_FALSE(HasFatalFailure());
    CCrossRefUGOContainer& back = reopened.GetCrossRefContainer();
    ASSERT_EQ(back.GetCount(), 5u);
    auto* pFirstBack = dynamic_cast<CCrossRefUGO*>(back.FindByID(pFirst->GetID()));
    ASSERT_TRUE(pFirstBack);
    ASSERT_TRUE(pFirstBack->GetPartner()) << "the pair's line end found both symbols";
    EXPECT_EQ(pFirstBack->GetPartner()->GetID(), pSecond->GetID());
    EXPECT_EQ(pFirstBack->GetLine()->GetID(), pHere->GetID());
    for (const auto& pSymbol : back.GetSymbols())
        if (pSymbol->GetSymbolKind() == CCrossRefUGOSpecSymb::kChassis) {
            auto* p = static_cast<CCrossRefUGOSpecSymb*>(pSymbol.get());
            EXPECT_EQ(p->GetOrientation(), 1);
            ASSERT_TRUE(p->GetConnection()) << "its line end read it back";
            EXPECT_EQ(p->GetLine()->GetID(), pEarthed->GetID());
        }
    auto* pCableBack = dynamic_cast<CCableMarkSpecSymb*>(back.FindByID(pCable->GetID()));
    ASSERT_TRUE(pCableBack);
    EXPECT_EQ(pCableBack->GetRadius(), 8.0);
    EXPECT_EQ(*pCableBack->GetAttachPoint(), CDPoint(80, 5));
    auto* pCordBack = dynamic_cast<CCordMarkSpecSymb*>(back.FindByID(pCord->GetID()));
    ASSERT_TRUE(pCordBack);
    EXPECT_EQ(pCordBack->GetHopID(), 5);
    EXPECT_EQ(pCordBack->GetSheet()->GetID(), m_pOther->GetID());

    // The same model cut inside the cord mark's record.
    omemstream model;
    C().Save(model);
    const QByteArray cut = model.bytes().left(model.bytes().size() - 10);
    CProject damaged;
    imemstream in(cut);
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    try {
        damaged.GetCrossRefContainer().Load(ls);
        ADD_FAILURE() << "a cut record was read";
    } catch (const CVXError& e) {
        EXPECT_TRUE(e.Message().contains("«Маркировка жгута» (вид 5) обрывается")) << e.what();
    }
}
