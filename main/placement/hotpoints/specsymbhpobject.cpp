#include "main/placement/hotpoints/specsymbhpobject.h"

#include "main/items/apparatusmarking.h"
#include "main/lines/crossrefugobase.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/project/undorecorder.h"
#include "main/symbols/crossrefugocontainer.h"

CSpecSymbHPObject::CSpecSymbHPObject() = default;

CSpecSymbHPObject::~CSpecSymbHPObject() = default;

CCrossRefUGOBase* CSpecSymbHPObject::Find()
{
    if (m_pSymbol)
        return m_pSymbol;
    const std::uint32_t nID = HotPointSupport::EditedObjectID(CCrossRefUGOContainer::kKindCode);
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet(false);
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    m_pSymbol = nID && pProject ? pProject->GetCrossRefContainer().FindByID(nID) : nullptr;
    if (!m_pSymbol)
        HotPointSupport::ReportMissing(9, true);
    return m_pSymbol;
}

std::int32_t CSpecSymbHPObject::BeginHotPoint(std::int32_t nIndex)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    QString sText;
    if (!m_pSymbol->GetHotPoint(nIndex, m_DragStart, sText, nullptr))
        m_DragStart = CDPoint();
    return 1;
}

std::int32_t CSpecSymbHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find())
        return 0;
    CDPoint point;
    QString sText;
    std::int32_t nCursor = 0;
    if (!m_pSymbol->GetHotPoint(nIndex, point, sText, &nCursor))
        return 0;
    HotPointSupport::Fill(*pPoint, point, nCursor);
    m_Hint = sText.toUtf8();
    pPoint->szHint = m_Hint.constData();
    return 1;
}

std::int32_t CSpecSymbHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    QString sCaption;
    if (!Find() || !m_pSymbol->GetHotPointCaption(nIndex, sCaption))
        return 0;
    m_Hint = sCaption.toUtf8();
    *pszHint = m_Hint.constData();
    return 1;
}

std::int32_t CSpecSymbHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    return m_pSymbol->MoveHotPoint(HotPointSupport::ActiveDocument(), nIndex,
                                   CDPoint(pXY[0], pXY[1]))
               ? 1
               : 0;
}

std::int32_t CSpecSymbHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find())
        return 0;
    if (!nAccept)
        m_pSymbol->MoveHotPoint(HotPointSupport::ActiveDocument(), nIndex, m_DragStart);
    else if (nIndex == 1)
        CUndoRecorder::Instance().PostUndoSave();
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
    return 1;
}

std::int32_t CSpecSymbHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
