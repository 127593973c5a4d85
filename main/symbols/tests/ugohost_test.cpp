#include "main/symbols/tests/hostedsymbolfixture.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symbols/symboltextredraw.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/draxon/idocument.h"

namespace {

// A line end as an older file may hold it: not on the two-decimal grid.
class COffGridLine : public CSimpleLine
{
public:
    COffGridLine(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start, const CDPoint& end,
                 CLContainer* pContainer)
        : CSimpleLine(kLineKindIndex, nID, pSheet, start, start, pContainer)
    {
        m_End = end;
    }
};

class UGOHostTest : public HostedSymbolFixture
{
protected:
    CLineBase* AddLine(std::unique_ptr<CLineBase> pLine)
    {
        return m_project.GetLContainer().AddLine(std::move(pLine));
    }

    static std::vector<Draxon::IDrawingObject*> Texts(Draxon::IDrawingObject* pObject)
    {
        std::vector<Draxon::IDrawingObject*> texts;
        for (Draxon::IDrawingObject* pChild : pObject->Children()) {
            if (pChild->Type() == Draxon::EObjType::Text)
                texts.push_back(pChild);
            for (Draxon::IDrawingObject* pText : Texts(pChild))
                texts.push_back(pText);
        }
        return texts;
    }
};

} // namespace

TEST_F(UGOHostTest, RedrawFillsTheSameMacroObjectAtAngleZero)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K1", false);
    pSymbol->SetOrientation(m_pDoc, 2);
    const std::uint32_t nReference = pSymbol->Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Type(), Draxon::EObjType::Macro);
    EXPECT_EQ(pMacro->Data().dAngle, 0.0) << "the orientation lives in the drawn graphics";
    EXPECT_EQ(pSymbol->GetReference(), nReference);
    ASSERT_TRUE(pSymbol->IsBoxComputed());
    // The host's box of the turned segment and the designation, in sheet coordinates as the
    // document has no views.
    const QRectF box = pMacro->BoundingBox();
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxLow().x, box.left());
    EXPECT_DOUBLE_EQ(pSymbol->GetBoxHigh().x, box.right());
    EXPECT_DOUBLE_EQ(std::max(pSymbol->GetBoxLow().y, pSymbol->GetBoxHigh().y), 40.0);
    const std::size_t nTexts = Texts(pMacro).size();
    ASSERT_EQ(nTexts, 1u) << "only the designation has a text";
    EXPECT_EQ(Texts(pMacro).front()->Data().sText, "-K1");
    EXPECT_EQ(pSymbol->GetViewName(), "1");

    pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K2", false);
    pSymbol->SetNeedsRedraw(true);
    const std::size_t nObjects = m_pDoc->ObjectCount();
    EXPECT_EQ(pSymbol->Rebuild(m_pDoc), nReference);
    EXPECT_EQ(m_pDoc->Object(nReference), pMacro);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "emptied and filled again";
    EXPECT_EQ(pMacro->Data().dAngle, 0.0);
    ASSERT_EQ(Texts(pMacro).size(), 1u);
    EXPECT_EQ(Texts(pMacro).front()->Data().sText, "-K2");
    EXPECT_FALSE(pSymbol->NeedsRedraw());
}

TEST_F(UGOHostTest, TextsAndPlacementAreReadBackAfterAMove)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    pSymbol->GetHolder().SetValue(1, QStringLiteral("БЦО"), "-K1", false);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(pSymbol->Draw(m_pDoc, true));
    ASSERT_TRUE(pMacro);
    const CTextPointRecords before = pSymbol->GetTextPoints();

    // The user moved the symbol by (5, 2) and its designation by (1, -1) inside it.
    Draxon::CObjectData data = pMacro->Data();
    data.points.front() += QPointF(5, 2);
    pMacro->SetData(data);
    Draxon::IDrawingObject* pText = Texts(pMacro).front();
    Draxon::CObjectData text = pText->Data();
    text.points.front() += QPointF(1, -1);
    pText->SetData(text);
    pSymbol->SyncFromHost(m_pDoc, 0xFFFFFFFFu);

    EXPECT_DOUBLE_EQ(pSymbol->GetBasePoint().x, 45.0);
    EXPECT_DOUBLE_EQ(pSymbol->GetBasePoint().y, 32.0);
    const CTextPointRecords& after = pSymbol->GetTextPoints();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(pSymbol->NamedTextPoints()[2].first, "БЦО");
    EXPECT_DOUBLE_EQ(after[2].point.x, before[2].point.x + 1);
    EXPECT_DOUBLE_EQ(after[2].point.y, before[2].point.y - 1);
    EXPECT_DOUBLE_EQ(after[0].point.x, before[0].point.x) << "texts not drawn keep their place";

    // Drawn again, the designation stays where the user put it.
    const QPointF moved = pText->Data().points.front();
    pSymbol->Rebuild(m_pDoc);
    ASSERT_EQ(Texts(pMacro).size(), 1u);
    EXPECT_EQ(Texts(pMacro).front()->Data().points.front(), moved);
    EXPECT_DOUBLE_EQ(pSymbol->GetClampPoint(2).x, 55.0);
}

