// The symbol of a save wizard on the real host.

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hostfixture.h"
#include "main/symbols/tests/descriptiontesting.h"
#include "main/symbols/ugodesign.h"
#include "platform/draxon/idrawingobject.h"

using namespace Draxon;

namespace {

// Counts the wizard data objects still alive.
class CCountedData : public CUGODesignWizardData
{
public:
    explicit CCountedData(int& nLiving) : m_nLiving(nLiving) { ++m_nLiving; }
    ~CCountedData() override { --m_nLiving; }

private:
    int& m_nLiving;
};

std::uint32_t AttributeKind(std::uint32_t nReference, std::int32_t& nKind)
{
    std::int32_t nKey3 = 0;
    return GetLibraryAttribute(nReference, &nKind, &nKey3);
}

class DesignSymbolTest : public CHostAccessTest
{
protected:
    void TearDown() override
    {
        SetCurrentDesignSymbol(nullptr);
        CHostAccessTest::TearDown();
    }
};

} // namespace

TEST_F(DesignSymbolTest, TheSlotHoldsOneSymbolAndDeletesTheOneBefore)
{
    int nLiving = 0;
    SetCurrentDesignSymbol(std::make_unique<CUGODesign>(
        Contact(1), 0, std::make_unique<CCountedData>(nLiving), true, CUGODesign::kClampStage));
    CUGODesign* pFirst = GetCurrentDesignSymbol();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(nLiving, 1);
    EXPECT_EQ(pFirst->GetEditingStage(), CUGODesign::kClampStage);
    SetCurrentDesignSymbol(std::make_unique<CUGODesign>(Contact(1), 2,
                                                        std::make_unique<CCountedData>(nLiving),
                                                        false, CUGODesign::kTextFieldStage));
    EXPECT_EQ(nLiving, 1) << "the first symbol went with its wizard data";
    EXPECT_FALSE(GetCurrentDesignSymbol()->IsCircuitDiagram());
    SetCurrentDesignSymbol(nullptr);
    EXPECT_EQ(nLiving, 0);
    EXPECT_EQ(GetCurrentDesignSymbol(), nullptr);
}

TEST_F(DesignSymbolTest, ADesignShowsNoClampsAndClonesAsACircuitSymbolInTheTextStage)
{
    int nLiving = 0;
    CUGODesign design(Contact(1), 2, std::make_unique<CCountedData>(nLiving), false,
                      CUGODesign::kClampStage);
    EXPECT_EQ(design.GetKind(), CUGODesign::kKindIndex);
    EXPECT_EQ(design.GetID(), 0xFFFFFFFFu);
    EXPECT_TRUE(design.IsDesign());
    EXPECT_FALSE(design.IsMarkingShown());
    EXPECT_TRUE(design.GetMechanicalPoints().empty());
    EXPECT_EQ(design.CreatePointCollector(), nullptr);
    CDPoint point(0, 0);
    EXPECT_EQ(design.SnapToClamp(100, point), -1.0);
    EXPECT_TRUE(design.CollectForClamp(1).empty());
    // The symbol's own copy of the description, not the caller's.
    ASSERT_NE(design.GetDescription(), nullptr);
    EXPECT_EQ(design.GetDescription()->GetGUID(), TestGuid(1));
    EXPECT_FALSE(design.GetTextPoints().empty());

    const std::unique_ptr<CUGOImplementation> pClone = design.Clone();
    auto* pCopy = dynamic_cast<CUGODesign*>(pClone.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_TRUE(pCopy->IsCircuitDiagram());
    EXPECT_EQ(pCopy->GetEditingStage(), CUGODesign::kTextFieldStage);
    EXPECT_EQ(pCopy->GetWizardData(), nullptr);
    EXPECT_EQ(pCopy->GetOrientation(), 2);
    EXPECT_NE(pCopy->GetDescription(), design.GetDescription());
    ASSERT_EQ(pCopy->GetTextPoints().size(), design.GetTextPoints().size());
    for (std::size_t i = 0; i < design.GetTextPoints().size(); ++i) {
        const CDPointID& record = design.GetTextPoints()[i];
        EXPECT_EQ(pCopy->GetTextPoints()[i].id, record.id);
        EXPECT_EQ(pCopy->GetTextPoints()[i].point.x, record.point.x);
        EXPECT_EQ(pCopy->GetTextPoints()[i].point.y, record.point.y);
    }
    EXPECT_EQ(&pCopy->GetClampPoints(), &design.GetClampPoints());
    EXPECT_TRUE(design.GetClampPoints().empty());
    EXPECT_EQ(nLiving, 1);
}

TEST_F(DesignSymbolTest, TheWholeDrawingIsWrappedIntoOneBoundObject)
{
    IDocument* pSheet = NewSheet();
    CObjectData segment;
    segment.eType = EObjType::Segment;
    segment.points = {QPointF(10, 10), QPointF(40, 25)};
    CObjectData circle;
    circle.eType = EObjType::Circle;
    circle.points = {QPointF(-5, 3)};
    circle.dRadius = 2;
    pSheet->AddObject(segment);
    pSheet->AddObject(circle);
    CUGODesign design(Contact(1), 0, nullptr, true, CUGODesign::kClampStage);

    const std::uint32_t nReference = WrapDocumentDrawing(design, pSheet);
    ASSERT_EQ(pSheet->ObjectCount(), 1u);
    IDrawingObject* pMacro = pSheet->Object(nReference);
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Type(), EObjType::Macro);
    ASSERT_EQ(pMacro->Children().size(), 1u);
    IDrawingObject* pGroup = pMacro->Children().front();
    EXPECT_EQ(pGroup->Data().sText, "1");
    ASSERT_EQ(pGroup->Children().size(), 2u);
    EXPECT_EQ(pGroup->Children()[1]->Data().points.front(), QPointF(-5, 3));
    EXPECT_EQ(pMacro->BoundingBox(), QRectF(QPointF(-7, 1), QPointF(40, 25)));
    std::int32_t nKind = 0;
    EXPECT_EQ(AttributeKind(nReference, nKind), 0xFFFFFFFFu);
    EXPECT_EQ(nKind, CUGODesign::kKindIndex);
    EXPECT_EQ(pMacro->Data().points.front(), QPointF(0, 0));
    EXPECT_EQ(design.GetReference(), nReference);
}

TEST_F(DesignSymbolTest, DrawnAgainTheDesignIsBoundAndShowsNoMarkerPoints)
{
    IDocument* pSheet = NewSheet();
    CUGODesign design(Contact(1), 0, nullptr, true, CUGODesign::kClampStage);
    const std::uint32_t nReference = design.DrawDesign(pSheet);
    ASSERT_NE(nReference, 0u);
    EXPECT_EQ(pSheet->ObjectCount(), 1u);
    EXPECT_EQ(design.GetReference(), nReference);
    int nPoints = 0, nOthers = 0;
    std::vector<IDrawingObject*> pending = pSheet->Object(nReference)->Children();
    while (!pending.empty()) {
        IDrawingObject* pObject = pending.back();
        pending.pop_back();
        const auto children = pObject->Children();
        pending.insert(pending.end(), children.begin(), children.end());
        if (pObject->Type() == EObjType::Point)
            ++nPoints;
        else if (pObject->Type() != EObjType::Group)
            ++nOthers;
    }
    EXPECT_EQ(nPoints, 0);
    EXPECT_GT(nOthers, 0);
}
