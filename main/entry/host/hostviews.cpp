#include "main/entry/host/hostviews.h"

QString HostZoneText(Draxon::IDocument* pDocument, double x, double y, std::int32_t& nCount)
{
    nCount = -1;
    return pDocument ? pDocument->ZoneText(QPointF(x, y), nCount) : QString();
}
