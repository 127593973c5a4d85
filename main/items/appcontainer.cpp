#include "main/items/appcontainer.h"

#include "main/enclosures/ecomponents.h"
#include "main/items/partdescription.h"
#include "main/items/ugoinappdescription.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/symbols/clampends.h"
#include "main/symbols/ugoe3.h"

#include <QScopeGuard>

#include <algorithm>

void CAppContainer::Erase(iterator pos)
{
    CApparatus& apparatus = *pos;
    if (!m_erasing.insert(&apparatus).second)
        return;
    {
        const auto done = qScopeGuard([&] { m_erasing.erase(&apparatus); });
        DetachFromModel(apparatus);
    }
    CCommonItemContainer::Erase(pos);
}

void CAppContainer::DetachFromModel(CApparatus& apparatus)
{
    // Only the apparatus's own symbols: those of apparatus attached to it keep theirs.
    std::vector<std::uint32_t> diagramSymbols;
    std::vector<std::uint32_t> layoutViews;
    for (CUGOBase* pSymbol : apparatus.GetUGOs(0, false, true))
        if (pSymbol->GetSymbolType() == CUGOBase::kCircuitSymbol)
            static_cast<CUGOE3*>(pSymbol)->SetApparatus(nullptr, nullptr, false);
        else if (pSymbol->GetSymbolType() == CUGOBase::kConnectionDiagramSymbol)
            diagramSymbols.push_back(pSymbol->GetID());
        else if (pSymbol->GetSymbolType() == CUGOBase::kApparatusView)
            layoutViews.push_back(pSymbol->GetID());
    if (CProject* pProject = GetOwner()) {
        // Connection-diagram symbols do not stand without their apparatus.
        for (const std::uint32_t nID : diagramSymbols)
            pProject->GetUGOE4Container().DeleteUGO(nID, true);
        for (const std::uint32_t nID : layoutViews)
            pProject->GetUGOE7Container().DeleteUGO(nID, true);
        pProject->GetEComponents().RemoveApparatusEverywhere(&apparatus);
        pProject->GetRCContainer().RemoveApparatus(apparatus);
    }
    for (CApparatus* pNested : apparatus.GetDirectlyNestedApparatus())
        pNested->SetAttachment(nullptr);
}

bool CAppContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The record is read into the stored apparatus: its parts must point at their own apparatus.
    CApparatus* pApparatus = Add(CApparatus(0, nullptr, this));
    if (pApparatus->Load(ls))
        return true;
    Erase(std::prev(end()));
    return false;
}

const std::vector<CApparatus*>& CAppContainer::GetAttachedTo(std::uint32_t nID) const
{
    if (m_nAttachedStamp != CApparatus::GetStructureStamp()) {
        m_attached.clear();
        for (const CApparatus& apparatus : *this)
            if (const CPart* pPart = apparatus.GetAttachment(); pPart && pPart->GetApparatus())
                m_attached[pPart->GetApparatus()->GetID()].push_back(
                    const_cast<CApparatus*>(&apparatus));
        m_nAttachedStamp = CApparatus::GetStructureStamp();
    }
    static const std::vector<CApparatus*> kNone;
    const auto found = m_attached.find(nID);
    return found != m_attached.end() ? found->second : kNone;
}

CApparatus* CAppContainer::FindByBCOText(const QString& strText)
{
    for (CApparatus& apparatus : *this)
        if (apparatus.GetFullBCO().GetFullText() == strText)
            return &apparatus;
    return nullptr;
}

QString CAppContainer::GetUniqueBCOText(const QString& strPrefix)
{
    // One pass collects the designations; the candidates are then looked up.
    std::unordered_set<QString> taken;
    for (const CApparatus& apparatus : *this)
        taken.insert(apparatus.GetFullBCO().GetFullText());
    const bool bEndsWithDigit =
        !strPrefix.isEmpty() && strPrefix.back() >= u'0' && strPrefix.back() <= u'9';
    QString strCandidate = bEndsWithDigit ? strPrefix : strPrefix + u'1';
    for (int n = bEndsWithDigit ? 1 : 2; taken.contains(strCandidate); ++n)
        strCandidate = strPrefix + QString::number(n);
    return strCandidate;
}

