#include "main/lines/lcpugosimple.h"

#include "main/lines/pointchanges.h"

#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pointbasecontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/win/windowmessages.h"

#include <algorithm>

CLCPUGOSimple::CLCPUGOSimple(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet)
    : CLCPUGOBase(nKind, nID, pSheet)
{
}

CLCPUGOSimple::CLCPUGOSimple(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                             const CDPoint& position)
    : CLCPUGOBase(nKind, nID, pSheet)
{
    m_Position = position;
    m_bNew = pSheet && !dynamic_cast<CSheetE3*>(pSheet);
}

CLCPUGOSimple::~CLCPUGOSimple() = default;

void CLCPUGOSimple::Save(omemstream& out) const
{
    CLCPUGOBase::Save(out);
    WriteValue(out, std::int32_t(m_pTablePoint ? 1 : 0));
    if (m_pTablePoint)
        m_pTablePoint->Save(out);
}

bool CLCPUGOSimple::Load(CProjectLoadStruct& ls)
{
    const bool bLoaded = CLCPUGOBase::Load(ls);
    if (ls.m_nVersion > 206) {
        std::int32_t nHasTable = 0;
        ReadValue(ls.m_stream, nHasTable);
        if (ls.m_stream.fail())
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись точки узла %1 "
                                             "обрывается.")
                                  .arg(GetID()));
        if (nHasTable != 0) {
            auto pTable =
                std::make_unique<CMCTablePoint>(CMCTablePoint::kKindIndex, 0, nullptr, this);
            // A table whose sheet is gone is dropped; the point keeps its own answer.
            if (pTable->Load(ls))
                m_pTablePoint = std::move(pTable);
        }
    }
    return bLoaded && !ls.m_stream.fail();
}

void CLCPUGOSimple::SetTablePoint(std::unique_ptr<CMCTablePoint> pTablePoint)
{
    m_pTablePoint = std::move(pTablePoint);
}

std::unique_ptr<CMCTablePoint> CLCPUGOSimple::TakeTablePoint()
{
    return std::move(m_pTablePoint);
}

bool CLCPUGOSimple::MayShowSymbol()
{
    m_bBus = false;
    if (dynamic_cast<CSheetE3*>(m_pSheet))
        return true;
    bool bBusSeen = false;
    int nGroups = 0;
    if (m_pOwner)
        for (const CLineBase* pLine : m_pOwner->GetLines()) {
            bBusSeen |= pLine->GetLineKind() == CLineBase::kBus;
            nGroups += pLine->GetLineKind() == CLineBase::kGroup;
        }
    if (nGroups >= 3)
        return true;
    if (m_pOwner && m_pOwner->GetSymbolKind() == CConPoint::kGroupCableSymbol)
        return true;
    if (bBusSeen) {
        m_bBus = true;
        return true;
    }
    m_bDotShown = false;
    return false;
}

void CLCPUGOSimple::UpdateDot()
{
    if (!MayShowSymbol())
        return;
    if (!m_pOwner) {
        m_bDotShown = false;
        return;
    }
    const auto& lines = m_pOwner->GetLines();
    const std::size_t n = lines.size();
    const bool bSymbol = m_pOwner->HasSymbol();
    const std::int32_t nSymbolKind = m_pOwner->GetSymbolKind();
    const bool bBranching = (n > 2 && !bSymbol) ||
                            (n > 1 && bSymbol && m_pOwner->IsSymbolDrawPending()) ||
                            (n >= 1 && nSymbolKind == CConPoint::kGroupCableSymbol);
    if (bBranching && !m_pOwner->HasClampObject()) {
        const auto m = std::count_if(lines.begin(), lines.end(),
                                     [](const CLineBase* p) { return !p->m_bSuppressed; });
        if (bSymbol && nSymbolKind == CConPoint::kJumperSymbol)
            m_bDotShown = false;
        else if (bSymbol)
            m_bDotShown = nSymbolKind == CConPoint::kGroupCableSymbol || m > 1;
        else
            m_bDotShown = m > 2;
        if (!m_bDotShown)
            return;
        if (lines.empty() || std::all_of(lines.begin(), lines.end(), [](const CLineBase* p) {
                return p->GetLineKind() == CLineBase::kBus;
            })) {
            m_bDotShown = false;
            return;
        }
        const auto g = std::count_if(lines.begin(), lines.end(), [](const CLineBase* p) {
            return p->GetLineKind() == CLineBase::kGroup;
        });
        if (g >= 1 && g <= 2)
            m_bDotShown = false;
        else
            CheckGroupTJunction();
        return;
    }
    // The red dot at a free end needs a terminal-table element under it; none stands there yet.
    if (!bSymbol && n == 1 && lines.front()->GetLineKind() == CLineBase::kSimple) {
        if (m_bDotShown)
            m_bDrawPending = true;
        m_bDotShown = false;
        return;
    }
    m_bDotShown = false;
}

