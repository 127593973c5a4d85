#include "main/placement/hotpoints/zonepartitionhpobject.h"

#include "main/enclosures/ecomponents.h"
#include "main/symbols/zonepartition.h"

CZonePartitionHPObject::CZonePartitionHPObject() : CZoneHPObject(CZonePartition::kKind) {}

bool CZonePartitionHPObject::Resolve(const CEComponents& enclosures, std::uint32_t nID)
{
    m_pPartition = enclosures.GetPartitionByID(nID);
    return m_pPartition != nullptr;
}

int CZonePartitionHPObject::HotPointOf(int nIndex, double& x, double& y, QString& sText) const
{
    return m_pPartition->GetHotPoint(nIndex, x, y, sText);
}

int CZonePartitionHPObject::CaptionOf(int nIndex, QString& sText) const
{
    return m_pPartition->GetHotPointHint(nIndex, sText);
}

int CZonePartitionHPObject::Apply(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point)
{
    return m_pPartition->SetHotPoint(pDocument, nIndex, point);
}