bool CAppContainer::IsDescriptionShared(const CApparatus& item) const
{
    const CAppDescription* pDescription = item.GetDescription();
    if (!pDescription)
        return false;
    for (const CApparatus& apparatus : *this)
        if ((apparatus.GetKind() != item.GetKind() || apparatus.GetID() != item.GetID()) &&
            apparatus.GetDescription() &&
            apparatus.GetDescription()->GetGUID() == pDescription->GetGUID())
            return true;
    return false;
}

QStringList CAppContainer::GetOverloadedClamps()
{
    QStringList overloaded;
    CProject* pProject = GetOwner();
    if (!pProject)
        return overloaded;
    CRCContainer& wires = pProject->GetRCContainer();
    for (CApparatus& apparatus : *this)
        for (const CPart& part : apparatus.GetParts())
            for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
                const QString& sClamp = clamp.m_strNumber;
                const std::size_t nWired =
                    wires.GetAAPeersOfApparatusClamp(part, sClamp).size() +
                    wires.GetTerminalEndsOfApparatusClamp(part, sClamp).size();
                if (std::size_t(std::max(part.GetValueByName(sClamp), 0)) < nWired)
                    overloaded.push_back(apparatus.GetFullBCO().GetText() + u':' + sClamp);
            }
    return overloaded;
}

int CAppContainer::GetClampsOnNet(std::vector<std::pair<CPart*, const CClampDescription*>>& clamps,
                                  const CPU& net)
{
    int nAdded = 0;
    for (CApparatus& apparatus : *this)
        for (CPart& part : apparatus.GetParts())
            for (const CClampDescription& clamp : part.GetDescription()->m_Clamps) {
                CPU* pNode = nullptr;
                if (part.FindConnectedPU(clamp.m_strNumber, pNode) && pNode &&
                    !pNode->IsOther(net)) {
                    clamps.emplace_back(&part, &clamp);
                    ++nAdded;
                }
            }
    return nAdded;
}

std::vector<std::shared_ptr<CAppClamp>>
CAppContainer::CreateAppClamps(const std::vector<CSymbolClampRef>& symbolClamps) const
{
    std::vector<std::shared_ptr<CAppClamp>> clamps;
    for (const CSymbolClampRef& ref : symbolClamps) {
        CPart* pPart = ref.pSymbol ? ref.pSymbol->FindClampPart(ref.nClamp) : nullptr;
        if (!pPart)
            continue;
        const CUGOInAppDescription* pImage = ref.pSymbol->GetImage();
        clamps.push_back(std::make_shared<CAppClamp>(
            pPart, pImage ? pImage->GetClampNameByGUID(ref.guid) : QString()));
    }
    return clamps;
}

std::vector<QUuid> CAppContainer::GetSymbolDescriptionGUIDs(int nKind, const QUuid& description)
{
    std::vector<QUuid> guids;
    CProject* pProject = GetOwner();
    // Connection-diagram symbols and layout views have no container in the project yet.
    if (!pProject || (nKind != 0 && nKind != 1))
        return guids;
    for (const CUGOE3& symbol : pProject->GetUGOE3Container()) {
        const CApparatus* pApparatus = symbol.GetApparatus();
        if (!pApparatus || !pApparatus->GetDescription() || !symbol.GetDescription() ||
            pApparatus->GetDescription()->GetGUID() != description)
            continue;
        const QUuid guid = symbol.GetDescription()->GetGUID();
        if (std::find(guids.begin(), guids.end(), guid) == guids.end())
            guids.push_back(guid);
    }
    return guids;
}
