#pragma once

// An enclosure of an exchanged model, or one mounting surface of it when it stands in another
// box's lstBoxes.

#include "libs/dataexch/exchdatabase.h"
#include "libs/dataexch/exchdatacomponent.h"
#include "libs/dataexch/exchlist.h"

#include <QString>

#include <cstdint>

namespace VX_DataExch {

class VX_DATAEXCH_EXPORT CExchDataBox : public CExchDataBase
{
public:
    // The two user flags are never serialised; loading keeps their values. Boxes nest at most
    // CExchArchive::kMaxNesting deep, in both directions.
    bool Serialize(CExchArchive& ar) override;

    // The title; the prefix is not used.
    QString BuildViewStr(const QString& sPrefix) const;
    // "Title:..,sName:..,sIndication:..\r\n" for this box, then for each sub-box in order.
    QString ShowProps() const;
    // This box if its Title equals sTitle, otherwise the first match among the sub-boxes,
    // depth first; null when none matches.
    CExchDataBox* FindInBox(const QString& sTitle);
    const CExchDataBox* FindInBox(const QString& sTitle) const;

    QString Title;
    QString sName;
    QString sIndication;
    QString sText4;
    QString sText5;
    QString sText6;
    QString sText7;
    std::uint8_t bUser1 = 0;
    std::uint8_t bUser2 = 0;
    CExchList<CExchDataBox> lstBoxes;
    CExchList<CExchDataComponent> lstComponents;

private:
    bool SerializeNested(CExchArchive& ar);
    bool SerializeFields(CExchArchive& ar);
};

} // namespace VX_DataExch
