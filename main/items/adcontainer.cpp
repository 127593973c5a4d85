#include "main/items/adcontainer.h"

#include "main/items/ae7dcontainer.h"
#include "main/items/appdescription.h"
#include "main/items/defaultviews.h"
#include "main/items/kindrow.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "platform/core/vxerror.h"

bool CADContainer::LoadItem(CProjectLoadStruct& ls)
{
    CAppDescription description;
    const bool bRead = description.Load(ls);
    if (ls.m_stream.fail())
        return false;
    if (!bRead) {
        ls.m_messages.push_back(QStringLiteral("Описание аппарата %1 пропущено: запись базы данных "
                                               "компонентов не найдена.")
                                    .arg(description.GetFullName()));
        return false;
    }
    if (Find(description.GetGUID()))
        return false;
    if (const int nCode = AddWithReferences(description)) {
        ls.m_messages.push_back(QStringLiteral("Описание аппарата %1 пропущено: описания его "
                                               "изображений не загружены (код %2).")
                                    .arg(description.GetFullName())
                                    .arg(nCode));
        return false;
    }
    return true;
}

namespace {

// The project's symbol caches of the circuit and the connection images, and its view
// descriptions of the layout images.
struct SSymbolCaches
{
    CUE3DContainer* pCircuit = nullptr;
    CUE3DContainer* pConnection = nullptr;
    CAE7DContainer* pViews = nullptr;
};

SSymbolCaches SymbolCachesOf(CProject* pProject)
{
    if (!pProject)
        return {};
    return {&pProject->GetUE3DContainer(), &pProject->GetUE4DContainer(),
            &pProject->GetAE7DContainer()};
}

} // namespace

int CADContainer::AddWithReferences(const CAppDescription& description)
{
    const SSymbolCaches caches = SymbolCachesOf(GetOwner());
    if (caches.pCircuit) {
        std::vector<std::pair<CUE3DContainer*, QUuid>> taken;
        std::vector<QUuid> loadedViews;
        const auto take = [&](CUE3DContainer& cache, const QUuid& symbol) {
            if (const int nCode = cache.LoadDescription(symbol))
                return nCode;
            cache.Find(symbol)->AddUse();
            taken.emplace_back(&cache, symbol);
            return 0;
        };
        // View descriptions carry no uses: the ones this call read go again.
        const auto giveBack = [&] {
            for (const auto& [pCache, symbol] : taken)
                pCache->Release(symbol);
            for (const QUuid& view : loadedViews)
                caches.pViews->RemoveIfUnused(view);
        };
        for (const CUGOInAppDescription& image : description.GetCircuitImages())
            if (const int nCode = take(*caches.pCircuit, image.m_symbol)) {
                giveBack();
                return nCode;
            }
        for (const CUGOInAppDescription& image : description.GetConnectionImages())
            if (take(*caches.pConnection, image.m_symbol) != 0) {
                giveBack();
                return 8;
            }
        for (const CUGOInAppDescription& image : description.GetLayoutImages()) {
            if (caches.pViews->Find(image.m_symbol))
                continue;
            if (caches.pViews->LoadFromDB(image.m_symbol) != 0) {
                giveBack();
                return 9;
            }
            loadedViews.push_back(image.m_symbol);
        }
    }
    CAppDescription* pStored = Add(description);
    if (caches.pViews)
        CreateLayoutViews(*pStored);
    return 0;
}

bool CADContainer::CreateLayoutViews(CAppDescription& description)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return false;
    CAE7DContainer& views = pProject->GetAE7DContainer();
    description.EnsureLayoutImage(views);
    CAppE7Description* pViews = views.Find(description.GetE7DescriptionGUID());
    return pViews && AddDefaultViews(description, *pViews);
}

void CADContainer::Erase(iterator pos)
{
    const SSymbolCaches caches = SymbolCachesOf(GetOwner());
    std::vector<QUuid> views;
    if (caches.pCircuit) {
        for (const CUGOInAppDescription& image : pos->GetCircuitImages())
            caches.pCircuit->Release(image.m_symbol);
        for (const CUGOInAppDescription& image : pos->GetConnectionImages())
            caches.pConnection->Release(image.m_symbol);
        for (const CUGOInAppDescription& image : pos->GetLayoutImages())
            views.push_back(image.m_symbol);
    }
    CCommonDescriptionContainer<CAppDescription>::Erase(pos);
    // Once the description is gone, a view description that no other one names goes too.
    for (const QUuid& view : views)
        caches.pViews->RemoveIfUnused(view);
}

QUuid CADContainer::AddNewDescription()
{
    CAppDescription description;
    const QUuid guid = description.InitNewWithDefaultPart();
    if (!guid.isNull())
        AddWithReferences(description);
    return guid;
}

QUuid CADContainer::AddNewDescriptionForSymbols(
    const QString& strName, const std::vector<const CUGOE3Description*>& symbols)
{
    CAppDescription description;
    const QUuid guid = description.InitNewForSymbols(strName, symbols);
    if (!guid.isNull())
        AddWithReferences(description);
    return guid;
}

QString CADContainer::FindRecordIDByOKP(const QString& strCode)
{
    try {
        const auto pRows =
            OpenRows(QStringLiteral("SELECT ID FROM RECORDS WHERE OKP = ?"), {strCode});
        return pRows->IsEOF() ? QString() : pRows->GetValue(0).toString();
    } catch (const CVXError&) {
        return {};
    }
}

std::vector<std::pair<QUuid, QUuid>>
CADContainer::GetPlacedImages(const CAppDescription& description)
{
    std::vector<std::pair<QUuid, QUuid>> placed;
    CProject* pProject = GetOwner();
    if (!pProject)
        return placed;
    for (const CUGOInAppDescription& image : description.GetCircuitImages())
        for (const CUGOE3& symbol : pProject->GetUGOE3Container())
            if (symbol.GetImageGUID() == image.GetID())
                placed.emplace_back(image.GetID(), image.m_symbol);
    return placed;
}