TEST_F(UGOHostTest, LineEndsOnAClampAreJoinedAndThoseBesideItAreNot)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    pSymbol->Draw(m_pDoc, true);
    CLContainer& lines = m_project.GetLContainer();
    // Clamp 2 lies at (50, 30), clamp 1 at (40, 30).
    CLineBase* pOnClamp = AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 1, m_pSheet, CDPoint(70, 30), CDPoint(50, 30), &lines));
    AddLine(
        std::make_unique<COffGridLine>(2, m_pSheet, CDPoint(20, 30), CDPoint(39.9997, 30), &lines));
    pSymbol->ConnectClampsToLines(m_pDoc);

    CPContainer& points = m_project.GetPContainer();
    const CConPoint* pJoined = points.FindConPointOfObject(pSymbol.get(), 2);
    ASSERT_TRUE(pJoined);
    EXPECT_EQ(pJoined->GetLines(), std::vector<CLineBase*>{pOnClamp});
    EXPECT_EQ(pJoined->GetGraphic()->GetPosition().x, 50.0);
    EXPECT_EQ(points.FindConPointOfObject(pSymbol.get(), 1), nullptr) << "0.0003 away";

    // Joining again leaves the joined clamp as it is.
    pSymbol->ConnectClampsToLines(m_pDoc);
    EXPECT_EQ(points.FindConPointOfObject(pSymbol.get(), 2), pJoined);
    EXPECT_EQ(points.GetPointsOfSymbol(pSymbol.get()).size(), 1u);

    // Before an edit the line ends at the clamps are recorded once per point.
    pSymbol->KeepLineEnds();
    pSymbol->KeepLineEnds();
    const CLineEndTracker& tracker = m_project.GetLineEndTracker();
    ASSERT_EQ(tracker.GetPoints().size(), 1u);
    EXPECT_EQ(tracker.GetPoints().front().GetLineEnds().front().nLineID, 1u);
    EXPECT_FALSE(tracker.GetPoints().front().GetLineEnds().front().bStartAtPoint);
    ASSERT_TRUE(tracker.GetPoints().front().GetClamp());
    EXPECT_EQ(tracker.GetPoints().front().GetClamp()->clamp.id, 2u);

    // Lines in an edit are left to it: kept only while free, released unless both flags are set.
    CLineEndTracker& ends = m_project.GetLineEndTracker();
    ends.Clear();
    pOnClamp->m_bEditing = true;
    pSymbol->KeepLineEnds();
    EXPECT_TRUE(ends.IsEmpty());
    pSymbol->ReleaseLineEnds();
    EXPECT_EQ(ends.GetPoints().size(), 1u);
    EXPECT_FALSE(ends.GetPoints().front().GetClamp()) << "released ends keep no clamp";
    ends.Clear();
    pOnClamp->m_bSuppressed = true;
    pSymbol->ReleaseLineEnds();
    EXPECT_TRUE(ends.IsEmpty());

    points.FindConPointOfObject(pSymbol.get(), 2)->DetachFromSymbol(pSymbol.get(), 2);
}

TEST_F(UGOHostTest, RemovalDeletesTheHostObjectOnlyOnTheActiveSheet)
{
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    const std::uint32_t nReference = pSymbol->Draw(m_pDoc, true);
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    ASSERT_TRUE(pOther);

    pSymbol->RemoveFromSheet(m_pDoc, pOther);
    ASSERT_TRUE(m_pDoc->Object(nReference)) << "the symbol's sheet is not the active one";
    EXPECT_EQ(m_pSheet->GetRegistered(), (std::list<CRegisteredObject>{{5, 5, 0}}));

    pSymbol->RemoveFromSheet(m_pDoc, m_pSheet);
    EXPECT_FALSE(m_pDoc->Object(nReference));
    EXPECT_TRUE(m_project.GetLineEndTracker().IsEmpty());
}

