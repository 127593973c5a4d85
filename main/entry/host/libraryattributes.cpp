#include "main/entry/host/libraryattributes.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/storagemng.h"
#include "platform/core/vxerror.h"

#include <cmath>
#include <map>
#include <tuple>

namespace {

std::function<CStorageMng*()> s_activeSheetStorage;

// Lookup cache of FindHostObject: the document searched last and what was found in it.
struct CObjectSearchKeys
{
    std::uint32_t nDocument = 0;
    std::map<std::tuple<std::int32_t, std::int32_t, std::uint32_t>, std::uint32_t> objects;
};

CObjectSearchKeys s_searchKeys;

CStorageMng* ActiveSheetStorage()
{
    return s_activeSheetStorage ? s_activeSheetStorage() : nullptr;
}

std::uint32_t ToValue(const QVariant& value)
{
    bool bOk = false;
    const double d = value.toDouble(&bOk);
    if (!bOk || !std::isfinite(d) || d < 0 || d >= 4294967296.0)
        return 0;
    return static_cast<std::uint32_t>(d);
}

// The value of an attribute's row, 0 when it cannot be read.
std::uint32_t ReadRowValue(Draxon::IDraxonObject& api, std::uint32_t nAttribute)
{
    std::vector<QVariant> row;
    if (!api.ReadAttributeRow(nAttribute, 0, row) || row.empty())
        return 0;
    return ToValue(row.front());
}

std::uint32_t FirstValue(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3,
                         std::int32_t* pKey2 = nullptr, std::int32_t* pKey3 = nullptr)
{
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    std::uint32_t nAttribute = 0;
    if (pApi && nObject != 0)
        nAttribute = pApi->CreateAttrIterator(nObject, {kLibraryAttributeKey, nKey2, nKey3, 0},
                                              kLibraryAttributeType)
                         ->Move(QStringLiteral("F"));
    std::array<std::int32_t, 4> keys{};
    double dType = 0;
    if (nAttribute != 0 && (pKey2 || pKey3))
        pApi->ReadAttributeKeys(nAttribute, keys, dType);
    if (pKey2)
        *pKey2 = keys[1];
    if (pKey3)
        *pKey3 = keys[2];
    return nAttribute != 0 ? ReadRowValue(*pApi, nAttribute) : 0;
}

} // namespace

void SetActiveSheetStorageSource(std::function<CStorageMng*()> source)
{
    s_activeSheetStorage = std::move(source);
}

void SetLibraryAttribute(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3,
                         std::uint32_t nValue, bool bIndex)
{
    if (bIndex)
        if (CStorageMng* pStorage = ActiveSheetStorage())
            pStorage->SetEntry(nObject, nKey2, nKey3, nValue);
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pApi)
        return;
    Draxon::CAttrParams params;
    params.keys = {kLibraryAttributeKey, nKey2, nKey3, 0};
    params.sPassword = CHostLibraryInfo::AttributePassword();
    params.values = {QVariant(static_cast<double>(nValue))};
    params.visibility = {1};
    pApi->CreateAttribute(nObject, params, kLibraryAttributeType,
                          CHostLibraryInfo::GetAttributeLibraryPath());
}

std::uint32_t GetLibraryAttribute(std::uint32_t nObject, std::int32_t* pKey2, std::int32_t* pKey3)
{
    return FirstValue(nObject, 0, 0, pKey2, pKey3);
}

std::uint32_t FindAttributeValue(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3)
{
    return FirstValue(nObject, nKey2, nKey3);
}

std::uint32_t ReadAttributeValue(std::uint32_t nObject, std::int32_t nKey2, std::int32_t nKey3)
{
    return FirstValue(nObject, nKey2, nKey3);
}

void DeleteAllAttributes(std::uint32_t nObject)
{
    std::int32_t nKey2 = 0;
    std::int32_t nKey3 = 0;
    const std::uint32_t nValue = GetLibraryAttribute(nObject, &nKey2, &nKey3);
    if (nValue != 0 || nKey2 != 0 || nKey3 != 0)
        DropSheetIndexEntry(nKey2, nKey3, nValue);
    DeleteObjectAttributes(nObject);
}

