#pragma once

// The model of one project as the exchange hands it out: documents with their sheets,
// enclosures with their surfaces, loose components and cables.

#include "libs/dataexch/exchdatabase.h"
#include "libs/dataexch/exchdatabox.h"
#include "libs/dataexch/exchdatacomponent.h"
#include "libs/dataexch/exchdatadoc.h"
#include "libs/dataexch/exchdataproject.h"
#include "libs/dataexch/exchlist.h"

#include <QString>

namespace VX_DataExch {

// Look-ups compare exactly, return the first match in list order or null, and point into the
// model.
class VX_DATAEXCH_EXPORT CExchDataModel : public CExchDataBase
{
public:
    bool Serialize(CExchArchive& ar) override;

    // FindInBox of each enclosure in turn.
    CExchDataBox* FindInBox(const QString& sTitle);
    // The enclosure whose BuildViewStr(sPrefix) equals sText.
    CExchDataBox* FindBox(const QString& sPrefix, const QString& sText);
    // Among the surfaces of every enclosure, the one whose BuildViewStr(sPrefix) equals sText.
    CExchDataBox* FindSurface(const QString& sPrefix, const QString& sText);
    CExchDataDoc* FindDoc(const QString& sPrefix, const QString& sText);
    // By sName: the components on the surfaces of every enclosure, then lstComponents. Those
    // held directly by an enclosure are not searched.
    CExchDataComponent* FindComponent(const QString& sName);
    // By sName among the cables.
    CExchDataComponent* FindCabelComponent(const QString& sName);

    CExchDataProject Project;
    CExchList<CExchDataDoc> lstDocs;
    CExchList<CExchDataBox> lstBoxes;
    CExchList<CExchDataComponent> lstComponents;
    CExchList<CExchDataComponent> lstCables;
};

} // namespace VX_DataExch
