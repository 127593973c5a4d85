#include "libs/dataexch/exchdatacomponent.h"

namespace VX_DataExch {

bool CExchDataComponent::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataComponent& r, CExchArchive& a) {
        return a.Serialize(r.sMark) && a.Serialize(r.sName) && a.Serialize(r.sIndication) &&
               a.Serialize(r.sMdmId) && a.Serialize(r.sOkp) && a.Serialize(r.sSupplier) &&
               a.Serialize(r.sMass) && a.Serialize(r.sText8) && a.Serialize(r.nKind) &&
               a.Serialize(r.nPurchasable) && a.Serialize(r.dLength) && a.Serialize(r.dWidth) &&
               a.Serialize(r.dHeight) && a.Serialize(r.dDiameter);
    });
}

QString CExchDataComponent::BuildViewStr(const QString& sPrefix) const
{
    return sPrefix + QStringLiteral(" - ") + sMark + QStringLiteral(" - ") + sName +
           QStringLiteral(" (") + sIndication + QStringLiteral(")");
}

} // namespace VX_DataExch
