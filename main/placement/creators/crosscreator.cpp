#include "main/placement/creators/crosscreator.h"

#include "main/entry/host/cda.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/project/undorecorder.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/draxontypes.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idraxonobject.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr std::int32_t kCarriedPhantom = 1;
constexpr double kEndTolerance = 0.0002;
constexpr std::uint32_t kNoExcludedContainer = std::numeric_limits<std::uint32_t>::max();
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;
constexpr std::int32_t kGround = 1;
constexpr std::int32_t kFrame = 2;
const QString kOtherWireCount = QStringLiteral(
    "Нельзя делать ссылки на электрические линии\n\r с разным количеством проводов!");

void Tell(const QString& sText)
{
    if (Draxon::IDraxonObject* pHost = GetDraxonObject())
        pHost->Message(sText);
}

bool Near(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kEndTolerance;
}

CPU* LastNode(const CLineBase& line)
{
    const CLWire* pWire = line.GetLastWire();
    return pWire ? pWire->m_pPU : nullptr;
}

// The arrow that follows the cursor.
std::vector<Draxon::CObjectData> Arrow()
{
    const double dAngle = 10.0 * std::numbers::pi / 180.0;
    const QPointF tip(7, 0);
    const QPointF back(7 - 5 * std::cos(dAngle), 5 * std::sin(dAngle));
    std::vector<Draxon::CObjectData> arrow;
    for (const auto& [from, to] : {std::pair(QPointF(0, 0), tip), std::pair(tip, back),
                                   std::pair(tip, QPointF(back.x(), -back.y()))}) {
        Draxon::CObjectData segment;
        segment.eType = Draxon::EObjType::Segment;
        segment.style.nLineStyle = 1;
        segment.points = {from, to};
        arrow.push_back(segment);
    }
    return arrow;
}

// 3 to 6 for the diagram kinds E3 to E6, 0 for any other sheet.
int DiagramKind(const CSheetBase* pSheet)
{
    if (dynamic_cast<const CSheetE3*>(pSheet))
        return 3;
    if (dynamic_cast<const CSheetE4*>(pSheet))
        return 4;
    if (dynamic_cast<const CSheetE5*>(pSheet))
        return 5;
    if (dynamic_cast<const CSheetE6*>(pSheet))
        return 6;
    return 0;
}

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

} // namespace

bool CCrossCreator::IsSameSheetKind(const CCrossRefUGOBase& symbol, const CSheetBase* pSheet)
{
    return DiagramKind(symbol.GetSheet()) == DiagramKind(pSheet);
}

CCrossRefUGOBase* CCrossCreator::Run(const QString& sPrompt)
{
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pDocument)
        return nullptr;
    CPlacementRequest request(pDocument);
    request.SetPhantomDrawing(kCarriedPhantom, Arrow());
    if (!request.Start(sPrompt, false, nullptr))
        return nullptr;
    CCrossRefUGOBase* pResult = nullptr;
    CDPoint point;
    while (request.Run(point))
        pResult = PlaceAt(point, true, false);
    request.Finish();
    return pResult;
}

bool CCrossCreator::PairAllowed(CProject& project, const CLineBase& first, const CLineBase& second,
                                bool bTell, bool& bFlagNodes)
{
    bFlagNodes = false;
    if (first.GetLineKind() == CLineBase::kGroup) {
        bFlagNodes = true;
        return true;
    }
    if (first.GetWires().size() != second.GetWires().size()) {
        if (bTell)
            Tell(kOtherWireCount);
        return false;
    }
    CPU* pFirst = LastNode(first);
    CPU* pSecond = LastNode(second);
    if (!pFirst || !pSecond || pFirst == pSecond)
        return true;
    const CCrossRefUGOContainer& symbols = project.GetCrossRefContainer();
    if ((symbols.HasKindOnNet(pFirst, kGround) && symbols.HasKindOnNet(pSecond, kFrame)) ||
        (symbols.HasKindOnNet(pFirst, kFrame) && symbols.HasKindOnNet(pSecond, kGround))) {
        if (bTell)
            Tell(QStringLiteral("Нельзя одновременно включать символы заземления и корпуса\n\r в "
                                "один потенциальный узел!"));
        return false;
    }
    const QString sFirst = pFirst->GetFullMarking();
    const QString sSecond = pSecond->GetFullMarking();
    if (!sFirst.isEmpty() && !sSecond.isEmpty() && sFirst != sSecond)
        Tell(QStringLiteral("Произошло объединение потенциальных узлов с разной маркировкой!"));
    // The two nodes become one at the next refresh.
    bFlagNodes = true;
    return true;
}

CCrossRefUGO* CCrossCreator::NewSymbol(CProject& project, CGraphSheet* pSheet, CLineBase* pLine,
                                       bool bAtStart, int nKind)
{
    CCrossRefUGOContainer& symbols = project.GetCrossRefContainer();
    auto pNew = std::make_unique<CCrossRefUGO>(
        project.GetNewID(symbols.GetKindCode()), pSheet, nKind);
    pNew->SetLine(pLine);
    pNew->SetLineEnd(bAtStart ? 1 : 0);
    m_bPlaced = true;
    return static_cast<CCrossRefUGO*>(symbols.AddSymbol(std::move(pNew)));
}

