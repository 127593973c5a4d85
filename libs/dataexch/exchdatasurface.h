#pragma once

// A mounting surface with its components. Kept for the clients of the library; no record of
// the model holds one.

#include "libs/dataexch/exchdatabase.h"
#include "libs/dataexch/exchdatacomponent.h"
#include "libs/dataexch/exchlist.h"

#include <QString>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataSurface : public CExchDataBase
{
public:
    bool Serialize(CExchArchive& ar) override;

    // prefix + " - " + Title, then " - " + sName and " (" + sIndication + ")" when not empty.
    QString BuildViewStr(const QString& sPrefix) const;

    QString Title;
    QString sName;
    QString sIndication;
    QString sText4;
    QString sText5;
    QString sText6;
    QString sText7;
    CExchList<CExchDataComponent> lstComponents;
};

} // namespace VX_DataExch
