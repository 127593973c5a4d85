#pragma once

// The handles of a zone partition: its origin, one per column and row border and its lower
// right corner, as the partition gives them.

#include "main/placement/hotpoints/zonehpobject.h"

class CZonePartition;

class CZonePartitionHPObject : public CZoneHPObject
{
public:
    CZonePartitionHPObject();

protected:
    bool Resolve(const CEComponents& enclosures, std::uint32_t nID) override;
    int HotPointOf(int nIndex, double& x, double& y, QString& sText) const override;
    int CaptionOf(int nIndex, QString& sText) const override;
    int Apply(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;

private:
    CZonePartition* m_pPartition = nullptr;
};
