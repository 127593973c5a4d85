#pragma once

// An apparatus, terminal strip, cable or other item of an exchanged model.

#include "libs/dataexch/exchdatabase.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataComponent : public CExchDataBase
{
public:
    bool Serialize(CExchArchive& ar) override;

    // prefix + " - " + sMark + " - " + sName + " (" + sIndication + ")"
    QString BuildViewStr(const QString& sPrefix) const;

    QString sMark;
    QString sName; // key of the component look-ups
    QString sIndication;
    QString sMdmId;
    QString sOkp;
    QString sSupplier;
    QString sMass;
    QString sText8;
    double dLength = 0.0;
    double dWidth = 0.0;
    double dHeight = 0.0;
    double dDiameter = 0.0;
    std::int32_t nKind = 0; // 5: no catalogue description
    std::int32_t nPurchasable = 0;
};

} // namespace VX_DataExch
