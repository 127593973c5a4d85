#pragma once

// The one handle of the axes of a zone partition: their origin.

#include "main/placement/hotpoints/zonehpobject.h"

class CZPAxis;

class CZPAxisHPObject : public CZoneHPObject
{
public:
    CZPAxisHPObject();

protected:
    bool Resolve(const CEComponents& enclosures, std::uint32_t nID) override;
    int HotPointOf(int nIndex, double& x, double& y, QString& sText) const override;
    int CaptionOf(int nIndex, QString& sText) const override;
    int Apply(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point) override;

private:
    CZPAxis* m_pAxis = nullptr;
};
