#include "main/placement/creators/specsymbcreator.h"

#include "main/entry/host/cda.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/conpointat.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/crossrefeditselected.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/terminals/ugoclampcansetat.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/win/messagebox.h"

#include <numbers>

namespace {

constexpr std::int32_t kInteractiveDirection = 3;
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;
// The document's cable-mark size, and whether a cable mark shows its type.
constexpr int kCableMarkSizeValue = 26;
constexpr std::int32_t kCableTypeShownSetting = 48;
constexpr double kLineSearchDistance = 0.5;

bool IsGroundOrFrame(std::int32_t nKind)
{
    return nKind == CCrossRefUGOSpecSymb::kGround || nKind == CCrossRefUGOSpecSymb::kChassis;
}

bool IsMark(std::int32_t nKind)
{
    return nKind == CSpecSymbWithPoint::kCordMark || nKind == CSpecSymbWithPoint::kCableMark;
}

std::int32_t OtherOfGroundAndFrame(std::int32_t nKind)
{
    return nKind == CCrossRefUGOSpecSymb::kGround ? CCrossRefUGOSpecSymb::kChassis
                                                  : CCrossRefUGOSpecSymb::kGround;
}

// Marks stand on group lines, ground and frame symbols on simple lines and buses.
bool FitsLineKind(std::int32_t nKind, std::int32_t nLineKind)
{
    return IsMark(nKind) ? nLineKind == CLineBase::kGroup
                         : nLineKind == CLineBase::kSimple || nLineKind == CLineBase::kBus;
}

void HostMessage(const QString& sText)
{
    if (Draxon::IDraxonObject* pHost = GetDraxonObject())
        pHost->Message(sText);
}

const QString& BothOnOneNodeText()
{
    static const QString sText =
        QStringLiteral("Нельзя одновременно ставить символы заземления и корпуса\n\r на один "
                       "потенциальный узел!");
    return sText;
}

CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
}

// The one line through the point with something within half a unit of it; null otherwise.
CLineBase* SingleLineAt(CProject& project, CGraphSheet* pSheet, const CDPoint& point)
{
    CDPoint near = point;
    if (!project.GetLContainer().HasLineNear(pSheet, kLineSearchDistance, near))
        return nullptr;
    std::vector<CLineBase*> lines;
    project.GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
    return lines.size() == 1 ? lines.front() : nullptr;
}

// The ground symbol already registered whose node a new one of the kind joins to the line's
// node; null when the nodes are one or either line has none. Differently marked nodes are
// reported, whatever the caller shows otherwise.
CLineBase* LineToMerge(CProject& project, std::int32_t nKind, const CLineBase* pLine)
{
    const CCrossRefUGOSpecSymb* pFirst = project.GetPContainer().FindSpecSymbolOfKind(nKind);
    CLineBase* pOther = pFirst ? pFirst->GetLine() : nullptr;
    const CPU* pOtherNode = pOther ? LineNode(pOther) : nullptr;
    const CPU* pNode = LineNode(pLine);
    if (!pOtherNode || !pNode || pOtherNode->GetID() == pNode->GetID())
        return nullptr;
    const QString sOther = pOtherNode->GetFullMarking();
    const QString sOwn = pNode->GetFullMarking();
    if (!sOther.isEmpty() && !sOwn.isEmpty() && sOther != sOwn)
        HostMessage(
            QStringLiteral("Произошло объединение потенциальных узлов с разной маркировкой!"));
    return pOther;
}

std::unique_ptr<CCrossRefUGOBase> MakeSymbol(CProject& project, CGraphSheet* pSheet,
                                             std::int32_t nKind, CLineBase* pLine,
                                             const CDPoint& point, bool bAtStart,
                                             std::int32_t nDirection, double dCableRadius,
                                             bool bCableTypeShown)
{
    const std::uint32_t nID = project.GetNewID(project.GetCrossRefContainer().GetKindCode());
    switch (nKind) {
    case CSpecSymbWithPoint::kCordMark:
        return std::make_unique<CCordMarkSpecSymb>(nID, pSheet, point, nDirection);
    case CSpecSymbWithPoint::kCableMark:
        return std::make_unique<CCableMarkSpecSymb>(nID, pSheet, point, nDirection, dCableRadius,
                                                    bCableTypeShown);
    default: {
        auto pSymbol = std::make_unique<CCrossRefUGOSpecSymb>(nID, pSheet, nKind);
        pSymbol->SetLine(pLine);
        pSymbol->SetLineEnd(bAtStart ? 1 : 0);
        pSymbol->SetOrientation(nDirection);
        return pSymbol;
    }
    }
}

// Links the mark to the connection point at its anchor, cutting its line there when none stands
// there; false when no point links it.
bool LinkMark(CProject& project, Draxon::IDocument* pDocument, CLineBase* pLine,
              CSpecSymbWithPoint* pMark)
{
    CPContainer& points = project.GetPContainer();
    points.ConnectLineToSpecSymbol(pDocument, pLine, pMark);
    return points.FindPointOfSpecSymbol(pMark) != nullptr;
}