CCrossRefUGOBase* CCrossCreator::PlaceAt(CDPoint point, bool bInteractive, bool bNoUndoCount)
{
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(true));
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return nullptr;
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pProject->GetLineContainers().HasObjectAt(pSheet, point, kNoExcludedContainer))
        return nullptr;
    std::vector<CLineBase*> through;
    pProject->GetLContainer().GetLinesThroughPoint(pSheet, point, through);
    if (through.size() != 1)
        return nullptr;
    CLineBase* pLine = through.front();
    const bool bAtStart = Near(point, pLine->GetStart());
    if (!bAtStart && !Near(point, pLine->GetEnd()))
        return nullptr;
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    if (symbols.HasSymbolAt(point, pLine, false))
        return nullptr;

    CCrossRefUGO* pPending = symbols.GetPendingCrossRef();
    if (pPending && !IsSameSheetKind(*pPending, pSheet)) {
        symbols.DeleteSpecSymbol(pDocument, pPending->GetID(), true);
        pPending = nullptr;
    }
    bool bFlagNodes = false;
    if (pPending) {
        const CLineBase* pPendingLine = pPending->GetLine();
        if (!pPendingLine)
            return nullptr;
        if (pPendingLine->GetLineKind() != pLine->GetLineKind()) {
            if (bInteractive)
                Tell(QStringLiteral("Нельзя делать ссылки на электрические линии разного типа!"));
            return nullptr;
        }
        if (!PairAllowed(*pProject, *pPendingLine, *pLine, bInteractive, bFlagNodes))
            return nullptr;
    }

    CCrossRefUGO* pSymbol =
        NewSymbol(*pProject, pSheet, pLine, bAtStart, CCrossRefUGO::kSameView);
    if (!pPending) {
        symbols.SetPendingCrossRef(pSymbol);
        pSymbol->Draw(pDocument, true);
        return pSymbol;
    }

    auto* pPair = static_cast<CLCCrossRef*>(
        pProject->GetPContainer().CreateCrossRefConnection(pPending, pSymbol));
    pSymbol->Draw(pDocument, true);
    CLineBase* pPendingLine = pPending->GetLine();
    if (pPendingLine->GetLineKind() == CLineBase::kGroup) {
        std::vector<CLineBase*> taking = {pLine};
        pPendingLine->CopyWiresToLines(taking);
    }
    if (pPending->GetSheet() == pSheet) {
        pSheet->UpdateFormats();
        const auto viewOf = [pSheet](const CCrossRefUGO* p) {
            const CDPoint* pAt = p->GetAttachPoint();
            return pSheet->FindViewAtPoint(QPointF(pAt->x, pAt->y));
        };
        if (viewOf(pPending) != viewOf(pSymbol)) {
            pPending->SetSymbolKind(CCrossRefUGO::kOtherView);
            pPending->Rebuild(pDocument);
            pSymbol->SetSymbolKind(CCrossRefUGO::kOtherView);
            pPending->m_bRedrawMark = true;
        }
    } else {
        pPending->SetSymbolKind(CCrossRefUGO::kOtherView);
        pSymbol->SetSymbolKind(CCrossRefUGO::kOtherView);
        pPending->m_bRedrawMark = true;
    }
    if (bFlagNodes) {
        pLine->MarkNodesChanged(true);
        pPendingLine->MarkNodesChanged(true);
    }
    symbols.SetPendingCrossRef(nullptr);
    pPair->UpdatePairKind(pDocument, pSymbol);
    if (bInteractive) {
        if (!bNoUndoCount)
            CUndoRecorder::Instance().SetPendingChange(true);
        pProject->Refresh(pDocument, pSymbol->GetSheet(), kRefreshMode, kRefreshFlags);
    }
    pProject->GetPContainer().RedrawCrossRefsOnActiveSheet(pDocument);
    return symbols.FindSymbolAtPoint(pSheet, point);
}

bool CCrossCreator::PastePair(Draxon::IDocument* pDocument, CGraphSheet* pSheet1,
                              CGraphSheet* pSheet2, CLineBase* pLine1, bool bAtStart1,
                              CLineBase* pLine2, bool bAtStart2)
{
    if (!pLine1 || !pLine2 || !pSheet1 || !pSheet2 ||
        pLine1->GetLineKind() != pLine2->GetLineKind())
        return false;
    CProject* pProject = pSheet1->GetProject();
    if (!pProject)
        return false;
    const CDPoint at1 = bAtStart1 ? pLine1->GetStart() : pLine1->GetEnd();
    const CDPoint at2 = bAtStart2 ? pLine2->GetStart() : pLine2->GetEnd();
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    if (symbols.HasSymbolAt(at1, pLine1, false) || symbols.HasSymbolAt(at2, pLine2, false))
        return false;
    bool bFlagNodes = false;
    if (!PairAllowed(*pProject, *pLine1, *pLine2, true, bFlagNodes))
        return false;
    if (pSheet1 == pSheet2)
        pSheet1->UpdateFormats();

    CCrossRefUGO* pFirst = NewSymbol(*pProject, pSheet1, pLine1, bAtStart1, CCrossRefUGO::kOtherView);
    pFirst->Draw(pDocument, true);
    CCrossRefUGO* pSecond =
        NewSymbol(*pProject, pSheet2, pLine2, bAtStart2, CCrossRefUGO::kOtherView);
    pSecond->Draw(pDocument, true);
    auto* pPair =
        static_cast<CLCCrossRef*>(pProject->GetPContainer().CreateCrossRefConnection(pFirst, pSecond));
    const bool bPasting = pProject->IsPasteInProgress();
    if (bFlagNodes) {
        pLine1->MarkNodesChanged(true);
        pLine2->MarkNodesChanged(true);
        if (!bPasting) {
            CUndoRecorder::Instance().SetPendingChange(true);
            pProject->Refresh(pDocument, pSecond->GetSheet(), kRefreshMode, kRefreshFlags);
        }
    }
    if (!bPasting)
        pPair->UpdatePairKind(pDocument, pSecond);
    return true;
}
