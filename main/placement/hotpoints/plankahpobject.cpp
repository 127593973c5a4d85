#include "main/placement/hotpoints/plankahpobject.h"

#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editsequences.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"

#include <algorithm>

namespace {

constexpr const char* kInsertionHint = "Точка вставки";
constexpr const char* kDeformHint = "Деформировать";

} // namespace

CPlankaHPObject::CPlankaHPObject() = default;

CPlankaHPObject::~CPlankaHPObject() = default;

double CPlankaHPObject::StretchedLength(double x, double dStartX, double dMinimumEndX)
{
    x = std::max(x, dMinimumEndX);
    if (x <= dStartX + CPlanka::kHeight)
        return CPlanka::kHeight;
    const double d = x - dStartX;
    const double n = double(std::int64_t(d / CPlanka::kPointStep));
    // Exactly half a step rounds down.
    return d - CPlanka::kPointStep * n > CPlanka::kPointStep / 2 ? CPlanka::kPointStep * (n + 1)
                                                                 : CPlanka::kPointStep * n;
}

CPlanka* CPlankaHPObject::Find()
{
    return HotPointSupport::FindEdited(m_pSymbol, CPlanka::kKindIndex,
                                       [](CProject& project, std::uint32_t nID) {
                                           return project.GetPlankaContainer().Find(nID);
                                       });
}

std::int32_t CPlankaHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_pCopy = m_pSymbol->Clone();
    m_pSymbol->KeepLineEnds();
    CProject::WaitForDataForming(m_pSymbol->GetSheet()->GetProject(), 300);
    m_dMinimumEndX = m_pSymbol->GetMinimumEndX();
    return 1;
}

std::int32_t CPlankaHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find() || (nIndex != 0 && nIndex != 1))
        return 0;
    HotPointSupport::Fill(*pPoint,
                          nIndex == 0 ? m_pSymbol->GetStartPoint() : m_pSymbol->GetEndPoint());
    return 1;
}

std::int32_t CPlankaHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!Find() || (nIndex != 0 && nIndex != 1))
        return 0;
    *pszHint = nIndex == 0 ? kInsertionHint : kDeformHint;
    return 1;
}

std::int32_t CPlankaHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find() || !m_pCopy)
        return 1;
    const CDPoint to(pXY[0], pXY[1]);
    const CDPoint start = m_pCopy->GetStartPoint();
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    if (nIndex == 0) {
        m_pCopy->Rebuild(pDocument, to, m_pCopy->GetEndPoint() + (to - start));
    } else if (nIndex == 1) {
        const double dLength = StretchedLength(to.x, start.x, m_dMinimumEndX);
        m_pCopy->Rebuild(pDocument, start, CDPoint(start.x + dLength, start.y));
    }
    return 1;
}

std::int32_t CPlankaHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find() || !m_pCopy)
        return 0;
    CLineEndTracker& tracker = m_pSymbol->GetSheet()->GetProject()->GetLineEndTracker();
    if (!nAccept) {
        m_pCopy->Rebuild(HotPointSupport::ActiveDocument(), m_pSymbol->GetStartPoint(),
                         m_pSymbol->GetEndPoint());
    } else {
        m_pSymbol->CopyFrom(*m_pCopy);
        EditSequences::EndHotPointEdit(*m_pSymbol, "CPlankaHPObject::LibHotPnt_Complete");
    }
    // What the drag remembered goes in any case.
    tracker.Clear();
    m_pCopy.reset();
    FlushDocumentRefresh();
    return 1;
}

std::int32_t CPlankaHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
