#include "libs/dataexch/exchdatabox.h"

namespace VX_DataExch {

bool CExchDataBox::SerializeFields(CExchArchive& ar)
{
    return ar.Serialize(Title) && ar.Serialize(sName) && ar.Serialize(sIndication) &&
           ar.Serialize(sText4) && ar.Serialize(sText5) && ar.Serialize(sText6) &&
           ar.Serialize(sText7) && lstBoxes.Serialize(ar) && lstComponents.Serialize(ar);
}

bool CExchDataBox::Serialize(CExchArchive& ar)
{
    if (!ar.EnterNested())
        return false;
    const bool bOk = SerializeNested(ar);
    ar.LeaveNested();
    return bOk;
}

bool CExchDataBox::SerializeNested(CExchArchive& ar)
{
    if (!ar.IsLoading())
        return SerializeFields(ar);
    CExchDataBox loaded;
    if (!loaded.SerializeFields(ar))
        return false;
    loaded.bUser1 = bUser1;
    loaded.bUser2 = bUser2;
    *this = std::move(loaded);
    return true;
}

QString CExchDataBox::BuildViewStr(const QString&) const
{
    return Title;
}

QString CExchDataBox::ShowProps() const
{
    QString sProps = QStringLiteral("Title:") + Title + QStringLiteral(",sName:") + sName +
                     QStringLiteral(",sIndication:") + sIndication + QStringLiteral("\r\n");
    for (const auto& pBox : lstBoxes)
        sProps += pBox->ShowProps();
    return sProps;
}

const CExchDataBox* CExchDataBox::FindInBox(const QString& sTitle) const
{
    if (Title == sTitle)
        return this;
    for (const auto& pBox : lstBoxes)
        if (const CExchDataBox* pFound = pBox->FindInBox(sTitle))
            return pFound;
    return nullptr;
}

CExchDataBox* CExchDataBox::FindInBox(const QString& sTitle)
{
    return const_cast<CExchDataBox*>(std::as_const(*this).FindInBox(sTitle));
}

} // namespace VX_DataExch
