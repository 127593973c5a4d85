#include "main/entry/host/hostviews.h"

#include "main/entry/host/cda.h"
#include "platform/core/vxerror.h"

std::optional<Draxon::CViewData> CurrentHostView(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        return std::nullopt;
    for (int i = 0; i < pDocument->ViewCount(); ++i) {
        Draxon::CViewData view = pDocument->View(i);
        if (view.nNumber == pDocument->ActiveView())
            return view;
    }
    return std::nullopt;
}

QPointF HostViewToSheet(Draxon::IDocument* pDocument, const QPointF& point)
{
    return pDocument ? pDocument->ViewToSheet(pDocument->ActiveView(), point) : point;
}

QPointF HostSheetToView(Draxon::IDocument* pDocument, const QPointF& point)
{
    return pDocument ? pDocument->SheetToView(pDocument->ActiveView(), point) : point;
}

QPointF HostRotatePoint(const QPointF& point, const QPointF& centre, double dAngle)
{
    Draxon::IApplication* pApplication = CDA::GetDraxonApplication();
    if (!pApplication)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет связи с Draxon"));
    return pApplication->RotatePoint(point, centre, dAngle);
}

QString HostZoneText(Draxon::IDocument* pDocument, double x, double y, std::int32_t& nCount)
{
    nCount = -1;
    return pDocument ? pDocument->ZoneText(QPointF(x, y), nCount) : QString();
}
