#include "main/placement/hotpoints/zpaxishpobject.h"

#include "main/enclosures/ecomponents.h"
#include "main/symbols/zpaxis.h"

CZPAxisHPObject::CZPAxisHPObject() : CZoneHPObject(CZPAxis::kKind) {}

bool CZPAxisHPObject::Resolve(const CEComponents& enclosures, std::uint32_t nID)
{
    m_pAxis = enclosures.GetAxisByID(nID);
    return m_pAxis != nullptr;
}

int CZPAxisHPObject::HotPointOf(int nIndex, double& x, double& y, QString& sText) const
{
    return m_pAxis->GetHotPoint(nIndex, x, y, sText);
}

int CZPAxisHPObject::CaptionOf(int nIndex, QString& sText) const
{
    return m_pAxis->GetHotPointText(nIndex, sText);
}

int CZPAxisHPObject::Apply(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point)
{
    return m_pAxis->SetHotPoint(pDocument, nIndex, point);
}