void CLCPUGOSimple::CheckGroupTJunction()
{
    if (!m_pOwner)
        return;
    const auto& lines = m_pOwner->GetLines();
    if (std::count_if(lines.begin(), lines.end(), [](const CLineBase* p) {
            return p->GetLineKind() == CLineBase::kGroup;
        }) != 3)
        return;
    m_bDotShown = DocumentSetting(m_pSheet, kGroupTJunctionSetting) != 0;
    if (!m_bDotShown)
        m_bSuppressed = true;
}

void CLCPUGOSimple::Refresh(Draxon::IDocument* pDocument)
{
    if (!IsDrawingOn()) {
        m_bDrawPending = true;
        return;
    }
    m_bPrevDotShown = m_bDotShown;
    UpdateDot();
    if (m_bDotShown) {
        if (CPointBaseContainer* pPoints = m_pOwner ? m_pOwner->GetContainer() : nullptr) {
            // One message draws every dot waiting by then.
            const bool bFirst = pPoints->PendingRedraw().empty();
            pPoints->PendingRedraw().insert(GetID());
            // A command that takes points hands its changes over before each input.
            if (g_bCollectPointChanges)
                g_PendingPointChanges.insert(GetID());
            else if (const VXWin::HWnd hMain = GetDraxonMainWindow(); bFirst && hMain)
                VXWin::PostMessage(
                    hMain,
                    VXWin::RegisterWindowMessage(QStringLiteral("WM_EXECUTE_DELETECREATEPOINT")), 0,
                    0);
        }
    } else if (m_bPrevDotShown) {
        DeleteFromSheet(pDocument, false);
    }
}

std::uint32_t CLCPUGOSimple::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!MayShowSymbol())
        return 0;
    if (!IsDrawingOn()) {
        m_bDrawPending = true;
        return 0;
    }
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    DeleteFromSheet(pDocument, false);
    // The dot is a circle of radius 1 around the macro object's insertion point: filled red at
    // the free end of a single line, blue at a junction, left open on a bus.
    m_Point = m_Position;
    m_dAngle = 0.0;
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(m_Point.x, m_Point.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    const bool bFreeEnd = m_pOwner && m_pOwner->GetLines().size() == 1 && !m_pOwner->HasSymbol() &&
                          !m_pOwner->HasClampObject();
    if (bFreeEnd || !m_bBus) {
        Draxon::CObjectData fill;
        fill.eType = Draxon::EObjType::Hatch;
        fill.points = {QPointF(0, 0)};
        fill.dRadius = 1.0;
        fill.props[Draxon::kHatchSolid] = 1;
        fill.style.nColour = bFreeEnd ? kFreeEndColour : kJunctionColour;
        pDocument->AddObject(fill, pMacro)->Update();
    }
    Draxon::CObjectData circle;
    circle.eType = Draxon::EObjType::Circle;
    circle.points = {QPointF(0, 0)};
    circle.dRadius = 1.0;
    circle.style.nLineStyle = 1;
    pDocument->AddObject(circle, pMacro)->Update();
    pMacro->Update();
    const std::uint32_t nReference = pMacro->Reference();
    m_lReference = nReference;
    UpdateHostObject(pDocument, nReference, bBind);
    m_bDrawPending = false;
    return nReference;
}
