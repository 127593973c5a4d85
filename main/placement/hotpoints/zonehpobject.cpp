#include "main/placement/hotpoints/zonehpobject.h"

#include "main/items/apparatusmarking.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete7.h"
#include "main/project/undorecorder.h"

namespace {

constexpr int kMissing = 9;

} // namespace

bool CZoneHPObject::Find()
{
    if (m_bFound)
        return true;
    // Zone objects live on placement sheets only.
    auto* pSheet = dynamic_cast<CSheetE7*>(CProjectContainer::Instance().GetActiveSheet(false));
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    const std::uint32_t nID = pProject ? HotPointSupport::EditedObjectID(m_nKey) : 0;
    m_bFound = nID && Resolve(pProject->GetEComponents(), nID);
    if (!m_bFound)
        HotPointSupport::ReportMissing(kMissing, true);
    return m_bFound;
}

std::optional<CDPoint> CZoneHPObject::HandleAt(std::int32_t nIndex) const
{
    double x = 0;
    double y = 0;
    QString sText;
    if (!HotPointOf(nIndex, x, y, sText))
        return std::nullopt;
    return CDPoint(x, y);
}

std::int32_t CZoneHPObject::BeginHotPoint(std::int32_t nIndex)
{
    m_bBegun = true;
    if (Find() && !m_Start)
        m_Start = HandleAt(nIndex);
    return 0;
}

std::int32_t CZoneHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find())
        return 0;
    double x = 0;
    double y = 0;
    QString sText;
    if (!HotPointOf(nIndex, x, y, sText))
        return 0;
    HotPointSupport::Fill(*pPoint, CDPoint(x, y));
    m_Hint = sText.toUtf8();
    pPoint->szHint = m_Hint.constData();
    return 1;
}

std::int32_t CZoneHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    QString sText;
    if (!Find() || !CaptionOf(nIndex, sText))
        return 0;
    m_Caption = sText.toUtf8();
    *pszHint = m_Caption.constData();
    return 1;
}

std::int32_t CZoneHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}

std::int32_t CZoneHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    if (!m_Start)
        m_Start = HandleAt(nIndex);
    return Apply(HotPointSupport::ActiveDocument(), nIndex, CDPoint(pXY[0], pXY[1]));
}

std::int32_t CZoneHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (m_bBegun)
        m_bBegun = false;
    else
        BeginHotPoint(nIndex);
    const std::optional<CDPoint> start = m_Start;
    m_Start.reset();
    if (Find()) {
        if (nAccept)
            CUndoRecorder::Instance().PostUndoSave();
        else if (start)
            Apply(HotPointSupport::ActiveDocument(), nIndex, *start);
    }
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
    return 0;
}