namespace {

// The host text of the field in the symbol's macro object, null when it is not drawn.
Draxon::IDrawingObject* FieldText(Draxon::IDrawingObject* pMacro, const CUGOE3& symbol,
                                  const QString& sName)
{
    CPointPairRecord request;
    request.nObjectId = symbol.GetID();
    request.nOrientation = symbol.GetOrientation();
    request.textPoints = symbol.NamedTextPoints();
    request.basePoint = symbol.ToLocal(symbol.GetBasePoint());
    const auto& graphics = symbol.GetDescription()->m_Graphics;
    const auto texts = FindFieldTexts(pMacro, graphics, request);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (graphics.TextFields()[i].sName == sName)
            return texts[i];
    return nullptr;
}

bool AnyChanged(const CTFHolderDB& holder)
{
    return std::ranges::any_of(holder.GetValues(),
                               [](const auto& entry) { return entry.second.IsChanged(); });
}

} // namespace

TEST_F(UGOHostTest, ChangedTextsAreRedrawnInPlaceAndTheOthersStay)
{
    const QString sDesignation = QStringLiteral("БЦО"), sNote = QStringLiteral("Прим");
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    // The designation stays empty: the note is the only drawn text of the fields numbered 0,
    // though the designation comes first.
    pSymbol->GetHolder().SetValue(3, sNote, QStringLiteral("прим."), false);
    pSymbol->SetOrientation(m_pDoc, 2);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(pSymbol->Draw(m_pDoc, true));
    ASSERT_TRUE(pMacro);
    ASSERT_EQ(Texts(pMacro).size(), 1u);
    Draxon::IDrawingObject* pNote = FieldText(pMacro, *pSymbol, sNote);
    ASSERT_TRUE(pNote);
    EXPECT_EQ(pNote->Data().sText, "прим.");
    EXPECT_FALSE(FieldText(pMacro, *pSymbol, sDesignation));
    const CTextPointRecords points = pSymbol->GetTextPoints();
    pSymbol->SyncFromHost(m_pDoc, 0xFFFFFFFFu);
    EXPECT_TRUE(SameTextPoints(pSymbol->GetTextPoints(), points))
        << "the note's text is not taken for the designation's";
    const std::uint32_t nNote = pNote->Reference();

    // A value that had no text gets one beside the others.
    pSymbol->GetHolder().SetValue(3, sDesignation, QStringLiteral("-K1"), false);
    pSymbol->RedrawChangedTexts(m_pDoc);
    ASSERT_EQ(Texts(pMacro).size(), 2u);
    EXPECT_EQ(FieldText(pMacro, *pSymbol, sNote)->Reference(), nNote) << "unchanged, untouched";
    Draxon::IDrawingObject* pDesignation = FieldText(pMacro, *pSymbol, sDesignation);
    ASSERT_TRUE(pDesignation);
    EXPECT_EQ(pDesignation->Data().sText, "-K1");
    EXPECT_FALSE(AnyChanged(pSymbol->GetHolder()));
    const QPointF at = pDesignation->Data().points.front();

    // A changed value replaces its text in the same place; an emptied one loses it.
    pSymbol->GetHolder().SetValue(3, sDesignation, QStringLiteral("-K2"), false);
    pSymbol->GetHolder().SetValue(3, sNote, QString(), false);
    const std::uint32_t nOld = pDesignation->Reference();
    pSymbol->RedrawChangedTexts(m_pDoc);
    ASSERT_EQ(Texts(pMacro).size(), 1u);
    EXPECT_FALSE(m_pDoc->Object(nOld));
    EXPECT_FALSE(m_pDoc->Object(nNote));
    pDesignation = FieldText(pMacro, *pSymbol, sDesignation);
    ASSERT_TRUE(pDesignation);
    EXPECT_EQ(pDesignation->Data().sText, "-K2");
    EXPECT_EQ(pDesignation->Data().points.front(), at);
    EXPECT_FALSE(AnyChanged(pSymbol->GetHolder()));
}

