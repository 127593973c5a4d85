#pragma once

// The project of an exchange: the request of the create, open and get-model commands, and the
// head of a model.

#include "libs/dataexch/exchdatabase.h"

#include <QString>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataProject : public CExchDataBase
{
public:
    CExchDataProject();
    bool Serialize(CExchArchive& ar) override;

    QString sText1;
    QString sText2;
    QString sName;
    QString sText4;
    QDateTime dtDate;
    QString sPath;         // full path of the project file
    QString sExportFolder; // target folder of an export
};

} // namespace VX_DataExch
