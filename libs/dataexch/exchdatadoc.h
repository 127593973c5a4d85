#pragma once

// One document of an exchanged model with its title-block texts and its sheets.

#include "libs/dataexch/exchdatabase.h"
#include "libs/dataexch/exchdatasheet.h"
#include "libs/dataexch/exchlist.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataDoc : public CExchDataBase
{
public:
    CExchDataDoc();
    bool Serialize(CExchArchive& ar) override;

    // prefix + " - " + sName
    QString BuildViewStr(const QString& sPrefix) const;

    std::int32_t nID = 0;
    std::int32_t nType = 0;
    QString sName;
    QString sIndication;
    QString sProductName;
    QString sType;
    QString sLitera;
    QString sEnterprise;
    QString sSheetCount; // decimal text
    QString sDeveloper;
    QDateTime dtDate;
    QString sChecker;
    QString sTechControl;
    QString sNormControl;
    QString sApproved;
    QString sFreeSigner;
    CExchList<CExchDataSheet> lstSheets;
};

} // namespace VX_DataExch