// The mark's shelf or texts laid out along its line.
void LayOutMark(CSpecSymbWithPoint* pMark)
{
    if (auto* pCord = dynamic_cast<CCordMarkSpecSymb*>(pMark))
        pCord->ResetShelf();
    else if (auto* pCable = dynamic_cast<CCableMarkSpecSymb*>(pMark))
        pCable->PlaceTexts();
}

} // namespace

double CSpecSymbCreator::CableMarkRadius(const CGraphSheet* pSheet)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr;
    if (!pSettings)
        return CCableMarkSpecSymb::kDefaultRadius;
    bool bNumber = false;
    const double dSize =
        pSettings->GetStringValue(kCableMarkSizeValue).trimmed().toDouble(&bNumber);
    return bNumber && dSize >= 2.0 && dSize <= 100.0 ? dSize : CCableMarkSpecSymb::kDefaultRadius;
}

std::vector<SPhantomStroke> CSpecSymbCreator::Phantom(std::int32_t nKind, double dCableMarkRadius)
{
    using S = SPhantomStroke;
    switch (nKind) {
    case CCrossRefUGOSpecSymb::kGround:
        return {S::Segment({0, 0}, {0, -5}, 1), S::Segment({-2.5, -5}, {2.5, -5}, 1),
                S::Segment({-1.5, -6}, {1.5, -6}, 1), S::Segment({-0.5, -7}, {0.5, -7}, 1)};
    case CCrossRefUGOSpecSymb::kChassis:
        return {S::Segment({0, 0}, {0, -4}, 2), S::Segment({-2, -4}, {2, -4}, 1)};
    case CSpecSymbWithPoint::kCordMark: {
        const CDPoint p =
            CDPoint::RotateAbout(CDPoint(10, 0), 60.0 * std::numbers::pi / 180.0, CDPoint(0, 0));
        return {S::Segment({0, 0}, p, 1), S::Segment(p, CDPoint(p.x + 5, p.y), 1)};
    }
    case CSpecSymbWithPoint::kCableMark:
        return {S::Circle({0, 0}, dCableMarkRadius, 1)};
    default:
        return {};
    }
}