void DeleteObjectAttributes(std::uint32_t nObject)
{
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pApi || nObject == 0)
        return;
    const QString sPassword = CHostLibraryInfo::AttributePassword();
    auto pIterator = pApi->CreateAttrIterator(nObject, {}, kLibraryAttributeType);
    for (std::uint32_t n = pIterator->Move(QStringLiteral("F")); n != 0;
         n = pIterator->Move(QStringLiteral("N")))
        pApi->DeleteAttribute(nObject, n, sPassword);
}

void DropSheetIndexEntry(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue)
{
    if (CStorageMng* pStorage = ActiveSheetStorage())
        pStorage->RemoveEntry(nKey2, nKey3, nValue);
}

std::uint32_t FindHostObject(std::int32_t nKey2, std::int32_t nKey3, std::uint32_t nValue,
                             bool bIndexOnly)
{
    if (bIndexOnly) {
        CStorageMng* pStorage = ActiveSheetStorage();
        return pStorage ? pStorage->FindObject(nKey2, nKey3, nValue) : 0;
    }
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    Draxon::IDocument* pDocument = pApi ? pApi->ActiveDocument2D() : nullptr;
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer,
                       QStringLiteral("Нет активного графического документа"));
    const auto key = std::make_tuple(nKey2, nKey3, nValue);
    if (s_searchKeys.nDocument == pDocument->Reference()) {
        auto it = s_searchKeys.objects.find(key);
        if (it != s_searchKeys.objects.end()) {
            Draxon::IDrawingObject* pObject = pDocument->Object(it->second);
            if (pObject && pObject->Exists())
                return it->second;
            s_searchKeys.objects.erase(it);
        }
    } else {
        s_searchKeys.nDocument = pDocument->Reference();
        s_searchKeys.objects.clear();
    }
    auto pIterator =
        pApi->CreateAttrIterator(0, {kLibraryAttributeKey, nKey2, nKey3, 0}, kLibraryAttributeType);
    std::uint32_t nObject = 0;
    for (std::uint32_t n = pIterator->Move(QStringLiteral("F"), &nObject); n != 0;
         n = pIterator->Move(QStringLiteral("N"), &nObject)) {
        if (ReadRowValue(*pApi, n) == nValue) {
            s_searchKeys.objects[key] = nObject;
            return nObject;
        }
    }
    return 0;
}

void ResetHostObjectCache()
{
    s_searchKeys = CObjectSearchKeys{};
}

void RemoveDocumentAttributes()
{
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pApi)
        return;
    auto pIterator = pApi->CreateAttrIterator(0, {}, kLibraryAttributeType);
    std::uint32_t nObject = 0;
    for (std::uint32_t n = pIterator->Move(QStringLiteral("F"), &nObject); n != 0;
         n = pIterator->Move(QStringLiteral("N"), &nObject))
        DeleteObjectAttributes(nObject);
}

void DeleteActiveViewObjects(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    for (Draxon::IDrawingObject* pObject : pDocument->Objects(pDocument->ActiveView()))
        CheckDraxonObjectState(pObject->Reference());
}

void DeleteAllDocumentObjects(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    for (Draxon::IDrawingObject* pObject : pDocument->Objects())
        CheckDraxonObjectState(pObject->Reference());
}

void DetachLibraryObjects()
{
    Draxon::IDraxonObject* pApi = GetDraxonObject();
    if (!pApi)
        return;
    auto pIterator = pApi->CreateAttrIterator(0, {}, kLibraryAttributeType);
    std::uint32_t nObject = 0;
    for (std::uint32_t n = pIterator->Move(QStringLiteral("F"), &nObject); n != 0;
         n = pIterator->Move(QStringLiteral("N"), &nObject)) {
        DeleteAllAttributes(nObject);
        Draxon::IDrawingObject* pObject = HostDrawingObject(nObject);
        if (!pObject)
            continue;
        if (pObject->Type() == Draxon::EObjType::Point) {
            pObject->Delete();
        } else if (pObject->Type() == Draxon::EObjType::Macro) {
            Draxon::CObjectData data = pObject->Data();
            data.sLibrary = CHostLibraryInfo::GetLibraryFileName();
            data.sText = CHostLibraryInfo::LibraryName();
            data.props = {};
            pObject->SetData(data);
            pObject->Update();
        }
    }
}
