#include "main/lines/lcpugobase.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/pcontainer.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

void CLCPUGOBase::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, m_Position);
}

void CLCPUGOBase::SetPosition(const CDPoint& point)
{
    const CDPoint old = m_Position;
    m_Position = point;
    m_Position.Round(0);
    if (m_pSheet && m_pSheet->GetProject())
        m_pSheet->GetProject()->GetPContainer().ReindexAtPoint(old, m_pSheet->GetID());
}

bool CLCPUGOBase::MoveToPoint(const CDPoint& point)
{
    if (!m_pSheet || !m_pSheet->GetProject())
        return false;
    SetPosition(point);
    return true;
}

bool CLCPUGOBase::Load(CProjectLoadStruct& ls)
{
    const bool bLoaded = LoadBase(ls);
    CDPoint position;
    ReadCDPoint(ls.m_stream, position);
    if (ls.m_stream.fail())
        return false;
    SetPosition(position);
    UpdateDot();
    if (!IsDotShown() || m_bDrawPending)
        m_bSuppressed = false;
    return bLoaded;
}

void CLCPUGOBase::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    UpdatePlacement(pDocument, nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

void CLCPUGOBase::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    const CDPoint local = ToLocal(m_Position);
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
    SetPosition(ToSheet(local));
}