CCrossRefUGOBase* CSpecSymbCreator::Run(Draxon::IDocument* pDocument, const QString& sPrompt,
                                        std::int32_t nKind)
{
    m_pDocument = pDocument;
    m_nKind = nKind;
    CGraphSheet* pSheet = ActiveGraphSheet();
    if (!pDocument || !pSheet || !pSheet->GetProject())
        return nullptr;
    CPhantomPointRequest request(pDocument, Phantom(nKind, CableMarkRadius(pSheet)));
    if (!request.Start(sPrompt))
        return nullptr;
    CCrossRefUGOBase* pResult = nullptr;
    CDPoint point;
    while (request.Next(point)) {
        if (nKind == CCrossRefUGOSpecSymb::kGround &&
            !CanSetClampSymbolAt(pSheet->GetProject()->GetUGOClampContainer(), pSheet, point, -1)) {
            VXWin::CMessageBoxService::Show(QStringLiteral("Заземление установить нельзя"),
                                            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok,
                                            VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
            continue;
        }
        pResult = CreateAt(point, true);
    }
    return pResult;
}

CCrossRefUGOBase* CSpecSymbCreator::CreateAt(CDPoint point, bool bShowMessages)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return nullptr;
    CLineBase* pLine = SingleLineAt(*pProject, pSheet, point);
    if (!pLine)
        return nullptr;
    const auto refuse = [bShowMessages](const QString& sText) {
        if (bShowMessages)
            HostMessage(sText);
        return nullptr;
    };
    const std::int32_t nLineKind = pLine->GetLineKind();
    if (m_nKind == CSpecSymbWithPoint::kCordMark && nLineKind != CLineBase::kGroup)
        return refuse(
            QStringLiteral("Нельзя ставить обозначение жгута на простые линии связи и шины."));
    if (m_nKind == CSpecSymbWithPoint::kCableMark && nLineKind != CLineBase::kGroup)
        return refuse(
            QStringLiteral("Нельзя ставить обозначение кабеля на простые линии связи и шины."));
    if (IsGroundOrFrame(m_nKind) && !FitsLineKind(m_nKind, nLineKind))
        return refuse(QStringLiteral("Нельзя ставить символы заземления и корпуса на\n\r слитые и "
                                     "групповые электрические линии!"));
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    if (IsGroundOrFrame(m_nKind) &&
        symbols.HasKindOnNet(LineNode(pLine), OtherOfGroundAndFrame(m_nKind)))
        return refuse(BothOnOneNodeText());
    if (symbols.HasSymbolAt(point, pLine, true))
        return nullptr;
    const bool bAtStart = point.Coincides(pLine->GetStart());
    const bool bAtEnd = point.Coincides(pLine->GetEnd());
    CLineBase* pMerged =
        IsGroundOrFrame(m_nKind) ? LineToMerge(*pProject, m_nKind, pLine) : nullptr;

    const bool bMark = IsMark(m_nKind);
    // A ground or frame symbol inside a line is not kept: it is freed unregistered.
    if (!bAtStart && !bAtEnd && !bMark)
        return nullptr;
    std::unique_ptr<CCrossRefUGOBase> pNew =
        MakeSymbol(*pProject, pSheet, m_nKind, pLine, point, bAtStart, kInteractiveDirection,
                   CableMarkRadius(pSheet), DocumentSetting(pSheet, kCableTypeShownSetting) != 0);
    CCrossRefUGOBase* pSymbol = symbols.AddSymbol(std::move(pNew));
    if (!bMark) {
        pProject->GetPContainer().CreateSpecSymbolConnection(
            static_cast<CCrossRefUGOSpecSymb*>(pSymbol));
        m_bCreated = true;
        pSymbol->Draw(m_pDocument, true);
    }
    if (pMerged) {
        pMerged->MarkNodesChanged(true);
        pLine->MarkNodesChanged(true);
        if (bShowMessages)
            pProject->Refresh(m_pDocument, pSheet, kRefreshMode, kRefreshFlags);
    }
    if (!bMark)
        return pSymbol;

    auto* pMarkSymbol = static_cast<CSpecSymbWithPoint*>(pSymbol);
    if (!LinkMark(*pProject, m_pDocument, pLine, pMarkSymbol)) {
        VXWin::CMessageBoxService::Show(QStringLiteral("Невозможно установить символ."),
                                        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
        // A mark that no point links would stand in the model alone.
        symbols.RemoveSymbol(pSymbol->GetID(), false);
        return nullptr;
    }
    m_bCreated = true;
    pProject->Refresh(m_pDocument, pSheet, kRefreshMode, kRefreshFlags);
    LayOutMark(pMarkSymbol);
    pMarkSymbol->Draw(m_pDocument, true);
    if (auto* pCord = dynamic_cast<CCordMarkSpecSymb*>(pMarkSymbol))
        pCord->AssignHop(m_pDocument);
    else if (auto* pCable = dynamic_cast<CCableMarkSpecSymb*>(pMarkSymbol))
        pCable->AssignCable(m_pDocument);
    return pMarkSymbol;
}

bool CSpecSymbCreator::CreateAtLineEnd(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                       CLineBase* pLine, bool bAtStart, std::int32_t nKind,
                                       std::int32_t nDirection, bool bShowMessages)
{
    m_pDocument = pDocument;
    m_nKind = nKind;
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject || !pLine)
        return false;
    const CDPoint end = bAtStart ? pLine->GetStart() : pLine->GetEnd();
    CCrossRefUGOContainer& symbols = pProject->GetCrossRefContainer();
    if (SingleLineAt(*pProject, pSheet, end) != pLine || symbols.FindAtPoint(end, pSheet))
        return false;
    if (IsGroundOrFrame(nKind)) {
        const std::int32_t nOther = OtherOfGroundAndFrame(nKind);
        if (const CPU* pNode = LineNode(pLine)) {
            if (symbols.HasKindOnNet(pNode, nOther)) {
                if (bShowMessages)
                    HostMessage(BothOnOneNodeText());
                return false;
            }
        } else {
            std::vector<CPU*> nodes;
            CPContainer& points = pProject->GetPContainer();
            for (const CDPoint& at : {pLine->GetStart(), pLine->GetEnd()})
                if (const CConPoint* pPoint = FindConPointAt(points, pSheet, at))
                    points.GetPUsOfPoint(nodes, pPoint);
            for (const CPU* pNode : nodes)
                if (symbols.HasKindOnNet(pNode, nOther))
                    return false;
        }
    }
    if (!FitsLineKind(nKind, pLine->GetLineKind()) || symbols.HasSymbolAt(end, pLine, true))
        return false;
    CLineBase* pMerged = IsGroundOrFrame(nKind) ? LineToMerge(*pProject, nKind, pLine) : nullptr;
    CCrossRefUGOBase* pSymbol =
        symbols.AddSymbol(MakeSymbol(*pProject, pSheet, nKind, pLine, end, bAtStart, nDirection,
                                     CCableMarkSpecSymb::kDefaultRadius, true));
    const bool bMark = IsMark(nKind);
    if (!bMark)
        pProject->GetPContainer().CreateSpecSymbolConnection(
            static_cast<CCrossRefUGOSpecSymb*>(pSymbol));
    m_bCreated = true;
    if (pMerged) {
        pMerged->MarkNodesChanged(true);
        pLine->MarkNodesChanged(true);
        if (!pProject->IsPasteInProgress())
            pProject->Refresh(pDocument, pSheet, kRefreshMode, kRefreshFlags);
    }
    if (bMark) {
        auto* pMarkSymbol = static_cast<CSpecSymbWithPoint*>(pSymbol);
        if (!LinkMark(*pProject, pDocument, pLine, pMarkSymbol))
            return false;
        LayOutMark(pMarkSymbol);
    }
    pSymbol->Draw(pDocument, true);
    if (bMark && !pProject->IsPasteInProgress())
        EditSelectedMark(symbols, pDocument);
    return true;
}
