#include "main/items/adcontainer.h"

#include "main/items/appdescription.h"
#include "main/items/kindrow.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ue3dcontainer.h"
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

// The project's symbol caches of the circuit and the connection images.
struct SSymbolCaches
{
    CUE3DContainer* pCircuit = nullptr;
    CUE3DContainer* pConnection = nullptr;
};

SSymbolCaches SymbolCachesOf(CProject* pProject)
{
    if (!pProject)
        return {};
    return {&pProject->GetUE3DContainer(), &pProject->GetUE4DContainer()};
}

} // namespace

int CADContainer::AddWithReferences(const CAppDescription& description)
{
    const SSymbolCaches caches = SymbolCachesOf(GetOwner());
    if (caches.pCircuit) {
        std::vector<std::pair<CUE3DContainer*, QUuid>> taken;
        const auto take = [&](CUE3DContainer& cache, const QUuid& symbol) {
            if (const int nCode = cache.LoadDescription(symbol))
                return nCode;
            cache.Find(symbol)->AddUse();
            taken.emplace_back(&cache, symbol);
            return 0;
        };
        const auto giveBack = [&] {
            for (const auto& [pCache, symbol] : taken)
                pCache->Release(symbol);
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
    }
    Add(description);
    return 0;
}

void CADContainer::Erase(iterator pos)
{
    const SSymbolCaches caches = SymbolCachesOf(GetOwner());
    if (caches.pCircuit) {
        for (const CUGOInAppDescription& image : pos->GetCircuitImages())
            caches.pCircuit->Release(image.m_symbol);
        for (const CUGOInAppDescription& image : pos->GetConnectionImages())
            caches.pConnection->Release(image.m_symbol);
    }
    CCommonDescriptionContainer<CAppDescription>::Erase(pos);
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
