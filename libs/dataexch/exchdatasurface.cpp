#include "libs/dataexch/exchdatasurface.h"

namespace VX_DataExch {

bool CExchDataSurface::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataSurface& r, CExchArchive& a) {
        return a.Serialize(r.Title) && a.Serialize(r.sName) && a.Serialize(r.sIndication) &&
               a.Serialize(r.sText4) && a.Serialize(r.sText5) && a.Serialize(r.sText6) &&
               a.Serialize(r.sText7) && r.lstComponents.Serialize(a);
    });
}

QString CExchDataSurface::BuildViewStr(const QString& sPrefix) const
{
    QString sView = sPrefix + QStringLiteral(" - ") + Title;
    if (!sName.isEmpty())
        sView += QStringLiteral(" - ") + sName;
    if (!sIndication.isEmpty())
        sView += QStringLiteral(" (") + sIndication + QStringLiteral(")");
    return sView;
}

} // namespace VX_DataExch
