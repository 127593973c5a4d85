#include "main/placement/hotpoints/bobushkahpobject.h"

#include "main/items/bobushkacontainer.h"
#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editsequences.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "main/symbols/bobushka.h"

namespace {

constexpr const char* kInsertionHint = "Точка вставки";

} // namespace

CBobushkaHPObject::CBobushkaHPObject() = default;

CBobushkaHPObject::~CBobushkaHPObject() = default;

CBobushka* CBobushkaHPObject::Find()
{
    return HotPointSupport::FindEdited(m_pSymbol, CBobushka::kKindIndex,
                                       [](CProject& project, std::uint32_t nID) {
                                           return project.GetBobushkaContainer().Find(nID);
                                       });
}

std::int32_t CBobushkaHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_pCopy = m_pSymbol->Clone();
    m_pSymbol->KeepLineEnds();
    CProject::WaitForDataForming(m_pSymbol->GetSheet()->GetProject(), 300);
    return 1;
}

std::int32_t CBobushkaHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find() || nIndex != 0)
        return 0;
    HotPointSupport::Fill(*pPoint, m_pSymbol->GetCentre());
    return 1;
}

std::int32_t CBobushkaHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!Find() || nIndex != 0)
        return 0;
    *pszHint = kInsertionHint;
    return 1;
}

std::int32_t CBobushkaHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (Find() && m_pCopy && nIndex == 0)
        m_pCopy->Rebuild(HotPointSupport::ActiveDocument(), CDPoint(pXY[0], pXY[1]));
    return 1;
}

std::int32_t CBobushkaHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find() || !m_pCopy)
        return 0;
    if (!nAccept) {
        m_pCopy->Rebuild(HotPointSupport::ActiveDocument(), m_pSymbol->GetCentre());
    } else {
        m_pSymbol->CopyFrom(*m_pCopy);
        if (EditSequences::EndHotPointEdit(*m_pSymbol, "CBobushkaHPObject::LibHotPnt_Complete") < 0)
            m_pSymbol->GetSheet()->GetProject()->GetLineEndTracker().Clear();
    }
    m_pCopy.reset();
    FlushDocumentRefresh();
    return 1;
}

std::int32_t CBobushkaHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
