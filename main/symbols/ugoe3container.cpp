#include "main/symbols/ugoe3container.h"

#include "main/lines/pcontainer.h"
#include "main/project/project.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"

#include <algorithm>

CUGOE3* CUGOE3Container::Add(CUGOE3* pSource, bool /*bCopyAll*/)
{
    CUGOE3* pStored =
        Add(CUGOE3(pSource->GetID(), pSource->GetSheet(), pSource->GetBasePoint(), this));
    pStored->SetDescription(pSource->GetDescription());
    // Without copyAll the designation is handed over directly: the symbols have no
    // designation renumbering yet, and no editor is opened on the new symbol yet.
    pStored->CopyValues(*pSource);
    return pStored;
}

bool CUGOE3Container::Delete(Draxon::IDocument* pDocument, std::uint32_t nID, bool bRemoveDrawing)
{
    const iterator pos = FindPos(nID);
    if (pos == end())
        return false;
    // Taking the symbol out of the nets, renumbering the designations that depend on it and
    // deleting an apparatus left without symbols come with the nets and the apparatus.
    if (bRemoveDrawing && pDocument)
        pos->DeleteFromSheet(pDocument, false);
    Erase(pos);
    return true;
}

std::uint32_t CUGOE3Container::NewID()
{
    return GetOwner()->GetNewID(kIDKind);
}

bool CUGOE3Container::LoadItem(CProjectLoadStruct& ls)
{
    CUGOE3* pSymbol = Add(CUGOE3(0, nullptr, CDPoint(), this));
    if (!pSymbol->Load(ls)) {
        Erase(std::prev(end()));
        return false;
    }
    if (pSymbol->NeedsRedraw())
        AddWaiting(pSymbol->GetID());
    return true;
}

bool CUGOE3Container::Load(CProjectLoadStruct& ls)
{
    if (!CCommonContainer::Load(ls))
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    return true;
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsByDescription(const QUuid& guid)
{
    std::vector<CUGOE3*> symbols;
    for (CUGOE3& symbol : *this)
        if (symbol.GetDescription() && symbol.GetDescription()->GetGUID() == guid)
            symbols.push_back(&symbol);
    return symbols;
}

void CUGOE3Container::Erase(iterator pos)
{
    m_bTextIndexValid = false;
    CCommonContainer::Erase(pos);
}

void CUGOE3Container::EnsureTextIndex()
{
    // Symbols enter through the template's Add, which says nothing: a count that moved means
    // the index is behind.
    if (m_bTextIndexValid && m_order.size() == GetCount())
        return;
    m_byIndexedText.clear();
    m_order.clear();
    for (CUGOE3& symbol : *this) {
        m_order.emplace(&symbol, m_order.size());
        m_byIndexedText[symbol.GetDesignation().GetIndexedText()].push_back(&symbol);
    }
    m_bTextIndexValid = true;
}

void CUGOE3Container::OnDesignationChanged(const CUGOE3& symbol, const QString& sOldText)
{
    const auto place = m_bTextIndexValid ? m_order.find(&symbol) : m_order.end();
    if (place == m_order.end()) {
        m_bTextIndexValid = false;
        return;
    }
    auto* pSymbol = const_cast<CUGOE3*>(&symbol);
    std::vector<CUGOE3*>& old = m_byIndexedText[sOldText];
    std::erase(old, pSymbol);
    std::vector<CUGOE3*>& now = m_byIndexedText[symbol.GetDesignation().GetIndexedText()];
    const auto at = std::ranges::lower_bound(now, place->second, {},
                                             [&](const CUGOE3* p) { return m_order.at(p); });
    now.insert(at, pSymbol);
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsByIndexedText(const QString& sText,
                                                              const CUGOE3* pSymbol)
{
    EnsureTextIndex();
    const auto it = m_byIndexedText.find(sText);
    if (it == m_byIndexedText.end())
        return {};
    if (!pSymbol)
        return it->second;
    for (CUGOE3* pStored : it->second)
        if (pStored->GetID() == pSymbol->GetID()) {
            const CUGOE3Description* pMine = pStored->GetDescription();
            const CUGOE3Description* pTheirs = pSymbol->GetDescription();
            if (pMine && pTheirs && pMine->IsEqual(*pTheirs))
                return {pStored};
            break;
        }
    return {};
}

std::vector<std::uint32_t> CUGOE3Container::ClampNumbersInUse(const QUuid& guid)
{
    const std::vector<CUGOE3*> symbols = GetSymbolsByDescription(guid);
    std::vector<std::uint32_t> numbers;
    CProject* pProject = GetOwner();
    if (symbols.empty() || !pProject)
        return numbers;
    const CPContainer& points = pProject->GetPContainer();
    for (const CDPointID& clamp : symbols.back()->GetDescription()->m_ClampPoints) {
        const bool bConnected = std::any_of(symbols.begin(), symbols.end(), [&](CUGOE3* p) {
            return points.FindConPointOfObject(p, std::int32_t(clamp.id)) != nullptr;
        });
        if (bConnected)
            numbers.push_back(clamp.id);
    }
    return numbers;
}

void CUGOE3Container::RefreshDescriptions()
{
    if (CProject* pProject = GetOwner())
        pProject->GetUE3DContainer().RefreshFromDatabase([this](const QUuid& guid) {
            SDescriptionUse use;
            use.bUsed = !GetSymbolsByDescription(guid).empty();
            if (use.bUsed)
                use.clampNumbers = ClampNumbersInUse(guid);
            return use;
        });
}

void CUGOE3Container::ApplyRefreshedDescriptions(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    CUE3DContainer& descriptions = pProject->GetUE3DContainer();
    for (const QUuid& guid : pProject->RefreshedDescriptions()) {
        CUGOE3Description* pDescription = descriptions.Find(guid);
        // Binding the symbols again to their apparatus and refilling their texts from it come
        // with the apparatus binding.
        for (CUGOE3* pSymbol : GetSymbolsByDescription(guid)) {
            if (pDescription && pDescription->IsRefreshed())
                pSymbol->RebuildTextPoints();
            pSymbol->SetNeedsRedraw(true);
            if (pSheet && pDocument && pSymbol->GetSheet() == pSheet)
                pSymbol->Rebuild(pDocument);
            else
                AddWaiting(pSymbol->GetID());
        }
        if (pDescription)
            pDescription->SetRefreshed(false);
    }
    pProject->RefreshedDescriptions().clear();
    pProject->NotRefreshedDescriptions().clear();
}

void CUGOE3Container::AddWaiting(std::uint32_t nID)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), nID) == m_waiting.end())
        m_waiting.push_back(nID);
}

void CUGOE3Container::RemoveWaiting(std::uint32_t nID)
{
    std::erase(m_waiting, nID);
}