TEST_F(UGOHostTest, TextsAreRedrawnOnlyOnTheActiveSheet)
{
    const QString sDesignation = QStringLiteral("БЦО");
    auto* pOther = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
    ASSERT_TRUE(pOther);
    Draxon::IDocument* pOtherDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    ASSERT_TRUE(pOther->GetStorage().Attach(pOtherDoc, true));
    CTestSymbol elsewhere(6, pOther, CDPoint(80, 30), &m_owner, &m_description);
    elsewhere.SetDescription(&m_description);
    const auto pHere = NewSymbol(5, CDPoint(40, 30));
    const auto draw = [&](CUGOE3& symbol, CSheetBase* pSheet, Draxon::IDocument* pDoc) {
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        pDoc->Activate();
        symbol.GetHolder().SetValue(3, sDesignation, QStringLiteral("-K1"), false);
        Draxon::IDrawingObject* pMacro = pDoc->Object(symbol.Draw(pDoc, true));
        symbol.GetHolder().SetValue(3, sDesignation, QStringLiteral("-K2"), false);
        return pMacro;
    };
    Draxon::IDrawingObject* pElsewhere = draw(elsewhere, pOther, pOtherDoc);
    Draxon::IDrawingObject* pHereMacro = draw(*pHere, m_pSheet, m_pDoc);
    ASSERT_TRUE(pElsewhere && pHereMacro);

    RedrawSymbolTextsOnActiveSheet(std::vector<CUGOOnSheet*>{pHere.get(), &elsewhere});
    EXPECT_EQ(FieldText(pHereMacro, *pHere, sDesignation)->Data().sText, "-K2");
    EXPECT_EQ(FieldText(pElsewhere, elsewhere, sDesignation)->Data().sText, "-K1");
    EXPECT_TRUE(elsewhere.GetHolder().HasChangedValue(sDesignation)) << "left for its sheet";
    elsewhere.RedrawChangedTexts(m_pDoc);
    EXPECT_EQ(FieldText(pElsewhere, elsewhere, sDesignation)->Data().sText, "-K1");

    // Its own sheet active, the symbol draws its change.
    CProjectContainer::Instance().SetActiveSheet(pOther);
    pOtherDoc->Activate();
    elsewhere.RedrawChangedTexts(pOtherDoc);
    EXPECT_EQ(FieldText(pElsewhere, elsewhere, sDesignation)->Data().sText, "-K2");
    EXPECT_FALSE(elsewhere.GetHolder().HasChangedValue(sDesignation));
}

TEST_F(UGOHostTest, FixedTextsFollowTheSymbolFontOnlyWhenItIsMarkedChanged)
{
    const QString sDesignation = QStringLiteral("БЦО"), sFixed = QStringLiteral("Изм");
    const auto pSymbol = NewSymbol(5, CDPoint(40, 30));
    pSymbol->GetHolder().SetValue(3, sDesignation, QStringLiteral("-K1"), false);
    // A field the description gained after the symbol took its values: it shows its own text.
    AddField(sFixed, QString(), 0, CDPoint(5, 10));
    m_description.m_Graphics.TextFields().back().sText = QStringLiteral("A");
    pSymbol->RebuildTextPoints();
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(pSymbol->Draw(m_pDoc, true));
    ASSERT_TRUE(pMacro);
    Draxon::IDrawingObject* pText = FieldText(pMacro, *pSymbol, sFixed);
    ASSERT_TRUE(pText);
    EXPECT_EQ(pText->Data().sText, "A");
    const std::uint32_t nDesignation = FieldText(pMacro, *pSymbol, sDesignation)->Reference();

    CFontSettings& font = m_pDocument->GetSettings()->FontValue(kSymbolFontRecord);
    font.m_dHeight = 7.0;
    font.m_bApplyToExisting = false;
    const std::uint32_t nFixed = pText->Reference();
    pSymbol->RedrawFixedTexts(m_pDoc);
    EXPECT_EQ(FieldText(pMacro, *pSymbol, sFixed)->Reference(), nFixed);

    font.m_bApplyToExisting = true;
    pSymbol->GetHolder().SetValue(3, sDesignation, QStringLiteral("-K2"), false);
    pSymbol->RedrawFixedTexts(m_pDoc);
    pText = FieldText(pMacro, *pSymbol, sFixed);
    ASSERT_TRUE(pText);
    EXPECT_FALSE(m_pDoc->Object(nFixed));
    EXPECT_EQ(pText->Data().sText, "A");
    EXPECT_DOUBLE_EQ(pText->Data().dHeight, 7.0);
    EXPECT_EQ(FieldText(pMacro, *pSymbol, sDesignation)->Reference(), nDesignation)
        << "a field with a value is not a fixed text";
    EXPECT_EQ(FieldText(pMacro, *pSymbol, sDesignation)->Data().sText, "-K1");
    EXPECT_FALSE(pSymbol->GetHolder().HasChangedValue(sDesignation));
}
