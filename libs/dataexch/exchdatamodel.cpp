#include "libs/dataexch/exchdatamodel.h"

namespace VX_DataExch {
namespace {

template <class T, class Match>
T* findFirst(CExchList<T>& list, Match match)
{
    for (auto& pItem : list)
        if (match(*pItem))
            return pItem.get();
    return nullptr;
}

} // namespace

bool CExchDataModel::Serialize(CExchArchive& ar)
{
    return SerializeWhole(*this, ar, [](CExchDataModel& r, CExchArchive& a) {
        return r.Project.Serialize(a) && r.lstDocs.Serialize(a) && r.lstBoxes.Serialize(a) &&
               r.lstComponents.Serialize(a) && r.lstCables.Serialize(a);
    });
}

CExchDataBox* CExchDataModel::FindInBox(const QString& sTitle)
{
    for (auto& pBox : lstBoxes)
        if (CExchDataBox* pFound = pBox->FindInBox(sTitle))
            return pFound;
    return nullptr;
}

CExchDataBox* CExchDataModel::FindBox(const QString& sPrefix, const QString& sText)
{
    return findFirst(lstBoxes,
                     [&](const CExchDataBox& box) { return box.BuildViewStr(sPrefix) == sText; });
}

CExchDataBox* CExchDataModel::FindSurface(const QString& sPrefix, const QString& sText)
{
    for (auto& pBox : lstBoxes)
        if (CExchDataBox* pFound = findFirst(pBox->lstBoxes, [&](const CExchDataBox& surface) {
                return surface.BuildViewStr(sPrefix) == sText;
            }))
            return pFound;
    return nullptr;
}

CExchDataDoc* CExchDataModel::FindDoc(const QString& sPrefix, const QString& sText)
{
    return findFirst(lstDocs,
                     [&](const CExchDataDoc& doc) { return doc.BuildViewStr(sPrefix) == sText; });
}

CExchDataComponent* CExchDataModel::FindComponent(const QString& sName)
{
    const auto byName = [&](const CExchDataComponent& component) {
        return component.sName == sName;
    };
    for (auto& pBox : lstBoxes)
        for (auto& pSurface : pBox->lstBoxes)
            if (CExchDataComponent* pFound = findFirst(pSurface->lstComponents, byName))
                return pFound;
    return findFirst(lstComponents, byName);
}

CExchDataComponent* CExchDataModel::FindCabelComponent(const QString& sName)
{
    return findFirst(lstCables,
                     [&](const CExchDataComponent& cable) { return cable.sName == sName; });
}

} // namespace VX_DataExch
